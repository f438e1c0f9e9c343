// The design state of page 9 that the scenario grammar cannot check: text colours, maximum
// lengths and the tab order.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "model/user_actions.h"
#include "tests/support/main_window_test.h"

namespace {

using model::Control;
using model::Rgb;

constexpr int kCZSectionPage = 8;  // 选择夹1 counts from 0

struct FieldCase {
  const char* name;
  Rgb textColor;
  int maxLength;  // 0: unlimited
  bool readOnly;
};

// Sizes blue, lengths and totals red; results take no input.
const FieldCase kFields[] = {
    {"C高", model::kBlue, 4, false},   {"C宽", model::kBlue, 4, false},
    {"C长", model::kBlue, 3, false},   {"C厚", model::kBlue, 3, false},
    {"C面积", model::kBlue, 0, true},  {"C单重", model::kBlue, 0, true},
    {"C长度", model::kRed, 10, false}, {"C重量", model::kRed, 0, true},
    {"Z高", model::kBlue, 4, false},   {"Z宽", model::kBlue, 4, false},
    {"Z长", model::kBlue, 3, false},   {"Z厚", model::kBlue, 3, false},
    {"Z面积", model::kBlue, 0, true},  {"Z单重", model::kBlue, 0, true},
    {"Z长度", model::kRed, 10, false}, {"Z重量", model::kRed, 0, true},
};

class CZSectionPageTest : public support::MainWindowTest {
 protected:
  CZSectionPageTest() { model::ShowPage(Get("选择夹1"), kCZSectionPage); }
};

TEST_F(CZSectionPageTest, FieldsCarryTheirColoursAndLengths) {
  for (const FieldCase& field : kFields) {
    const Control& control = Get(field.name);
    EXPECT_EQ(control.TextColor(), std::optional<Rgb>(field.textColor)) << field.name;
    EXPECT_EQ(control.MaxLength(), field.maxLength) << field.name;
    EXPECT_EQ(control.ReadOnly(), field.readOnly) << field.name;
  }
}

// Tab runs through the C sizes and length, then the Z ones; results are skipped.
TEST_F(CZSectionPageTest, TabStopsAreTheInputsInOrder) {
  std::vector<std::string> tabStops;
  for (const auto& control : main->Controls()) {
    if (control->ParentTab() == &Get("选择夹1") && control->ParentPage() == kCZSectionPage &&
        control->TabStop()) {
      tabStops.push_back(control->Name());
    }
  }
  EXPECT_EQ(tabStops, (std::vector<std::string>{"C高", "C宽", "C长", "C厚", "C长度", "Z高", "Z宽",
                                                "Z长", "Z厚", "Z长度"}));
}

}  // namespace
