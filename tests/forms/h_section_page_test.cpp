#include "forms/h_section_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/h_section_tables.h"
#include "forms/main_window.h"
#include "model/desktop.h"
#include "model/platform.h"
#include "model/user_actions.h"
#include "tests/support/main_window_test.h"

namespace {

using model::Control;

// The fields that show a catalogue row's seven texts, in the order of the row.
constexpr std::array<std::string_view, 7> kSectionFields{
    "高度", "宽度", "腹板厚度", "翼缘厚度", "圆角", "截面积", "理论重量",
};

class HSectionPageTest : public support::MainWindowTest {
 protected:
  int ItemIndex(const Control& list, std::string_view text) const {
    const auto& items = list.Items();
    const auto it = std::find(items.begin(), items.end(), text);
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
  }

  std::vector<std::string> VisibleCombos() const {
    std::vector<std::string> shown;
    for (std::string_view name : data::HVariantCombos) {
      if (main->Get(name).Visible()) shown.emplace_back(name);
    }
    return shown;
  }
};

// One catalogue row of the page: its designation, the combo that lists it ("" for a row of the
// designation list itself) and its seven texts.
struct CatalogueCase {
  std::string_view designation;
  std::string_view combo;
  std::array<std::string_view, 7> values;
};

std::vector<CatalogueCase> AllRows() {
  std::vector<CatalogueCase> rows;
  for (const auto& row : data::HNominalTable)
    rows.push_back({row.designation, "", row.values});
  for (const auto& entry : data::HVariantTable)
    rows.push_back({entry.row.designation, entry.combo, entry.row.values});
  return rows;
}

std::string_view NominalDesignationOf(std::string_view combo) {
  for (const auto& item : data::HDesignationItems) {
    if (item.combo == combo) return item.item;
  }
  return {};
}

class EveryRowTest : public HSectionPageTest, public testing::WithParamInterface<CatalogueCase> {};

// Each row is reached through the page's own lists as a user reaches it, and shows its texts.
TEST_P(EveryRowTest, IsReachableAndFillsTheSectionFields) {
  const CatalogueCase& row = GetParam();
  Control& designations = main->Get("规格");
  // A length typed beforehand must be emptied by the fill, bringing the total back to 0.
  model::TypeText(main->Get("计算长度"), "5");

  const std::string_view nominal =
      row.combo.empty() ? row.designation : NominalDesignationOf(row.combo);
  const int item = ItemIndex(designations, nominal);
  ASSERT_GE(item, 0) << nominal << " is no item of 规格";
  model::ChooseItem(designations, item);

  if (row.combo.empty()) {
    EXPECT_TRUE(VisibleCombos().empty());
  } else {
    EXPECT_EQ(VisibleCombos(), std::vector<std::string>{std::string(row.combo)});
    Control& combo = main->Get(row.combo);
    const int variant = ItemIndex(combo, row.designation);
    ASSERT_GE(variant, 0) << row.designation << " is no item of " << row.combo;
    model::ChooseItem(combo, variant);
  }

  for (std::size_t i = 0; i < kSectionFields.size(); ++i) {
    EXPECT_EQ(main->Get(kSectionFields[i]).Text(), row.values[i]) << kSectionFields[i];
  }
  EXPECT_EQ(main->Get("计算长度").Text(), "");
  EXPECT_EQ(main->Get("重量总计").Text(), "0");
}

std::string RowName(const testing::TestParamInfo<CatalogueCase>& info) {
  std::string name(info.param.designation);
  std::replace(name.begin(), name.end(), '*', 'x');
  return name;
}

INSTANTIATE_TEST_SUITE_P(HSectionCatalogue, EveryRowTest, testing::ValuesIn(AllRows()), RowName);

// Records, in order, which control had which property written.
class WriteLog : public model::Observer {
 public:
  void ControlChanged(Control& control, model::Property property) override {
    if (property == model::Property::Visible) writes.push_back("visible:" + control.Name());
    if (property == model::Property::Text) writes.push_back("text:" + control.Name());
  }
  std::vector<std::string> writes;
};

// The visibility of all 23 combos is written first, each once and in list order, also where it
// does not change; the fill follows.
TEST_F(HSectionPageTest, DesignationWritesEveryComboVisibilityBeforeTheFields) {
  Control& designations = main->Get("规格");
  model::ChooseItem(designations, ItemIndex(designations, "HN300*150"));
  for (std::string_view designation : {"HW125*125", "HP400*400"}) {
    WriteLog log;
    desktop.AddObserver(&log);
    // By keyboard, so that no clearing comes before the choice.
    model::SelectItem(designations, ItemIndex(designations, designation));
    desktop.RemoveObserver(&log);

    std::vector<std::string> expected;
    for (std::string_view combo : data::HVariantCombos)
      expected.push_back("visible:" + std::string(combo));
    if (designation == std::string_view("HW125*125")) {
      expected.push_back("text:计算长度");
      expected.push_back("text:重量总计");
      for (std::string_view field : kSectionFields)
        expected.push_back("text:" + std::string(field));
    }
    EXPECT_EQ(log.writes, expected) << designation;
  }
  EXPECT_EQ(VisibleCombos(), std::vector<std::string>{"HP400"});
}

// Lookups match the whole text exactly; a variant combo finds only its own group's rows.
TEST_F(HSectionPageTest, VariantLookupIsExactAndWithinItsGroup) {
  Control& designations = main->Get("规格");
  model::ChooseItem(designations, ItemIndex(designations, "HP300*300"));
  Control& combo = main->Get("HP300");
  model::ChooseItem(combo, ItemIndex(combo, "HP300*305"));
  ASSERT_EQ(main->Get("截面积").Text(), "135.4");

  // Texts that no row of HP300 holds: the HW group's row, other case, a trailing blank.
  for (std::string_view stranger : {"HW300*305", "hp300*300", "HP300*300 "}) {
    combo.SetItems({std::string(stranger)});
    combo.SetCurrentItem(0);
    WriteLog log;
    desktop.AddObserver(&log);
    combo.Raise(model::Event::ItemSelected);
    desktop.RemoveObserver(&log);
    EXPECT_TRUE(log.writes.empty()) << stranger;
  }
  EXPECT_EQ(main->Get("截面积").Text(), "135.4");
}

}  // namespace
