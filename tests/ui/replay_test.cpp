// Every scenario file of the project, replayed on the real window: after every line, each
// control's widget shows exactly the state its model holds, in every open window. Pages and
// windows added later are checked the day their scenarios land.

#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/scenario/scenario.h"
#include "tests/support/headless_program.h"
#include "tests/ui/window_comparison.h"
#include "ui/binding.h"

namespace {

std::vector<std::string> ScenarioFiles() {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(HANDBOOK_SCENARIO_DIR)) {
    if (entry.path().extension() == ".scenario") files.push_back(entry.path().string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

class ReplayTest : public testing::TestWithParam<std::string> {};

TEST_P(ReplayTest, WindowShowsTheModelAfterEveryLine) {
  support::HeadlessProgram program;
  ui::Binding binding(program.desktop);
  scenario::Session session(program.desktop, program.platform);
  std::ifstream file(GetParam());
  ASSERT_TRUE(file) << GetParam();
  std::string line;
  for (int number = 1; std::getline(file, line); ++number) {
    session.Run(line);  // what the line checks is the runner's business; here: the window
    QApplication::processEvents();
    const std::vector<std::string> differences =
        support::WindowDifferences(program.desktop, binding);
    for (const std::string& difference : differences)
      ADD_FAILURE() << GetParam() << ":" << number << ": " << difference;
    if (!differences.empty()) return;  // the first line that differs tells the story
  }
}

std::string FileName(const testing::TestParamInfo<std::string>& test) {
  std::string name =
      std::filesystem::relative(test.param, HANDBOOK_SCENARIO_DIR).replace_extension().string();
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(EveryScenario, ReplayTest, testing::ValuesIn(ScenarioFiles()), FileName);

}  // namespace
