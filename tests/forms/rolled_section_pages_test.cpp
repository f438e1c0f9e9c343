// The I-beam, channel and angle pages (3, 4 and 5): every catalogue row reaches its page's
// fields as stored when it is chosen in its list, and the pages' controls are laid out and
// declared as a user meets them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "data/angle_tables.h"
#include "data/channel_tables.h"
#include "data/ibeam_tables.h"
#include "forms/list_pair.h"
#include "forms/main_window.h"
#include "forms/page_context.h"
#include "model/desktop.h"
#include "model/user_actions.h"
#include "tests/support/main_window_test.h"

namespace {

using model::Control;
using model::Kind;

// A page of 选择夹1 (counted from 0) with the fields a row can fill, in the page's order.
struct PageFields {
  int page;
  std::vector<std::string> rowFields;
  std::string length;
  std::string total;
};

const PageFields kIBeamPage{
    2,
    {"高度I", "宽度I", "腹板I", "翼缘I", "圆角I", "圆角I1", "横截面积I", "每米单重I"},
    "计算长度I",
    "重量总计I"};
const PageFields kChannelPage{
    3,
    {"高度C", "宽度C", "腹板C", "翼缘C", "圆角C", "圆角C1", "重心C", "横截面积C", "每米单重C"},
    "计算长度C",
    "重量总计C"};
const PageFields kAnglePage{
    4, {"圆角L", "圆角L1", "Z0", "ZX", "ZY", "横截面积L", "每米单重L"}, "计算长度L", "重量总计L"};

// One catalogue row as a user reaches it: the page, the radio button and list that offer it,
// its position in the list, and the text each of its fields must show.
struct RowCase {
  std::string name;
  const PageFields* page;
  std::string radio;
  std::string list;
  int index;
  int listSize;
  std::string designation;
  std::vector<std::string> targets;  // the fields the row fills, in row order
  std::vector<std::string> values;

  friend std::ostream& operator<<(std::ostream& out, const RowCase& c) { return out << c.name; }
};

void AddRows(std::vector<RowCase>& cases, std::string_view tableName,
             const std::vector<data::CatalogueRowView>& table, const PageFields& page,
             std::string_view radio, std::string_view list, std::vector<std::string> targets) {
  const int count = static_cast<int>(table.size());
  for (int i = 0; i < count; ++i) {
    const data::CatalogueRowView& row = table[i];
    cases.push_back({std::string(tableName) + "_" + std::to_string(i), &page, std::string(radio),
                     std::string(list), i, count, std::string(row.designation), targets,
                     std::vector<std::string>(row.values.begin(), row.values.end())});
  }
}

std::vector<RowCase> AllRows() {
  std::vector<RowCase> cases;
  AddRows(cases, "IBeamStandard", data::ViewRows(data::IBeamStandardTable), kIBeamPage, "普工",
          "普工表", kIBeamPage.rowFields);
  AddRows(cases, "IBeamLight", data::ViewRows(data::IBeamLightTable), kIBeamPage, "轻工", "轻工表",
          kIBeamPage.rowFields);
  AddRows(cases, "ChannelStandard", data::ViewRows(data::ChannelStandardTable), kChannelPage,
          "普槽", "普槽表", kChannelPage.rowFields);
  AddRows(cases, "ChannelLight", data::ViewRows(data::ChannelLightTable), kChannelPage, "轻槽",
          "轻槽表", kChannelPage.rowFields);
  AddRows(cases, "EqualAngle", data::ViewRows(data::EqualAngleTable), kAnglePage, "等角框",
          "等角表", {"圆角L", "圆角L1", "Z0", "横截面积L", "每米单重L"});
  AddRows(cases, "UnequalAngle", data::ViewRows(data::UnequalAngleTable), kAnglePage, "不等角框",
          "不等角表", {"圆角L", "圆角L1", "ZX", "ZY", "横截面积L", "每米单重L"});
  return cases;
}

class RolledSectionPageTest : public support::MainWindowTest {
 protected:
  // The controls placed on a page of 选择夹1, in declaration order.
  std::vector<const Control*> PageControls(int page) const {
    std::vector<const Control*> controls;
    for (const auto& control : main->Controls()) {
      if (control->ParentTab() == &Get("选择夹1") && control->ParentPage() == page)
        controls.push_back(control.get());
    }
    return controls;
  }
  void ShowPage(int page) const { model::ShowPage(Get("选择夹1"), page); }
};

class CatalogueRowTest : public RolledSectionPageTest,
                         public testing::WithParamInterface<RowCase> {};

// Chosen after another row of the same list with a length typed, the row replaces every field:
// its own texts in its own fields, the other fields empty, the length empty and the total 0.
TEST_P(CatalogueRowTest, ChoosingTheDesignationShowsTheStoredRow) {
  const RowCase& row = GetParam();
  const PageFields& page = *row.page;
  ShowPage(page.page);
  Control& list = Get(row.list);
  model::Click(Get(row.radio));
  model::ChooseItem(list, (row.index + 1) % row.listSize);
  model::TypeText(Get(page.length), "3");

  model::ChooseItem(list, row.index);

  EXPECT_EQ(list.CurrentText(), row.designation);
  ASSERT_EQ(row.targets.size(), row.values.size());
  for (const std::string& field : page.rowFields) {
    const auto target = std::find(row.targets.begin(), row.targets.end(), field);
    const std::string expected =
        target == row.targets.end() ? "" : row.values[target - row.targets.begin()];
    EXPECT_EQ(Get(field).Text(), expected) << field;
  }
  EXPECT_EQ(Get(page.length).Text(), "");
  EXPECT_EQ(Get(page.total).Text(), "0");
}

INSTANTIATE_TEST_SUITE_P(EveryRow, CatalogueRowTest, testing::ValuesIn(AllRows()),
                         [](const testing::TestParamInfo<RowCase>& test) {
                           return test.param.name;
                         });

struct ListPairControls {
  const PageFields* page;
  std::string firstList;
  std::string secondList;
};

const ListPairControls kListPairs[] = {
    {&kIBeamPage, "普工表", "轻工表"},
    {&kChannelPage, "普槽表", "轻槽表"},
    {&kAnglePage, "等角表", "不等角表"},
};

// An item-selected event while the list has no current item empties the fields and writes no
// row (a user cannot raise it, a program write of the current item could).
TEST_F(RolledSectionPageTest, ItemSelectedWithoutCurrentItemOnlyEmpties) {
  for (const ListPairControls& pair : kListPairs) {
    ShowPage(pair.page->page);
    Control& list = Get(pair.firstList);
    model::ChooseItem(list, 1);
    list.SetCurrentItem(-1);
    list.Raise(model::Event::ItemSelected);
    for (const std::string& field : pair.page->rowFields)
      EXPECT_EQ(Get(field).Text(), "") << field;
    EXPECT_EQ(Get(pair.page->total).Text(), "0") << pair.firstList;
  }
}

// The only tab stops of each page are its length and total fields; the length takes ten
// characters in red on white, the row fields are read-only in blue.
TEST_F(RolledSectionPageTest, FieldsCarryTheirDesignState) {
  for (const ListPairControls& pair : kListPairs) {
    const PageFields& page = *pair.page;
    std::vector<std::string> tabStops;
    for (const Control* control : PageControls(page.page)) {
      if (control->TabStop()) tabStops.push_back(control->Name());
    }
    EXPECT_EQ(tabStops, (std::vector<std::string>{page.length, page.total}));
    const Control& length = Get(page.length);
    EXPECT_EQ(length.MaxLength(), 10);
    EXPECT_FALSE(length.ReadOnly());
    EXPECT_EQ(length.TextColor(), model::kRed);
    EXPECT_EQ(length.Background(), model::kWhite);
    EXPECT_TRUE(Get(page.total).ReadOnly());
    EXPECT_EQ(Get(page.total).TextColor(), model::kRed);
    for (const std::string& name : page.rowFields) {
      const Control& field = Get(name);
      EXPECT_TRUE(field.ReadOnly()) << name;
      EXPECT_EQ(field.TextColor(), model::kBlue) << name;
      EXPECT_FALSE(field.Background().has_value()) << name;
    }
  }
}

}  // namespace

// A table whose rows hold more texts than the page names fields for stops the program when the
// page is built, in every build, before a row could be written past the fields.
TEST(ListPairDeathTest, TableWiderThanItsFieldsStopsTheProgram) {
  static constexpr std::array<data::CatalogueRow<2>, 1> kTable{{{"t=3", {"2.5", "24.3"}}}};
  const auto build = [] {
    support::HeadlessProgram program;
    model::Window& w = *program.main;
    Control& radio = w.Add({.name = "甲钮", .kind = Kind::RadioButton});
    Control& list = w.Add({.name = "甲表", .kind = Kind::ListBox});
    Control& field = w.Add({.name = "甲框", .kind = Kind::EditBox});
    Control& length = w.Add({.name = "长度", .kind = Kind::EditBox});
    Control& total = w.Add({.name = "总计", .kind = Kind::EditBox});
    forms::BuildListPair({.first = {radio, list, data::ViewRows(kTable), {&field}},
                          .second = {radio, list, data::ViewRows(kTable), {&field}},
                          .rowFields = {&field},
                          .massPerMetre = field,
                          .length = length,
                          .total = total});
  };
  EXPECT_DEATH(build(), "甲表: row t=3 has 2 texts for 1 fields");
}
