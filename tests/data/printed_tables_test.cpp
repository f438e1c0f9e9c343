// Checks of the printed reference tables: each holds exactly the sizes of the lists it was
// copied from (kept here verbatim), split into the column groups the pictures show, and the
// picture ids find them.

#include "data/printed_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <numeric>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using data::FindPrintedTable;
using data::PrintedBlock;
using data::PrintedTable;

// Rectangular tube chart as printed: side (or the two sides), then its walls.
constexpr std::string_view kSquareTubeSource = R"(25|1.2, 1.5, 1.75, 2.0
30|2.5, 3.0
40|2.5, 3.0, 4.0
50|2.5, 3.0, 4.0
60|2.5, 3.0, 4.0, 5.0
70|3.0, 4.0, 5.0
80|3.0, 4.0, 5.0
90|3.0, 4.0, 5.0, 6.0
100|4.0, 5.0, 6.0
120|4.0, 5.0, 6.0, 8.0
140|4.0, 5.0, 6.0, 8.0
160|4.0, 5.0, 6.0, 8.0)";

constexpr std::string_view kOblongTubeSource = R"(50 × 25|1.2, 1.5
50 × 30|2.5, 3.0, 4.0
60 × 30|2.5, 3.0, 4.0
60 × 40|2.5, 3.0, 4.0
70 × 50|3.0, 4.0, 5.0
80 × 40|2.5, 3.0, 4.0, 5.0
80 × 60|3.0, 4.0, 5.0
90 × 40|3.0, 4.0, 5.0
90 × 50|3.0, 4.0, 5.0
90 × 60|3.0, 4.0, 5.0
100 × 50|3.0, 4.0, 5.0
120 × 60|3.0, 4.0, 5.0, 6.0
120 × 80|3.0, 4.0, 5.0, 6.0
140 × 80|4.0, 5.0, 6.0
150 × 100|4.0, 5.0, 6.0, 8.0
160 × 80|4.0, 5.0, 6.0, 8.0
180 × 100|4.0, 5.0, 6.0, 8.0
200 × 100|4.0, 5.0, 6.0, 8.0)";

constexpr std::string_view kRoundTubeSource = R"(page,D,seamless,welded
1,30,-,2.0~2.5
1,32,2.5~4.0,2.0~2.5
1,38,2.5~4.0,2.0~2.5
1,40,-,2.0~2.5
1,42,2.5~4.0,2.0~2.5
1,45,2.5~4.0,2.0~3.0
1,50,2.5~5.0,-
1,51,-,2.0~3.5
1,54,3.0~6.0,-
1,57,3.0~6.0,2.0~3.5
1,60,3.0~6.0,2.0~3.5
1,63.5,3.0~6.0,2.0~3.5
1,68,3.0~7.0,-
1,70,3.0~7.0,2.0~4.5
1,73,3.0~7.0,-
1,76,3.0~7.0,2.0~4.5
1,83,3.5~7.0,2.0~4.5
2,83,7.5~12.0,-
2,89,3.5~12.0,2.0~4.5
2,95,3.5~12.0,2.0~3.5
2,102,3.5~12.0,2.0~5.0
2,108,4.0~14.0,3.0~4.0
2,114,4.0~14.0,3.0~5.0
2,121,4.0~14.0,3.0~4.0
2,127,4.0~14.0,3.0~5.0
2,133,4.0~14.0,3.5~5.0
2,140,4.5~14.0,3.5~5.5
2,146,4.5~6.0,-
3,146,6.5~14.0,-
3,152,5.0~14.0,-
3,159,5.0~16.0,5.0~6.0
3,168,5.0~16.0,5.0~6.0
3,180,5.0~16.0,-
3,194,5.0~16.0,-
3,203,6.0~20.0,-
3,219,6.0~20.0,6.0~8.0
3,245,7.0~20.0,-
3,273,7.0~20.0,-
3,299,8.0~20.0,-)";

constexpr std::string_view kSplitTeeSource = R"(series,designation,h,B,t1,t2,r,uncommon
TW,TW50X100,50,100,6,8,10,0
TW,TW62.5X125,62.5,125,6.5,9,10,0
TW,TW75X150,75,150,7,10,13,0
TW,TW87.5X175,87.5,175,7.5,11,13,0
TW,TW100X200,100,200,8,12,16,0
TW,TW100X200,100,204,12,12,16,1
TW,TW125X250,125,250,9,14,16,0
TW,TW125X250,125,255,14,14,16,1
TW,TW150X300,147,302,12,12,20,1
TW,TW150X300,150,300,10,15,20,0
TW,TW150X300,150,305,15,15,20,0
TW,TW175X350,172,348,10,16,20,1
TW,TW175X350,175,350,12,19,20,0
TW,TW200X400,194,402,15,15,24,1
TW,TW200X400,197,398,11,18,24,1
TW,TW200X400,200,400,13,21,24,0
TW,TW200X400,200,408,21,21,24,1
TW,TW200X400,207,405,18,28,24,1
TW,TW200X400,214,407,20,35,24,1
TM,TM75X100,74,100,6,9,13,0
TM,TM100X150,97,150,6,9,16,0
TM,TM125X175,122,175,7,11,16,0
TM,TM150X200,147,200,8,12,20,0
TM,TM175X250,170,250,9,14,20,0
TM,TM200X300,195,300,10,16,24,0
TM,TM225X300,220,300,11,18,24,0
TM,TM250X300,241,300,11,15,28,0
TM,TM250X300,244,300,11,18,28,0
TM,TM300X300,291,300,12,17,28,0
TM,TM300X300,294,300,12,20,28,0
TM,TM300X300,297,302,14,23,28,1
TN,TN50X50,50,50,5,7,10,0
TN,TN62.5X60,62.5,60,6,8,10,0
TN,TN75X75,75,75,5,7,10,0
TN,TN87.5X90,87.5,90,5,8,10,0
TN,TN100X100,99,99,4.5,7,13,0
TN,TN100X100,100,100,5.5,8,13,0
TN,TN125X125,124,124,5,8,13,0
TN,TN125X125,125,125,6,9,13,0
TN,TN150X150,149,149,5.5,8,16,0
TN,TN150X150,150,150,6.5,9,16,0
TN,TN175X175,173,174,6,9,16,0
TN,TN175X175,175,175,7,11,16,0
TN,TN200X200,198,199,7,11,16,0
TN,TN200X200,200,200,8,13,16,0
TN,TN225X200,223,199,8,12,20,0
TN,TN225X200,225,200,9,14,20,0
TN,TN250X200,248,199,9,14,20,0
TN,TN250X200,250,200,10,16,20,0
TN,TN250X200,253,201,11,19,20,1
TN,TN300X200,298,199,10,15,24,0
TN,TN300X200,300,200,11,17,24,0
TN,TN300X200,303,201,12,20,24,1)";

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::stringstream stream{std::string(text)};
  for (std::string part; std::getline(stream, part, separator);)
    parts.push_back(part);
  return parts;
}

// The data lines of a source list, each cut into its fields; a CSV's header row is dropped.
std::vector<std::vector<std::string>> Records(std::string_view source, char separator,
                                              bool header) {
  std::vector<std::vector<std::string>> records;
  for (const std::string& line : Split(source, '\n'))
    records.push_back(Split(line, separator));
  if (header) records.erase(records.begin());
  return records;
}

std::string Replace(std::string text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// The one block of a single-block table; an empty block (and a failure) when there is none.
const PrintedBlock& OnlyBlock(std::string_view id) {
  static const PrintedBlock kNone;
  const PrintedTable* table = FindPrintedTable(id);
  if (table == nullptr || table->blocks.size() != 1) {
    ADD_FAILURE() << id << ": no table of one block";
    return kNone;
  }
  return table->blocks.front();
}

std::vector<std::size_t> GroupRows(const PrintedBlock& block) {
  return {block.groupRows.begin(), block.groupRows.end()};
}

// Rules every printed table keeps, whatever it holds.
class PrintedTableShapeTest : public testing::TestWithParam<std::string_view> {};

TEST_P(PrintedTableShapeTest, FoundByIdAndWellFormed) {
  const PrintedTable* table = FindPrintedTable(GetParam());
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->id, GetParam());
  EXPECT_FALSE(table->title.empty());
  EXPECT_EQ(table->unitLine, "(单位：mm)");
  ASSERT_FALSE(table->blocks.empty());
  for (const PrintedBlock& block : table->blocks) {
    ASSERT_FALSE(block.heads.empty());
    ASSERT_LE(block.heads.size(), data::kPrintedColumnsMax);
    EXPECT_EQ(std::accumulate(block.groupRows.begin(), block.groupRows.end(), std::size_t{0}),
              block.rows.size())
        << "every row in exactly one column group";
    for (const data::PrintedRow& row : block.rows) {
      for (std::size_t column = 0; column < data::kPrintedColumnsMax; ++column) {
        const bool used = column < block.heads.size();
        EXPECT_EQ(row.cells[column].empty(), !used)
            << row.cells[0] << ": a value in every headed column and nothing beyond";
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllTables, PrintedTableShapeTest,
                         testing::Values("rect_tube_chart", "round_tube_page1", "round_tube_page2",
                                         "round_tube_page3", "split_tee_table"));

TEST(PrintedTableLookupTest, UnknownIdsFindNothing) {
  for (const std::string_view id : {"", "rect_tube", "round_tube_page4", "round_tube_page0",
                                    "h_section", "Rect_tube_chart", "split_tee_table "})
    EXPECT_EQ(FindPrintedTable(id), nullptr) << '"' << id << '"';
}

// The chart prints sides and walls as listed, one wall a line, in the column groups that
// start at the sides 25 and 90 (squares) and 50×25, 90×40 and 150×100 (oblongs).
TEST(RectTubeChartTest, HoldsEveryListedSizeInItsGroups) {
  const PrintedTable* table = FindPrintedTable("rect_tube_chart");
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->title, "矩形管通用规格表");
  ASSERT_EQ(table->blocks.size(), 2u);
  struct Expected {
    std::string_view heading;
    std::string_view source;
    std::vector<std::size_t> groups;
  };
  const Expected expected[] = {{"等边型钢", kSquareTubeSource, {7, 5}},
                               {"不等边型钢", kOblongTubeSource, {7, 7, 4}}};
  for (std::size_t b = 0; b < 2; ++b) {
    const PrintedBlock& block = table->blocks[b];
    EXPECT_EQ(block.heading, expected[b].heading);
    ASSERT_EQ(block.heads.size(), 2u);
    EXPECT_EQ(block.heads[0], "边长");
    EXPECT_EQ(block.heads[1], "壁厚");
    EXPECT_EQ(GroupRows(block), expected[b].groups);
    const auto records = Records(expected[b].source, '|', false);
    ASSERT_EQ(block.rows.size(), records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
      EXPECT_EQ(block.rows[i].cells[0], Replace(records[i][0], " × ", "×"));
      EXPECT_EQ(block.rows[i].cells[1], Replace(records[i][1], ", ", "\n"));
      EXPECT_FALSE(block.rows[i].uncommon);
    }
  }
  EXPECT_EQ(table->blocks[0].rows.size(), 12u);
  EXPECT_EQ(table->blocks[1].rows.size(), 18u);
  EXPECT_EQ(table->blocks[0].rows[7].cells[0], "90");
  EXPECT_EQ(table->blocks[1].rows[14].cells[0], "150×100");
  EXPECT_EQ(table->blocks[0].rows[0].cells[1], "1.2\n1.5\n1.75\n2.0");
}

// Each page holds its diameters in order; a wall range "a~b" breaks after the "~" to fit its
// narrow column, and "-" (not made) stays as it is.
TEST(RoundTubePagesTest, HoldEveryListedDiameterOnItsPage) {
  const auto records = Records(kRoundTubeSource, ',', true);
  const std::map<std::string, std::vector<std::size_t>> groups = {
      {"1", {4, 4, 3, 3, 3}}, {"2", {3, 2, 2, 2, 2}}, {"3", {3, 3, 3, 2, 0}}};
  const std::map<std::string, std::size_t> rowCounts = {{"1", 17}, {"2", 11}, {"3", 11}};
  for (const auto& [page, pageGroups] : groups) {
    SCOPED_TRACE("page " + page);
    const std::string id = "round_tube_page" + page;
    const PrintedBlock& block = OnlyBlock(id);
    EXPECT_TRUE(block.heading.empty());
    ASSERT_EQ(block.heads.size(), 3u);
    EXPECT_EQ(block.heads[0], "D");
    EXPECT_EQ(block.heads[1], "无缝");
    EXPECT_EQ(block.heads[2], "焊接");
    EXPECT_EQ(GroupRows(block), pageGroups);
    std::vector<std::vector<std::string>> onPage;
    std::copy_if(records.begin(), records.end(), std::back_inserter(onPage),
                 [&](const auto& record) { return record[0] == page; });
    ASSERT_EQ(block.rows.size(), rowCounts.at(page));
    ASSERT_EQ(block.rows.size(), onPage.size());
    for (std::size_t i = 0; i < onPage.size(); ++i) {
      EXPECT_EQ(block.rows[i].cells[0], onPage[i][1]);
      EXPECT_EQ(block.rows[i].cells[1], Replace(onPage[i][2], "~", "~\n"));
      EXPECT_EQ(block.rows[i].cells[2], Replace(onPage[i][3], "~", "~\n"));
      EXPECT_FALSE(block.rows[i].uncommon);
    }
  }
  // The diameters that continue over a page break.
  EXPECT_EQ(OnlyBlock("round_tube_page1").rows.back().cells[0], "83");
  EXPECT_EQ(OnlyBlock("round_tube_page2").rows.front().cells[1], "7.5~\n12.0");
  EXPECT_EQ(OnlyBlock("round_tube_page2").rows.back().cells[1], "4.5~\n6.0");
  EXPECT_EQ(OnlyBlock("round_tube_page3").rows.front().cells[0], "146");
  EXPECT_EQ(OnlyBlock("round_tube_page3").rows.back().cells[1], "8.0~\n20.0");
}

TEST(SplitTeeTableTest, HoldsEveryListedSectionAndItsMark) {
  const auto records = Records(kSplitTeeSource, ',', true);
  const PrintedBlock& block = OnlyBlock("split_tee_table");
  ASSERT_EQ(block.heads.size(), 6u);
  const std::vector<std::string_view> heads(block.heads.begin(), block.heads.end());
  EXPECT_EQ(heads, (std::vector<std::string_view>{"型号", "h", "B", "t1", "t2", "r"}));
  EXPECT_TRUE(block.mergeRepeatedFirst);
  ASSERT_EQ(block.rows.size(), 53u);
  ASSERT_EQ(records.size(), 53u);
  std::map<std::string, int> series;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const auto& record = records[i];
    const data::PrintedRow& row = block.rows[i];
    EXPECT_TRUE(row.cells[0].starts_with(record[0])) << i;
    for (std::size_t field = 1; field <= 6; ++field)
      EXPECT_EQ(row.cells[field - 1], record[field]) << "row " << i << " field " << field;
    EXPECT_EQ(row.uncommon, record[7] == "1") << row.cells[0] << ' ' << row.cells[1];
    ++series[std::string(row.cells[0].substr(0, 2))];
  }
  EXPECT_EQ(series, (std::map<std::string, int>{{"TM", 12}, {"TN", 22}, {"TW", 19}}));
  // Two column groups, and no designation cut in two by the break between them.
  ASSERT_EQ(GroupRows(block), (std::vector<std::size_t>{26, 27}));
  EXPECT_NE(block.rows[25].cells[0], block.rows[26].cells[0]);
  const std::size_t uncommon = static_cast<std::size_t>(std::count_if(
      block.rows.begin(), block.rows.end(), [](const auto& row) { return row.uncommon; }));
  EXPECT_EQ(uncommon, 12u);
  EXPECT_EQ(block.rows[52].cells[0], "TN300X200");
  EXPECT_EQ(block.rows[52].cells[3], "12");
  EXPECT_EQ(block.rows[52].cells[4], "20");
}

}  // namespace
