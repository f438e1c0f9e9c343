// Under a locale whose decimal point is a comma every number is read and written as under "C":
// the window's toolkit takes the locale from the environment at start-up, so these worked
// examples run with the whole process switched to de_DE.UTF-8. scripts/setup.sh generates that
// locale; a machine without it fails here instead of passing untested.

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/number.h"
#include "data/material_density_table.h"
#include "forms/density_strip.h"
#include "forms/main_window.h"
#include "forms/page_context.h"
#include "model/user_actions.h"
#include "tests/scenario/scenario.h"

namespace {

constexpr const char* kCommaLocale = "de_DE.UTF-8";

class DecimalCommaLocaleTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(std::setlocale(LC_ALL, kCommaLocale), nullptr)
        << kCommaLocale << " is not installed: run scripts/setup.sh";
    try {
      std::locale::global(std::locale(kCommaLocale));
    } catch (const std::runtime_error& error) {
      FAIL() << kCommaLocale << " is not usable by C++: " << error.what();
    }
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    // As in the window program: the locale is in force before the main window exists.
    forms::RegisterMainWindow(desktop);
    main = &forms::LoadMainWindow(desktop);
  }

  void TearDown() override {
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, "C");
  }

  model::RecordingPlatform platform;
  model::Desktop desktop{platform};
  model::Window* main = nullptr;
};

struct ExampleCase {
  std::string_view name;
  std::vector<std::string_view> lines;  // scenario lines, user actions and expected texts
};

void PrintTo(const ExampleCase& c, std::ostream* os) {
  *os << c.name;
}

class DecimalCommaExampleTest : public DecimalCommaLocaleTest,
                                public testing::WithParamInterface<ExampleCase> {};

TEST_P(DecimalCommaExampleTest, ShowsTheSameResultAsUnderC) {
  scenario::Session session(desktop, platform);
  for (std::string_view line : GetParam().lines) {
    EXPECT_EQ(session.Run(line), "") << line;
  }
}

const ExampleCase kExamples[] = {
    // 21.4 kg/m read as 21 would give 126.
    {"HSectionTotalMass",
     {"choose 规格 HM150*100", "expect 理论重量 21.4", "type 计算长度 6", "expect 重量总计 128.4"}},
    // Legs 1.5 and 2 read as 1 and 2 would give 2.236.
    {"TriangleHypotenuse",
     {"page 10", "type 短边 1.5", "type 长边 2", "expect 斜边 2.5", "set 斜边1 2.5",
      "set 短或长 1.5", "expect 长或短 2"}},
    // "1.5+1" read as 1+1 would give 2.
    {"Expression",
     {"page 10", "type 计算式 1.5+1", "key 计算式 Enter", "expect 计算结果 2.5", "set 计算式 0.1*3",
      "key 计算式 Enter", "expect 计算结果 0.3", "message none"}},
};

std::string ExampleName(const testing::TestParamInfo<ExampleCase>& example) {
  return std::string(example.param.name);
}

INSTANTIATE_TEST_SUITE_P(Examples, DecimalCommaExampleTest, testing::ValuesIn(kExamples),
                         ExampleName);

TEST_F(DecimalCommaLocaleTest, NumbersConvertWithAPoint) {
  EXPECT_EQ(core::TextToNumber("7.85"), 7.85);
  EXPECT_EQ(core::TextToNumber(" -21.4kg"), -21.4);
  EXPECT_EQ(core::TextToNumber("1,5"), 1.0);  // the comma is no decimal point here
  EXPECT_EQ(core::NumberToText(128.4), "128.4");
  EXPECT_EQ(core::NumberToText(-0.5), "-0.5");
}

// Every material's density, chosen on the plate page, is what the page rules read back from the
// density strip for that page's computations.
TEST_F(DecimalCommaLocaleTest, DensityStripReadsEveryMaterialExactly) {
  model::ShowPage(main->Get("选择夹1"), 5);
  forms::DensityVariables read;
  forms::ApplyPageRules(*main, read);
  EXPECT_EQ(read.PlateDensity, 7.85);
  const auto& table = data::MaterialDensityTable;
  for (int item = 1; item < static_cast<int>(table.size()); ++item) {
    model::ChooseItem(main->Get("密度框"), item);
    ASSERT_EQ(main->Get("密度").Text(), table[item].values[0]);
    forms::ApplyPageRules(*main, read);
    EXPECT_EQ(core::NumberToText(read.PlateDensity), table[item].values[0])
        << table[item].designation;
  }
}

}  // namespace
