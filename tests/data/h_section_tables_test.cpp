// Checks of the built-in hot-rolled H-section tables: their shape, the link between the
// designation list and its sources, and spot checks of single rows.

#include "data/h_section_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using data::HDesignationItems;
using data::HNominalTable;
using data::HVariantCombos;
using data::HVariantTable;

// Column positions of a row's value texts.
enum Column : std::size_t { kH, kB, kTw, kT, kR, kArea, kMass };

bool IsNominalDesignation(std::string_view text) {
  return std::any_of(HNominalTable.begin(), HNominalTable.end(),
                     [&](const auto& row) { return row.designation == text; });
}

bool IsCombo(std::string_view name) {
  return std::find(HVariantCombos.begin(), HVariantCombos.end(), name) != HVariantCombos.end();
}

std::vector<std::string_view> GroupDesignations(std::string_view combo) {
  std::vector<std::string_view> out;
  for (const auto& v : HVariantTable) {
    if (v.combo == combo) out.push_back(v.row.designation);
  }
  return out;
}

// A plain decimal as the fields show it: digits with at most one point that has digits on both
// sides, no leading zero before further integer digits, no trailing zero after the point.
bool IsPlainDecimal(std::string_view text) {
  if (text.empty()) return false;
  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  if (whole.empty() || (whole.size() > 1 && whole.front() == '0')) return false;
  if (!std::all_of(whole.begin(), whole.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return false;
  }
  if (point == std::string_view::npos) return true;
  const std::string_view fraction = text.substr(point + 1);
  return !fraction.empty() && fraction.back() != '0' &&
         std::all_of(fraction.begin(), fraction.end(), [](char c) { return c >= '0' && c <= '9'; });
}

TEST(HSectionTablesTest, NominalDesignationsAreUnique) {
  std::set<std::string_view> seen;
  for (const auto& row : HNominalTable) {
    EXPECT_TRUE(seen.insert(row.designation).second) << row.designation;
  }
  EXPECT_EQ(seen.size(), 19u);
}

TEST(HSectionTablesTest, VariantDesignationsAreUniqueAndNeverNominal) {
  std::set<std::string_view> seen;
  for (const auto& v : HVariantTable) {
    EXPECT_TRUE(seen.insert(v.row.designation).second) << v.row.designation;
    EXPECT_FALSE(IsNominalDesignation(v.row.designation)) << v.row.designation;
  }
  EXPECT_EQ(seen.size(), 65u);
}

TEST(HSectionTablesTest, EachComboOwnsOneContiguousGroupInComboOrder) {
  std::set<std::string_view> names(HVariantCombos.begin(), HVariantCombos.end());
  EXPECT_EQ(names.size(), 23u) << "combo names repeat";

  // Collapse the table into its runs of equal combo: the runs must be the combos, in order.
  std::vector<std::string_view> runs;
  for (const auto& v : HVariantTable) {
    if (runs.empty() || runs.back() != v.combo) runs.push_back(v.combo);
  }
  EXPECT_EQ(runs, std::vector<std::string_view>(HVariantCombos.begin(), HVariantCombos.end()));
}

TEST(HSectionTablesTest, GroupSizes) {
  const std::vector<std::pair<std::string_view, std::size_t>> larger = {
      {"HW400", 8}, {"HP400", 6}, {"HP350", 4}, {"HM600", 3}, {"HN500", 3},
      {"HN600", 3}, {"HN900", 3}, {"HW300", 3}, {"HP300", 3}, {"HP500", 3}};
  for (std::string_view combo : HVariantCombos) {
    const auto it = std::find_if(larger.begin(), larger.end(),
                                 [&](const auto& entry) { return entry.first == combo; });
    const std::size_t expected = it == larger.end() ? 2 : it->second;
    EXPECT_EQ(GroupDesignations(combo).size(), expected) << combo;
  }
}

TEST(HSectionTablesTest, VariantDesignationIsSeriesHeightAndWidth) {
  for (const auto& v : HVariantTable) {
    const auto& values = v.row.values;
    const std::string expected =
        std::string(v.combo.substr(0, 2)) + std::string(values[kH]) + "*" + std::string(values[kB]);
    EXPECT_EQ(v.row.designation, expected) << "group " << v.combo;
  }
}

TEST(HSectionTablesTest, EveryDesignationItemHasExactlyOneSource) {
  std::set<std::string_view> items;
  std::set<std::string_view> nominalRowsReached;
  std::vector<std::string_view> combosReached;
  for (const auto& entry : HDesignationItems) {
    EXPECT_TRUE(items.insert(entry.item).second) << "repeated item " << entry.item;
    if (entry.combo.empty()) {
      EXPECT_TRUE(IsNominalDesignation(entry.item)) << entry.item;
      nominalRowsReached.insert(entry.item);
    } else {
      EXPECT_FALSE(IsNominalDesignation(entry.item)) << entry.item << " has a row and a combo";
      EXPECT_TRUE(IsCombo(entry.combo)) << entry.item << " -> " << entry.combo;
      // A combo is named by the series letters and nominal height of its designation.
      EXPECT_EQ(entry.combo, entry.item.substr(0, 5)) << entry.item;
      combosReached.push_back(entry.combo);
    }
  }
  EXPECT_EQ(items.size(), 42u);
  // Every nominal row is reachable, and the combos are reached once each, in their own order.
  EXPECT_EQ(nominalRowsReached.size(), HNominalTable.size());
  EXPECT_EQ(combosReached,
            std::vector<std::string_view>(HVariantCombos.begin(), HVariantCombos.end()));
}

TEST(HSectionTablesTest, NominalTextAmongVariantsExceptFourGroups) {
  const std::set<std::string_view> without = {"HM500", "HM600", "HP250", "HP500"};
  for (const auto& entry : HDesignationItems) {
    if (entry.combo.empty()) continue;
    const auto group = GroupDesignations(entry.combo);
    const bool listed = std::find(group.begin(), group.end(), entry.item) != group.end();
    EXPECT_EQ(listed, without.count(entry.combo) == 0) << entry.combo;
  }
}

TEST(HSectionTablesTest, EveryValueTextIsAPlainDecimal) {
  for (const auto& row : HNominalTable) {
    for (std::string_view text : row.values) {
      EXPECT_TRUE(IsPlainDecimal(text)) << row.designation << ": \"" << text << "\"";
    }
  }
  for (const auto& v : HVariantTable) {
    for (std::string_view text : v.row.values) {
      EXPECT_TRUE(IsPlainDecimal(text)) << v.row.designation << ": \"" << text << "\"";
    }
  }
}

TEST(HSectionTablesTest, PlainDecimalCheckRejectsMalformedTexts) {
  for (std::string_view good : {"0.88", "107", "6.5", "21.9", "364"}) {
    EXPECT_TRUE(IsPlainDecimal(good)) << good;
  }
  for (std::string_view bad : {"", ".5", "5.", "1.2.3", "21.90", "07", "1,5", " 9", "-2", "6.5 "}) {
    EXPECT_FALSE(IsPlainDecimal(bad)) << '"' << bad << '"';
  }
}

// HP rows that share their size with an HW row carry the same seven texts, except the area of
// the 300*305 section.
TEST(HSectionTablesTest, HpRowsMatchTheirHwTwins) {
  const auto find = [](std::string_view designation) -> const data::CatalogueRow<7>* {
    for (const auto& v : HVariantTable) {
      if (v.row.designation == designation) return &v.row;
    }
    return nullptr;
  };
  for (const auto& v : HVariantTable) {
    if (v.combo.substr(0, 2) != "HP") continue;
    const std::string twin = "HW" + std::string(v.row.designation.substr(2));
    const auto* hw = find(twin);
    if (hw == nullptr) continue;
    if (twin == "HW300*305") {
      EXPECT_EQ(v.row.values[kArea], "135.4");
      EXPECT_EQ(hw->values[kArea], "135.5");
    } else {
      EXPECT_EQ(v.row.values, hw->values) << v.row.designation;
    }
  }
}

// Spot checks of single rows against their printed texts, each row looked up as the page does:
// a nominal row by its text, a variant row by its combo and its text.
struct SpotCheck {
  const char* name;
  std::string_view designation;
  std::string_view combo;  // empty: a row of HNominalTable
  std::vector<std::pair<Column, std::string_view>> values;
};

class HSectionSpotCheckTest : public testing::TestWithParam<SpotCheck> {};

TEST_P(HSectionSpotCheckTest, RowHoldsTheCheckedTexts) {
  const SpotCheck& c = GetParam();
  const data::CatalogueRow<7>* found = nullptr;
  int matches = 0;
  if (c.combo.empty()) {
    for (const auto& row : HNominalTable) {
      if (row.designation == c.designation) found = &row, ++matches;
    }
  } else {
    for (const auto& v : HVariantTable) {
      if (v.combo == c.combo && v.row.designation == c.designation) found = &v.row, ++matches;
    }
  }
  ASSERT_EQ(matches, 1) << c.designation;
  for (const auto& [column, text] : c.values) {
    EXPECT_EQ(found->values[column], text) << c.designation << " column " << column;
  }
}

std::vector<std::pair<Column, std::string_view>> Row(std::string_view h, std::string_view b,
                                                     std::string_view tw, std::string_view t,
                                                     std::string_view r, std::string_view area,
                                                     std::string_view mass) {
  return {{kH, h}, {kB, b}, {kTw, tw}, {kT, t}, {kR, r}, {kArea, area}, {kMass, mass}};
}

INSTANTIATE_TEST_SUITE_P(
    Rows, HSectionSpotCheckTest,
    testing::Values(
        SpotCheck{"HM150x100", "HM150*100", "", Row("148", "100", "6", "9", "13", "27.25", "21.4")},
        SpotCheck{"HN298x149", "HN298*149", "HN300",
                  Row("298", "149", "5.5", "8", "16", "41.55", "32.6")},
        SpotCheck{"HN200x100", "HN200*100", "HN200",
                  Row("200", "100", "5.5", "8", "13", "27.57", "21.7")},
        SpotCheck{"HM400x300Mass", "HM400*300", "", {{kMass, "107"}}},
        SpotCheck{"HN100x50Mass", "HN100*50", "", {{kMass, "9.54"}}},
        SpotCheck{"HN350x175Mass", "HN350*175", "HN350", {{kMass, "50"}}},
        SpotCheck{"HP300x300Mass", "HP300*300", "HP300", {{kMass, "94.5"}}},
        SpotCheck{"HW100x100Area", "HW100*100", "", {{kArea, "21.9"}}},
        SpotCheck{"HW125x125Web", "HW125*125", "", {{kTw, "6.5"}}},
        SpotCheck{"HM350x250", "HM350*250", "", {{kH, "350"}, {kArea, "101.5"}}},
        SpotCheck{"HP200x200Width", "HP200*200", "", {{kB, "204"}}},
        SpotCheck{"HN912x302", "HN912*302", "HN900", {{kT, "24"}, {kArea, "364"}, {kMass, "286"}}},
        SpotCheck{"HN606x201", "HN606*201", "HN600", {{kTw, "11"}, {kT, "17"}, {kArea, "153.3"}}},
        SpotCheck{"HN600x200", "HN600*200", "HN600", {{kTw, "11"}, {kT, "17"}}},
        SpotCheck{"HW344x348Area", "HW344*348", "HW350", {{kArea, "146"}}},
        SpotCheck{"HP502x465Area", "HP502*465", "HP500", {{kArea, "307"}}},
        SpotCheck{"HP300x305Area", "HP300*305", "HP300", {{kArea, "135.4"}}},
        SpotCheck{"HW300x305Area", "HW300*305", "HW300", {{kArea, "135.5"}}},
        SpotCheck{"HW498x432", "HW498*432", "HW400", {{kH, "498"}, {kB, "432"}}}),
    [](const testing::TestParamInfo<SpotCheck>& test) { return std::string(test.param.name); });

}  // namespace
