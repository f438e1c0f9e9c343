// Checks of the checker-plate and rail tables: every text against the handbook's printed rows,
// the list items in order, and the shape of the texts.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <ostream>
#include <regex>
#include <string>
#include <string_view>

#include "data/checker_plate_tables.h"
#include "data/rail_table.h"

namespace {

using data::CatalogueRow;

// The checker-plate rows as the handbook prints them, one line per thickness across the three
// patterns: pattern height d (mm) / mass per square metre (kg/m²) for round bean, lentil and
// diamond.
struct PrintedCheckerRow {
  std::string_view item;
  std::array<std::string_view, 2> roundBean;
  std::array<std::string_view, 2> lentil;
  std::array<std::string_view, 2> diamond;
};

constexpr PrintedCheckerRow kPrintedChecker[] = {
    {"t=2.5", {"2.5", "21.1"}, {"2.5", "21.3"}, {"1.0", "21.6"}},
    {"t=3", {"2.5", "24.3"}, {"2.5", "24.4"}, {"1.0", "25.6"}},
    {"t=3.5", {"2.5", "28.3"}, {"2.5", "28.4"}, {"1.0", "29.5"}},
    {"t=4", {"2.5", "32.3"}, {"2.5", "32.4"}, {"1.0", "33.4"}},
    {"t=4.5", {"2.5", "36.2"}, {"2.5", "36.4"}, {"1.0", "37.3"}},
    {"t=5", {"2.5", "40.2"}, {"2.5", "40.5"}, {"1.5", "42.3"}},
    {"t=5.5", {"2.5", "44.1"}, {"2.5", "44.3"}, {"1.5", "46.2"}},
    {"t=6", {"2.5", "48.1"}, {"2.5", "48.4"}, {"1.5", "50.1"}},
    {"t=7", {"2.5", "52.4"}, {"2.5", "52.6"}, {"2.0", "59.0"}},
    {"t=8", {"2.5", "56.2"}, {"2.5", "56.4"}, {"2.0", "66.8"}},
};

struct CheckerTableCase {
  const char* name;
  const std::array<CatalogueRow<2>, 10>* table;
  std::array<std::string_view, 2> PrintedCheckerRow::*printed;
};

void PrintTo(const CheckerTableCase& c, std::ostream* os) {
  *os << c.name;
}

class CheckerPlateTableTest : public testing::TestWithParam<CheckerTableCase> {};

TEST_P(CheckerPlateTableTest, EveryTextAsPrinted) {
  const CheckerTableCase& c = GetParam();
  ASSERT_EQ(c.table->size(), std::size(kPrintedChecker));
  for (std::size_t k = 0; k < c.table->size(); ++k) {
    const CatalogueRow<2>& row = (*c.table)[k];
    EXPECT_EQ(row.designation, kPrintedChecker[k].item) << "row " << k;
    EXPECT_EQ(row.values, kPrintedChecker[k].*c.printed) << "row " << k;
  }
}

// One decimal on every text, kept where it is zero ("1.0", "59.0"), and a mass per square
// metre that grows with the thickness.
TEST_P(CheckerPlateTableTest, OneDecimalTextsAndRisingMass) {
  const CheckerTableCase& c = GetParam();
  static const std::regex kOneDecimal("[1-9][0-9]*\\.[0-9]");
  double previousMass = 0;
  for (const CatalogueRow<2>& row : *c.table) {
    for (std::string_view text : row.values) {
      EXPECT_TRUE(std::regex_match(text.begin(), text.end(), kOneDecimal))
          << row.designation << ": \"" << text << "\"";
    }
    const double mass = std::stod(std::string(row.values[1]));
    EXPECT_GT(mass, previousMass) << row.designation;
    previousMass = mass;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, CheckerPlateTableTest,
    testing::Values(CheckerTableCase{"RoundBeanPlateTable", &data::RoundBeanPlateTable,
                                     &PrintedCheckerRow::roundBean},
                    CheckerTableCase{"LentilPlateTable", &data::LentilPlateTable,
                                     &PrintedCheckerRow::lentil},
                    CheckerTableCase{"DiamondPlateTable", &data::DiamondPlateTable,
                                     &PrintedCheckerRow::diamond}),
    [](const auto& test) { return std::string(test.param.name); });

// The rails as the handbook prints them: list item, mass per metre (kg/m), height (mm).
constexpr std::array<std::string_view, 3> kPrintedRails[] = {
    {"轻型5Kg/m", "5.03", "50"},     {"轻型8Kg/m", "8.42", "65"},
    {"轻型11Kg/m", "11.2", "80.5"},  {"轻型15Kg/m", "14.72", "91"},
    {"轻型18Kg/m", "18.06", "90"},   {"轻型24Kg/m", "24.46", "107"},
    {"重型33Kg/m", "33.286", "120"}, {"重型38Kg/m", "38.733", "134"},
    {"重型43Kg/m", "44.653", "140"}, {"重型50Kg/m", "51.514", "152"},
    {"QU70", "52.8", "120"},         {"QU80", "63.69", "130"},
    {"QU100", "88.96", "150"},       {"QU120", "118.1", "170"},
};

TEST(RailTable, EveryTextAsPrintedInListOrder) {
  ASSERT_EQ(data::RailTable.size(), std::size(kPrintedRails));
  for (std::size_t k = 0; k < data::RailTable.size(); ++k) {
    const CatalogueRow<2>& row = data::RailTable[k];
    EXPECT_EQ(row.designation, kPrintedRails[k][0]) << "row " << k;
    EXPECT_EQ(row.values[0], kPrintedRails[k][1]) << "row " << k;
    EXPECT_EQ(row.values[1], kPrintedRails[k][2]) << "row " << k;
  }
}

// Plain decimals as the fields show them: no sign, blank, unit, leading or trailing zero.
TEST(RailTable, PlainDecimalTexts) {
  static const std::regex kPlainDecimal("[1-9][0-9]*(\\.[0-9]*[1-9])?");
  for (const CatalogueRow<2>& row : data::RailTable) {
    for (std::string_view text : row.values) {
      EXPECT_TRUE(std::regex_match(text.begin(), text.end(), kPlainDecimal))
          << row.designation << ": \"" << text << "\"";
    }
  }
}

}  // namespace
