#include "tests/fuzz/invariants.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "tests/fuzz/action_log.h"

namespace {

using namespace std::string_view_literals;
using model::Kind;

struct PlainNumberCase {
  const char* name;
  std::string_view text;
  bool plain;
};

class PlainNumberTest : public testing::TestWithParam<PlainNumberCase> {};

TEST_P(PlainNumberTest, AcceptsOnlyPlainDecimals) {
  EXPECT_EQ(fuzz::IsPlainNumber(GetParam().text), GetParam().plain)
      << fuzz::Escaped(GetParam().text);
}

const PlainNumberCase kPlainNumberCases[] = {
    {"Zero", "0", true},
    {"Integer", "128", true},
    {"Negative", "-3", true},
    {"Decimals", "128.4", true},
    {"NegativeFraction", "-0.001", true},
    {"TableTextWithZeroDecimal", "59.0", true},
    {"ManyDigits", "179769313486231570000000000000000000000", true},
    {"Empty", "", false},
    {"MinusAlone", "-", false},
    {"PointAlone", ".", false},
    {"MinusPoint", "-.", false},
    {"TrailingPoint", "1.", false},
    {"LeadingPoint", ".5", false},
    {"MinusZero", "-0", false},
    {"MinusZeroDecimals", "-0.000", false},
    {"PlusSign", "+1", false},
    {"Infinity", "inf", false},
    {"NegativeInfinity", "-inf", false},
    {"NotANumber", "nan", false},
    {"Exponent", "1e+308", false},
    {"LeadingBlank", " 1", false},
    {"TrailingBlank", "1 ", false},
    {"DecimalComma", "1,5", false},
    {"TwoPoints", "1.2.3", false},
    {"FullWidthDigits", "１２", false},
    {"NulInside", "1\0002"sv, false},
};

INSTANTIATE_TEST_SUITE_P(Texts, PlainNumberTest, testing::ValuesIn(kPlainNumberCases),
                         [](const auto& row) { return std::string(row.param.name); });

// A window with a result field, a multi-line read-only text, an input field and a field of at
// most three units.
class FirstViolationTest : public testing::Test {
 protected:
  FirstViolationTest() {
    desktop.RegisterWindowKind({.name = "W"}, [](model::Window& w) {
      w.Add({.name = "结果", .kind = Kind::EditBox, .readOnly = true});
      w.Add({.name = "说明", .kind = Kind::EditBox, .readOnly = true, .multiLine = true});
      w.Add({.name = "输入", .kind = Kind::EditBox});
      w.Add({.name = "长度", .kind = Kind::EditBox, .maxLength = 3});
    });
    window = desktop.OpenWindow("W");
  }

  model::Control& Get(const char* name) { return window->Get(name); }

  model::RecordingPlatform platform;
  model::Desktop desktop{platform};
  model::Window* window = nullptr;
};

TEST_F(FirstViolationTest, ResultFieldsHoldEmptyTextOrPlainNumbers) {
  Get("说明").SetText("超强计算器说明：\r\n1e308");
  Get("输入").SetText("-0");  // the user's own text is no result
  Get("结果").SetText("");
  EXPECT_EQ(fuzz::FirstViolation(desktop), "");
  Get("结果").SetText("1.5");
  EXPECT_EQ(fuzz::FirstViolation(desktop), "");
  Get("结果").SetText("-0");
  EXPECT_EQ(fuzz::FirstViolation(desktop),
            "W.结果 (a result field) holds \"-0\", which is no plain number");
  Get("结果").SetReadOnly(false);  // read-only is judged at this moment
  EXPECT_EQ(fuzz::FirstViolation(desktop), "");
}

TEST_F(FirstViolationTest, LengthCountsUtf16UnitsAgainstTheMaximum) {
  Get("长度").SetText("1😀");  // the emoji counts two units
  EXPECT_EQ(fuzz::FirstViolation(desktop), "");
  Get("长度").SetText("12😀");
  EXPECT_EQ(fuzz::FirstViolation(desktop),
            "W.长度 holds 4 units, more than its maximum length 3: \"12😀\"");
}

TEST(EscapedTest, ShowsEveryByteReadably) {
  EXPECT_EQ(fuzz::Escaped("1\r\n\t\0\"\\\x7f\xff\xe4\xb9€"sv),
            R"("1\r\n\t\0\"\\\x7f\xff\xe4\xb9€")");
  const std::string shown = fuzz::Escaped(std::string(100'000, '9') + "1");
  EXPECT_EQ(shown, "\"" + std::string(48, '9') + "…" + std::string(15, '9') + "1\" (100001 bytes)");
}

}  // namespace
