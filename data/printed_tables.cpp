#include "data/printed_tables.h"

#include <algorithm>

namespace data {

namespace {

constexpr std::string_view kUnitMm = "(单位：mm)";

// Rectangular tube chart: square tubes by side, then oblong tubes by their two sides, each
// with the wall thicknesses made for it, one wall a line.
constexpr std::array<PrintedRow, 12> kSquareTubeRows{{
    {.cells = {"25", "1.2\n1.5\n1.75\n2.0"}},
    {.cells = {"30", "2.5\n3.0"}},
    {.cells = {"40", "2.5\n3.0\n4.0"}},
    {.cells = {"50", "2.5\n3.0\n4.0"}},
    {.cells = {"60", "2.5\n3.0\n4.0\n5.0"}},
    {.cells = {"70", "3.0\n4.0\n5.0"}},
    {.cells = {"80", "3.0\n4.0\n5.0"}},
    {.cells = {"90", "3.0\n4.0\n5.0\n6.0"}},
    {.cells = {"100", "4.0\n5.0\n6.0"}},
    {.cells = {"120", "4.0\n5.0\n6.0\n8.0"}},
    {.cells = {"140", "4.0\n5.0\n6.0\n8.0"}},
    {.cells = {"160", "4.0\n5.0\n6.0\n8.0"}},
}};
constexpr std::array<PrintedRow, 18> kOblongTubeRows{{
    {.cells = {"50×25", "1.2\n1.5"}},
    {.cells = {"50×30", "2.5\n3.0\n4.0"}},
    {.cells = {"60×30", "2.5\n3.0\n4.0"}},
    {.cells = {"60×40", "2.5\n3.0\n4.0"}},
    {.cells = {"70×50", "3.0\n4.0\n5.0"}},
    {.cells = {"80×40", "2.5\n3.0\n4.0\n5.0"}},
    {.cells = {"80×60", "3.0\n4.0\n5.0"}},
    {.cells = {"90×40", "3.0\n4.0\n5.0"}},
    {.cells = {"90×50", "3.0\n4.0\n5.0"}},
    {.cells = {"90×60", "3.0\n4.0\n5.0"}},
    {.cells = {"100×50", "3.0\n4.0\n5.0"}},
    {.cells = {"120×60", "3.0\n4.0\n5.0\n6.0"}},
    {.cells = {"120×80", "3.0\n4.0\n5.0\n6.0"}},
    {.cells = {"140×80", "4.0\n5.0\n6.0"}},
    {.cells = {"150×100", "4.0\n5.0\n6.0\n8.0"}},
    {.cells = {"160×80", "4.0\n5.0\n6.0\n8.0"}},
    {.cells = {"180×100", "4.0\n5.0\n6.0\n8.0"}},
    {.cells = {"200×100", "4.0\n5.0\n6.0\n8.0"}},
}};

constexpr std::array<std::string_view, 2> kRectTubeHeads{"边长", "壁厚"};
constexpr std::array<std::size_t, 2> kSquareTubeGroups{7, 5};     // sides 25-80, 90-160
constexpr std::array<std::size_t, 3> kOblongTubeGroups{7, 7, 4};  // 50×25-80×60, 90×40-140×80,
                                                                  // 150×100-200×100
constexpr std::array<PrintedBlock, 2> kRectTubeBlocks{{
    {.heading = "等边型钢",
     .heads = kRectTubeHeads,
     .rows = kSquareTubeRows,
     .groupRows = kSquareTubeGroups,
     .fillGroups = true},
    {.heading = "不等边型钢",
     .heads = kRectTubeHeads,
     .rows = kOblongTubeRows,
     .groupRows = kOblongTubeGroups,
     .fillGroups = true},
}};

// Round steel tubes: outside diameter D with the wall ranges of seamless (hot-rolled) and welded
// tubes, "a~b" over the usual wall series, "-" where that kind is not made. D 83 and D 146
// continue over a page break.
// Page 1: 17 diameters.
constexpr std::array<PrintedRow, 17> kRoundTubePage1Rows{{
    {.cells = {"30", "-", "2.0~\n2.5"}},
    {.cells = {"32", "2.5~\n4.0", "2.0~\n2.5"}},
    {.cells = {"38", "2.5~\n4.0", "2.0~\n2.5"}},
    {.cells = {"40", "-", "2.0~\n2.5"}},
    {.cells = {"42", "2.5~\n4.0", "2.0~\n2.5"}},
    {.cells = {"45", "2.5~\n4.0", "2.0~\n3.0"}},
    {.cells = {"50", "2.5~\n5.0", "-"}},
    {.cells = {"51", "-", "2.0~\n3.5"}},
    {.cells = {"54", "3.0~\n6.0", "-"}},
    {.cells = {"57", "3.0~\n6.0", "2.0~\n3.5"}},
    {.cells = {"60", "3.0~\n6.0", "2.0~\n3.5"}},
    {.cells = {"63.5", "3.0~\n6.0", "2.0~\n3.5"}},
    {.cells = {"68", "3.0~\n7.0", "-"}},
    {.cells = {"70", "3.0~\n7.0", "2.0~\n4.5"}},
    {.cells = {"73", "3.0~\n7.0", "-"}},
    {.cells = {"76", "3.0~\n7.0", "2.0~\n4.5"}},
    {.cells = {"83", "3.5~\n7.0", "2.0~\n4.5"}},
}};
// Page 2: 11 diameters.
constexpr std::array<PrintedRow, 11> kRoundTubePage2Rows{{
    {.cells = {"83", "7.5~\n12.0", "-"}},
    {.cells = {"89", "3.5~\n12.0", "2.0~\n4.5"}},
    {.cells = {"95", "3.5~\n12.0", "2.0~\n3.5"}},
    {.cells = {"102", "3.5~\n12.0", "2.0~\n5.0"}},
    {.cells = {"108", "4.0~\n14.0", "3.0~\n4.0"}},
    {.cells = {"114", "4.0~\n14.0", "3.0~\n5.0"}},
    {.cells = {"121", "4.0~\n14.0", "3.0~\n4.0"}},
    {.cells = {"127", "4.0~\n14.0", "3.0~\n5.0"}},
    {.cells = {"133", "4.0~\n14.0", "3.5~\n5.0"}},
    {.cells = {"140", "4.5~\n14.0", "3.5~\n5.5"}},
    {.cells = {"146", "4.5~\n6.0", "-"}},
}};
// Page 3: 11 diameters.
constexpr std::array<PrintedRow, 11> kRoundTubePage3Rows{{
    {.cells = {"146", "6.5~\n14.0", "-"}},
    {.cells = {"152", "5.0~\n14.0", "-"}},
    {.cells = {"159", "5.0~\n16.0", "5.0~\n6.0"}},
    {.cells = {"168", "5.0~\n16.0", "5.0~\n6.0"}},
    {.cells = {"180", "5.0~\n16.0", "-"}},
    {.cells = {"194", "5.0~\n16.0", "-"}},
    {.cells = {"203", "6.0~\n20.0", "-"}},
    {.cells = {"219", "6.0~\n20.0", "6.0~\n8.0"}},
    {.cells = {"245", "7.0~\n20.0", "-"}},
    {.cells = {"273", "7.0~\n20.0", "-"}},
    {.cells = {"299", "8.0~\n20.0", "-"}},
}};

constexpr std::array<std::string_view, 3> kRoundTubeHeads{"D", "无缝", "焊接"};
constexpr std::array<std::string_view, 1> kRoundTubeNotes{
    "注：D为外径；无缝、焊接两栏为壁厚t的范围，“-”表示无此规格。"};
constexpr std::array<std::size_t, 5> kRoundTubePage1Groups{4, 4, 3, 3, 3};
constexpr std::array<std::size_t, 5> kRoundTubePage2Groups{3, 2, 2, 2, 2};
constexpr std::array<std::size_t, 5> kRoundTubePage3Groups{3, 3, 3, 2, 0};
constexpr std::array<PrintedBlock, 1> kRoundTubePage1Blocks{
    {{.heads = kRoundTubeHeads, .rows = kRoundTubePage1Rows, .groupRows = kRoundTubePage1Groups}}};
constexpr std::array<PrintedBlock, 1> kRoundTubePage2Blocks{
    {{.heads = kRoundTubeHeads, .rows = kRoundTubePage2Rows, .groupRows = kRoundTubePage2Groups}}};
constexpr std::array<PrintedBlock, 1> kRoundTubePage3Blocks{
    {{.heads = kRoundTubeHeads, .rows = kRoundTubePage3Rows, .groupRows = kRoundTubePage3Groups}}};

// Split T sections TW, TM, TN (half an H section cut along the web): designation (nominal
// height × width, on each of its rows), h, B, t1 (web), t2 (flange), r (root radius).
constexpr std::array<PrintedRow, 53> kSplitTeeRows{{
    {.cells = {"TW50X100", "50", "100", "6", "8", "10"}},
    {.cells = {"TW62.5X125", "62.5", "125", "6.5", "9", "10"}},
    {.cells = {"TW75X150", "75", "150", "7", "10", "13"}},
    {.cells = {"TW87.5X175", "87.5", "175", "7.5", "11", "13"}},
    {.cells = {"TW100X200", "100", "200", "8", "12", "16"}},
    {.cells = {"TW100X200", "100", "204", "12", "12", "16"}, .uncommon = true},
    {.cells = {"TW125X250", "125", "250", "9", "14", "16"}},
    {.cells = {"TW125X250", "125", "255", "14", "14", "16"}, .uncommon = true},
    {.cells = {"TW150X300", "147", "302", "12", "12", "20"}, .uncommon = true},
    {.cells = {"TW150X300", "150", "300", "10", "15", "20"}},
    {.cells = {"TW150X300", "150", "305", "15", "15", "20"}},
    {.cells = {"TW175X350", "172", "348", "10", "16", "20"}, .uncommon = true},
    {.cells = {"TW175X350", "175", "350", "12", "19", "20"}},
    {.cells = {"TW200X400", "194", "402", "15", "15", "24"}, .uncommon = true},
    {.cells = {"TW200X400", "197", "398", "11", "18", "24"}, .uncommon = true},
    {.cells = {"TW200X400", "200", "400", "13", "21", "24"}},
    {.cells = {"TW200X400", "200", "408", "21", "21", "24"}, .uncommon = true},
    {.cells = {"TW200X400", "207", "405", "18", "28", "24"}, .uncommon = true},
    {.cells = {"TW200X400", "214", "407", "20", "35", "24"}, .uncommon = true},
    {.cells = {"TM75X100", "74", "100", "6", "9", "13"}},
    {.cells = {"TM100X150", "97", "150", "6", "9", "16"}},
    {.cells = {"TM125X175", "122", "175", "7", "11", "16"}},
    {.cells = {"TM150X200", "147", "200", "8", "12", "20"}},
    {.cells = {"TM175X250", "170", "250", "9", "14", "20"}},
    {.cells = {"TM200X300", "195", "300", "10", "16", "24"}},
    {.cells = {"TM225X300", "220", "300", "11", "18", "24"}},
    {.cells = {"TM250X300", "241", "300", "11", "15", "28"}},
    {.cells = {"TM250X300", "244", "300", "11", "18", "28"}},
    {.cells = {"TM300X300", "291", "300", "12", "17", "28"}},
    {.cells = {"TM300X300", "294", "300", "12", "20", "28"}},
    {.cells = {"TM300X300", "297", "302", "14", "23", "28"}, .uncommon = true},
    {.cells = {"TN50X50", "50", "50", "5", "7", "10"}},
    {.cells = {"TN62.5X60", "62.5", "60", "6", "8", "10"}},
    {.cells = {"TN75X75", "75", "75", "5", "7", "10"}},
    {.cells = {"TN87.5X90", "87.5", "90", "5", "8", "10"}},
    {.cells = {"TN100X100", "99", "99", "4.5", "7", "13"}},
    {.cells = {"TN100X100", "100", "100", "5.5", "8", "13"}},
    {.cells = {"TN125X125", "124", "124", "5", "8", "13"}},
    {.cells = {"TN125X125", "125", "125", "6", "9", "13"}},
    {.cells = {"TN150X150", "149", "149", "5.5", "8", "16"}},
    {.cells = {"TN150X150", "150", "150", "6.5", "9", "16"}},
    {.cells = {"TN175X175", "173", "174", "6", "9", "16"}},
    {.cells = {"TN175X175", "175", "175", "7", "11", "16"}},
    {.cells = {"TN200X200", "198", "199", "7", "11", "16"}},
    {.cells = {"TN200X200", "200", "200", "8", "13", "16"}},
    {.cells = {"TN225X200", "223", "199", "8", "12", "20"}},
    {.cells = {"TN225X200", "225", "200", "9", "14", "20"}},
    {.cells = {"TN250X200", "248", "199", "9", "14", "20"}},
    {.cells = {"TN250X200", "250", "200", "10", "16", "20"}},
    {.cells = {"TN250X200", "253", "201", "11", "19", "20"}, .uncommon = true},
    {.cells = {"TN300X200", "298", "199", "10", "15", "24"}},
    {.cells = {"TN300X200", "300", "200", "11", "17", "24"}},
    {.cells = {"TN300X200", "303", "201", "12", "20", "24"}, .uncommon = true},
}};

constexpr std::array<std::string_view, 6> kSplitTeeHeads{"型号", "h", "B", "t1", "t2", "r"};
// TW and TM up to TM225X300 on the left, the rest on the right: no designation is cut in two.
constexpr std::array<std::size_t, 2> kSplitTeeGroups{26, 27};
constexpr std::array<PrintedBlock, 1> kSplitTeeBlocks{{{.heads = kSplitTeeHeads,
                                                        .rows = kSplitTeeRows,
                                                        .groupRows = kSplitTeeGroups,
                                                        .mergeRepeatedFirst = true}}};

constexpr std::uint32_t kGreyGround = 0xd4d0c8;
constexpr std::uint32_t kPaperGround = 0xffffff;

constexpr std::array<PrintedTable, 5> kPrintedTables{{
    {.id = "rect_tube_chart",
     .title = "矩形管通用规格表",
     .unitLine = kUnitMm,
     .ground = kGreyGround,
     .blocks = kRectTubeBlocks},
    {.id = "round_tube_page1",
     .title = "圆钢管通用规格表（一）",
     .unitLine = kUnitMm,
     .notes = kRoundTubeNotes,
     .ground = kPaperGround,
     .blocks = kRoundTubePage1Blocks},
    {.id = "round_tube_page2",
     .title = "圆钢管通用规格表（二）",
     .unitLine = kUnitMm,
     .notes = kRoundTubeNotes,
     .ground = kPaperGround,
     .blocks = kRoundTubePage2Blocks},
    {.id = "round_tube_page3",
     .title = "圆钢管通用规格表（三）",
     .unitLine = kUnitMm,
     .notes = kRoundTubeNotes,
     .ground = kPaperGround,
     .blocks = kRoundTubePage3Blocks},
    {.id = "split_tee_table",
     .title = "部分T型钢规格表",
     .unitLine = kUnitMm,
     .ground = kPaperGround,
     .blocks = kSplitTeeBlocks},
}};

}  // namespace

const PrintedTable* FindPrintedTable(std::string_view id) {
  const auto* found = std::find_if(kPrintedTables.begin(), kPrintedTables.end(),
                                   [id](const PrintedTable& table) { return table.id == id; });
  return found == kPrintedTables.end() ? nullptr : found;
}

}  // namespace data
