#include "forms/ibeam_page.h"

#include "data/ibeam_tables.h"
#include "forms/control_declarations.h"
#include "forms/list_pair.h"

namespace forms {

using model::ControlSpec;
using model::Kind;

namespace {

// The sketch at the top left with the two lists under it; on the right the section
// properties (three rows of two) above the mass group. The sketch box keeps the drawing's
// 200 × 112 proportions at nine tenths of its size, so the right column has room.
const ControlSpec kControls[] = {
    {.name = "热工", .kind = Kind::PictureBox, .geometry = {2, 2, 180, 101}, .image = "i_beam"},
    {.name = "普工",
     .kind = Kind::RadioButton,
     .geometry = {4, 105, 86, 18},
     .caption = "普通工字钢",
     .checked = true},
    {.name = "轻工",
     .kind = Kind::RadioButton,
     .geometry = {96, 105, 86, 18},
     .caption = "轻型工字钢"},
    {.name = "普工表", .kind = Kind::ListBox, .geometry = {2, 124, 88, 108}},
    {.name = "轻工表", .kind = Kind::ListBox, .geometry = {94, 124, 88, 108}, .enabled = false},

    {.name = "分组框6",
     .kind = Kind::GroupBox,
     .geometry = {186, 2, 300, 106},
     .caption = "截面属性："},
    Label("单位I标签", {194, 20, 68, 16}, "单位：(mm)"),
    Label("高度I标签", {192, 39, 58, 16}, "高度 (h)："),
    ResultField("高度I", {250, 36, 76, 21}),
    Label("宽度I标签", {336, 39, 58, 16}, "宽度 (b)："),
    ResultField("宽度I", {394, 36, 76, 21}),
    Label("腹板I标签", {192, 63, 58, 16}, "腹板(tw)："),
    ResultField("腹板I", {250, 60, 76, 21}),
    Label("翼缘I标签", {336, 63, 58, 16}, "翼缘 (t)："),
    ResultField("翼缘I", {394, 60, 76, 21}),
    Label("圆角I标签", {192, 87, 58, 16}, "圆角 (r)："),
    ResultField("圆角I", {250, 84, 76, 21}),
    Label("圆角I1标签", {336, 87, 58, 16}, "圆角(r1)："),
    ResultField("圆角I1", {394, 84, 76, 21}),

    {.name = "分组框7",
     .kind = Kind::GroupBox,
     .geometry = {186, 112, 300, 120},
     .caption = "重量计算："},
    Label("横截面积I标签", {192, 135, 60, 16}, "横截面积："),
    ResultField("横截面积I", {252, 132, 54, 21}),
    Label("横截面积I单位", {308, 135, 22, 16}, "c㎡"),
    Label("每米单重I标签", {334, 135, 60, 16}, "每米单重："),
    ResultField("每米单重I", {394, 132, 54, 21}),
    Label("每米单重I单位", {450, 135, 30, 16}, "Kg/m"),
    Label("计算长度I标签", {192, 167, 60, 16}, "计算长度："),
    LengthField("计算长度I", {252, 164, 96, 21}),
    Label("计算长度I单位", {352, 167, 16, 16}, "m"),
    Label("重量总计I标签", {192, 199, 60, 16}, "重量总计："),
    {.name = "重量总计I",
     .kind = Kind::EditBox,
     .geometry = {252, 196, 96, 21},
     .textColor = model::kRed,
     .tabStop = true,
     .readOnly = true},
    Label("重量总计I单位", {352, 199, 20, 16}, "Kg"),
};

}  // namespace

// Clicks of 普工 and 轻工 run SwitchIBeamList (standard, light), item-selected of 普工表 and
// 轻工表 runs SelectIBeam: the list pair's switch and choice on this page's controls.
void BuildIBeamPage(PageContext& context) {
  for (const ControlSpec& declared : kControls)
    context.window.Add(declared, context.page);
  BuildListPair(context.window,
                {.first = {.radio = "普工", .list = "普工表", .table = data::IBeamStandardTable},
                 .second = {.radio = "轻工", .list = "轻工表", .table = data::IBeamLightTable},
                 .rowFields = {"高度I", "宽度I", "腹板I", "翼缘I", "圆角I", "圆角I1", "横截面积I",
                               "每米单重I"},
                 .massPerMetreField = "每米单重I",
                 .lengthField = "计算长度I",
                 .totalField = "重量总计I"});
}

}  // namespace forms
