// A scenario failure quotes the control's text whole, from the file to the printed line, also
// when the text holds a NUL byte.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/scenario/scenario.h"

namespace {

TEST(ScenarioReportTest, FailureQuotingANulIsPrintedWhole) {
  const std::filesystem::path path =
      std::filesystem::path(testing::TempDir()) / "nul_in_text.scenario";
  const std::string pasted("7\0tail", 6);
  {
    std::ofstream file(path, std::ios::binary);
    file << "page 10\nset 计算式 " << pasted << "\nexpect 计算式 7\n";
  }
  const scenario::FileResult result = scenario::RunFile(path.string());
  std::filesystem::remove(path);
  const std::string expected = path.string() + ":3: 计算式 is \"" + pasted + "\"";
  ASSERT_EQ(result.failures.size(), 1u);
  EXPECT_EQ(result.failures[0], expected);

  std::FILE* out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  scenario::WriteLine(out, result.failures[0]);
  std::rewind(out);
  std::string printed(expected.size() + 8, 'x');
  printed.resize(std::fread(printed.data(), 1, printed.size(), out));
  std::fclose(out);
  EXPECT_EQ(printed, expected + "\n");
}

}  // namespace
