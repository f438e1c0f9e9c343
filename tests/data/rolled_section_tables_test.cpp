// Checks of the I-beam, channel and angle catalogues: the shape of each table, the rules that
// tie a row's texts to its designation, and the rows the pages' examples show.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/angle_tables.h"
#include "data/channel_tables.h"
#include "data/ibeam_tables.h"

namespace {

// Tables of different widths share the checks through the rows' view.
using Row = data::CatalogueRowView;

std::vector<Row> TableByName(std::string_view name) {
  if (name == "IBeamStandardTable") return data::ViewRows(data::IBeamStandardTable);
  if (name == "IBeamLightTable") return data::ViewRows(data::IBeamLightTable);
  if (name == "ChannelStandardTable") return data::ViewRows(data::ChannelStandardTable);
  if (name == "ChannelLightTable") return data::ViewRows(data::ChannelLightTable);
  if (name == "EqualAngleTable") return data::ViewRows(data::EqualAngleTable);
  if (name == "UnequalAngleTable") return data::ViewRows(data::UnequalAngleTable);
  ADD_FAILURE() << "no table " << name;
  return {};
}

std::vector<std::string_view> Designations(const std::vector<Row>& rows) {
  std::vector<std::string_view> names;
  for (const auto& row : rows)
    names.push_back(row.designation);
  return names;
}

// "I12.6" -> "126", "[40C" -> "400": the size number after the one-character prefix, times ten,
// written as text.
std::string TenTimesSize(std::string_view designation, std::size_t prefix_bytes) {
  std::string size;
  for (char c : designation.substr(prefix_bytes)) {
    if ((c >= '0' && c <= '9') || c == '.')
      size += c;
    else
      break;
  }
  const auto dot = size.find('.');
  if (dot == std::string::npos) return size + "0";
  EXPECT_EQ(dot + 2, size.size()) << designation << ": one decimal expected";
  return size.erase(dot, 1);
}

// "∠75*50*8" -> {75, 50, 8}; an empty result for anything else.
std::vector<int> AngleSizes(std::string_view designation) {
  static const std::regex kPattern("∠([1-9][0-9]*)\\*([1-9][0-9]*)(?:\\*([1-9][0-9]*))?");
  std::match_results<std::string_view::const_iterator> m;
  if (!std::regex_match(designation.begin(), designation.end(), m, kPattern)) return {};
  std::vector<int> sizes;
  for (std::size_t i = 1; i < m.size(); ++i) {
    if (m[i].matched) sizes.push_back(std::stoi(m[i].str()));
  }
  return sizes;
}

// Half of a whole thickness as a plain decimal: 8 -> "4", 7 -> "3.5".
std::string HalfText(int d) {
  return d % 2 == 0 ? std::to_string(d / 2) : std::to_string(d / 2) + ".5";
}

// ---------------------------------------------------------------------------------------------
// Shape of every table: row count, first and last item of its list, unique designations, and
// value texts that are plain decimal numbers.

struct ShapeCase {
  std::string_view name;
  std::size_t rows;
  std::string_view first;
  std::string_view last;
  std::string_view prefix;
};

void PrintTo(const ShapeCase& c, std::ostream* os) {
  *os << c.name;
}

class TableShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(TableShapeTest, CountsEndsAndTexts) {
  const ShapeCase& c = GetParam();
  const std::vector<Row> rows = TableByName(c.name);
  ASSERT_EQ(rows.size(), c.rows);
  EXPECT_EQ(rows.front().designation, c.first);
  EXPECT_EQ(rows.back().designation, c.last);

  const std::vector<std::string_view> names = Designations(rows);
  EXPECT_EQ(std::set<std::string_view>(names.begin(), names.end()).size(), names.size())
      << "a designation occurs twice";

  // Digits with an optional fraction: no sign, blank, unit or leading zero.
  static const std::regex kPlainDecimal("(0|[1-9][0-9]*)(\\.[0-9]+)?");
  for (const Row& row : rows) {
    EXPECT_TRUE(row.designation.starts_with(c.prefix)) << row.designation;
    for (std::string_view text : row.values) {
      EXPECT_TRUE(std::regex_match(text.begin(), text.end(), kPlainDecimal))
          << row.designation << ": \"" << text << "\"";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Catalogues, TableShapeTest,
    ::testing::Values(ShapeCase{"IBeamStandardTable", 34, "I10", "I63c", "I"},
                      ShapeCase{"IBeamLightTable", 27, "I10", "I70b", "I"},
                      ShapeCase{"ChannelStandardTable", 30, "[5", "[40C", "["},
                      ShapeCase{"ChannelLightTable", 22, "[5", "[40", "["},
                      ShapeCase{"EqualAngleTable", 81, "∠20*3", "∠200*24", "∠"},
                      ShapeCase{"UnequalAngleTable", 65, "∠25*16*3", "∠200*125*18", "∠"}),
    [](const auto& test) { return std::string(test.param.name); });

// ---------------------------------------------------------------------------------------------
// Mass per metre against area: steel at 7.85 g/cm³ weighs 0.785 kg/m per cm². The printed
// masses agree within rounding except for the rows listed, which the handbook prints as they
// are; a slipped digit in any other row shows up here.

struct MassCase {
  std::string_view name;
  std::vector<std::string_view> disagreeing;
};

void PrintTo(const MassCase& c, std::ostream* os) {
  *os << c.name;
}

class MassPerAreaTest : public ::testing::TestWithParam<MassCase> {};

TEST_P(MassPerAreaTest, MassFollowsAreaExceptKnownRows) {
  const MassCase& c = GetParam();
  constexpr double kTolerance = 0.1;  // kg/m
  for (const Row& row : TableByName(c.name)) {
    const double area = std::stod(std::string(row.values[row.values.size() - 2]));
    const double mass = std::stod(std::string(row.values.back()));
    const bool listed = std::ranges::find(c.disagreeing, row.designation) != c.disagreeing.end();
    EXPECT_EQ(std::abs(mass - 0.785 * area) > kTolerance, listed)
        << row.designation << ": area " << area << " cm², mass " << mass << " kg/m";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Catalogues, MassPerAreaTest,
    ::testing::Values(MassCase{"IBeamStandardTable", {}},
                      MassCase{"IBeamLightTable", {"I33", "I36", "I40", "I45"}},
                      MassCase{"ChannelStandardTable", {}},
                      MassCase{"ChannelLightTable", {"[6.5", "[24A"}},
                      MassCase{"EqualAngleTable", {}}, MassCase{"UnequalAngleTable", {}}),
    [](const auto& test) { return std::string(test.param.name); });

// ---------------------------------------------------------------------------------------------
// Rules that tie a row to its designation.

TEST(IBeamTables, HeightIsTenTimesTheSizeNumber) {
  for (const auto* name : {"IBeamStandardTable", "IBeamLightTable"}) {
    for (const Row& row : TableByName(name)) {
      EXPECT_EQ(row.values[0], TenTimesSize(row.designation, 1)) << name << " " << row.designation;
    }
  }
}

TEST(IBeamTables, SameDesignationIsADifferentSectionInEachTable) {
  // The lists share names such as "I10" and "I20a", but the sections differ.
  for (const auto& standard : data::IBeamStandardTable) {
    for (const auto& light : data::IBeamLightTable) {
      if (standard.designation == light.designation) {
        EXPECT_NE(standard.values, light.values) << standard.designation;
      }
    }
  }
}

TEST(ChannelTables, HeightIsTenTimesTheSizeNumber) {
  for (const auto* name : {"ChannelStandardTable", "ChannelLightTable"}) {
    for (const Row& row : TableByName(name)) {
      EXPECT_EQ(row.values[0], TenTimesSize(row.designation, 1)) << name << " " << row.designation;
    }
  }
}

TEST(ChannelTables, StandardRootRadiusEqualsFlangeThickness) {
  for (const auto& row : data::ChannelStandardTable) {
    EXPECT_EQ(row.values[4], row.values[3]) << row.designation;  // r against t
  }
}

TEST(ChannelTables, SharedDesignationsAreDifferentSections) {
  const std::vector<std::string_view> shared = {"[5",  "[8",   "[10", "[14A", "[16", "[16A",
                                                "[18", "[18A", "[20", "[20A", "[22", "[22A"};
  for (std::string_view name : shared) {
    const auto standard =
        std::ranges::find(data::ChannelStandardTable, name, &data::CatalogueRow<9>::designation);
    const auto light =
        std::ranges::find(data::ChannelLightTable, name, &data::CatalogueRow<9>::designation);
    ASSERT_NE(standard, data::ChannelStandardTable.end()) << name;
    ASSERT_NE(light, data::ChannelLightTable.end()) << name;
    EXPECT_NE(standard->values, light->values) << name;
  }
}

TEST(AngleTables, DesignationsNameLegsAndThickness) {
  for (const auto& row : data::EqualAngleTable) {
    EXPECT_EQ(AngleSizes(row.designation).size(), 2u) << row.designation;
  }
  for (const auto& row : data::UnequalAngleTable) {
    const std::vector<int> sizes = AngleSizes(row.designation);
    ASSERT_EQ(sizes.size(), 3u) << row.designation;
    EXPECT_GT(sizes[0], sizes[1]) << row.designation << ": long leg first";
  }
}

TEST(AngleTables, RadiiFollowTheThickness) {
  // r is the thickness as written in the designation, r1 is half of it.
  auto check = [](std::string_view designation, std::string_view r, std::string_view r1) {
    const std::vector<int> sizes = AngleSizes(designation);
    ASSERT_FALSE(sizes.empty()) << designation;
    const std::string_view d = designation.substr(designation.rfind('*') + 1);
    EXPECT_EQ(r, d) << designation;
    EXPECT_EQ(r1, HalfText(sizes.back())) << designation;
  };
  for (const auto& row : data::EqualAngleTable)
    check(row.designation, row.values[0], row.values[1]);
  for (const auto& row : data::UnequalAngleTable) {
    check(row.designation, row.values[0], row.values[1]);
  }
}

TEST(AngleTables, ListsShareNoDesignation) {
  for (const auto& row : data::EqualAngleTable) {
    EXPECT_EQ(std::ranges::find(data::UnequalAngleTable, row.designation,
                                &data::CatalogueRow<6>::designation),
              data::UnequalAngleTable.end())
        << row.designation;
  }
}

// ---------------------------------------------------------------------------------------------
// Rows the pages show in their examples, at the list position the user picks, with every text
// exactly as it reaches the fields.

struct SpotCase {
  std::string_view label;
  std::string_view table;
  std::size_t position;
  std::string_view designation;
  std::vector<std::string_view> values;
};

void PrintTo(const SpotCase& c, std::ostream* os) {
  *os << c.label;
}

class SpotRowTest : public ::testing::TestWithParam<SpotCase> {};

TEST_P(SpotRowTest, StoredTextsAtPosition) {
  const SpotCase& c = GetParam();
  const std::vector<Row> rows = TableByName(c.table);
  ASSERT_LT(c.position, rows.size());
  EXPECT_EQ(rows[c.position].designation, c.designation);
  EXPECT_TRUE(std::ranges::equal(rows[c.position].values, c.values)) << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    Examples, SpotRowTest,
    ::testing::Values(
        SpotCase{"StandardI10",
                 "IBeamStandardTable",
                 0,
                 "I10",
                 {"100", "68", "4.5", "7.6", "6.5", "3.3", "14.35", "11.26"}},
        SpotCase{"StandardI20a",
                 "IBeamStandardTable",
                 5,
                 "I20a",
                 {"200", "100", "7", "11.4", "9", "4.5", "35.58", "27.92"}},
        SpotCase{"StandardI25aMassWithoutTrailingZero",
                 "IBeamStandardTable",
                 9,
                 "I25a",
                 {"250", "116", "8", "13", "10", "5", "48.54", "38.1"}},
        SpotCase{"StandardI28bWholeArea",
                 "IBeamStandardTable",
                 12,
                 "I28b",
                 {"280", "124", "10.5", "13.7", "10.5", "5.3", "61", "47.88"}},
        SpotCase{"LightI10",
                 "IBeamLightTable",
                 0,
                 "I10",
                 {"100", "55", "4.5", "7.2", "7", "2.5", "12.05", "9.46"}},
        SpotCase{"LightI20",
                 "IBeamLightTable",
                 6,
                 "I20",
                 {"200", "100", "5.2", "8.4", "9.5", "4", "26.81", "21.04"}},
        SpotCase{"LightI20a",
                 "IBeamLightTable",
                 7,
                 "I20a",
                 {"200", "110", "5.2", "8.6", "9.5", "4", "28.91", "22.69"}},
        SpotCase{"StandardChannel10",
                 "ChannelStandardTable",
                 3,
                 "[10",
                 {"100", "48", "5.3", "8.5", "8.5", "4.2", "15.2", "12.75", "10"}},
        SpotCase{"StandardChannel16HeavierFirst",
                 "ChannelStandardTable",
                 7,
                 "[16",
                 {"160", "65", "8.5", "10", "10", "5", "17.5", "25.16", "19.75"}},
        SpotCase{"StandardChannel16A",
                 "ChannelStandardTable",
                 8,
                 "[16A",
                 {"160", "63", "6.5", "10", "10", "5", "18", "21.96", "17.24"}},
        SpotCase{"LightChannel14A",
                 "ChannelLightTable",
                 6,
                 "[14A",
                 {"140", "62", "4.9", "8.7", "8", "3", "18.7", "16.98", "13.33"}},
        SpotCase{"LightChannel16",
                 "ChannelLightTable",
                 7,
                 "[16",
                 {"160", "64", "5", "8.4", "8.5", "3.5", "18", "18.12", "14.22"}},
        SpotCase{
            "EqualAngle50x5", "EqualAngleTable", 18, "∠50*5", {"5", "2.5", "14.2", "4.8", "3.77"}},
        SpotCase{"EqualAngle200x24",
                 "EqualAngleTable",
                 80,
                 "∠200*24",
                 {"24", "12", "58.7", "90.66", "71.16"}},
        SpotCase{"UnequalAngle25x16x3",
                 "UnequalAngleTable",
                 0,
                 "∠25*16*3",
                 {"3", "1.5", "4.2", "8.6", "1.16", "0.91"}},
        SpotCase{"UnequalAngle75x50x8",
                 "UnequalAngleTable",
                 23,
                 "∠75*50*8",
                 {"8", "4", "12.9", "25.2", "9.47", "7.43"}}),
    [](const auto& test) { return std::string(test.param.label); });

}  // namespace
