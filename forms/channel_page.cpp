#include "forms/channel_page.h"

#include "data/channel_tables.h"
#include "forms/control_declarations.h"
#include "forms/list_pair.h"

namespace forms {

using model::ControlSpec;
using model::Kind;

namespace {

// The sketch at the top left with the two lists under it; on the right the section
// properties in three columns (h and b, tw and t, then r, r1 and Zo) above the mass group.
// The sketch box keeps the drawing's 200 × 112 proportions at nine tenths of its size, so that
// the three columns fit.
const ControlSpec kControls[] = {
    {.name = "热槽", .kind = Kind::PictureBox, .geometry = {2, 2, 180, 101}, .image = "channel"},
    {.name = "普槽",
     .kind = Kind::RadioButton,
     .geometry = {4, 105, 86, 18},
     .caption = "普通槽钢",
     .checked = true},
    {.name = "轻槽",
     .kind = Kind::RadioButton,
     .geometry = {96, 105, 86, 18},
     .caption = "轻型槽钢"},
    {.name = "普槽表", .kind = Kind::ListBox, .geometry = {2, 124, 88, 108}},
    {.name = "轻槽表", .kind = Kind::ListBox, .geometry = {94, 124, 88, 108}, .enabled = false},

    {.name = "分组框8",
     .kind = Kind::GroupBox,
     .geometry = {186, 2, 300, 106},
     .caption = "截面属性："},
    Label("单位C标签", {194, 20, 68, 16}, "单位：(mm)"),
    Label("高度C标签", {190, 39, 58, 16}, "高度 (h)："),
    ResultField("高度C", {248, 36, 36, 21}),
    Label("宽度C标签", {288, 39, 56, 16}, "宽度(b)："),
    ResultField("宽度C", {344, 36, 36, 21}),
    Label("腹板C标签", {190, 63, 58, 16}, "腹板(tw)："),
    ResultField("腹板C", {248, 60, 36, 21}),
    Label("翼缘C标签", {288, 63, 56, 16}, "翼缘(t)："),
    ResultField("翼缘C", {344, 60, 36, 21}),
    Label("圆角C标签", {190, 87, 58, 16}, "圆角(r)："),
    ResultField("圆角C", {248, 84, 36, 21}),
    Label("圆角C1标签", {288, 87, 56, 16}, "圆角(r1)："),
    ResultField("圆角C1", {344, 84, 36, 21}),
    Label("重心C标签", {384, 87, 62, 16}, "重心矩Zo："),
    ResultField("重心C", {446, 84, 36, 21}),

    {.name = "分组框9",
     .kind = Kind::GroupBox,
     .geometry = {186, 112, 300, 120},
     .caption = "重量计算："},
    Label("横截面积C标签", {192, 135, 60, 16}, "横截面积："),
    ResultField("横截面积C", {252, 132, 54, 21}),
    Label("横截面积C单位", {308, 135, 22, 16}, "c㎡"),
    Label("每米单重C标签", {334, 135, 60, 16}, "每米单重："),
    ResultField("每米单重C", {394, 132, 54, 21}),
    Label("每米单重C单位", {450, 135, 30, 16}, "Kg/m"),
    Label("计算长度C标签", {192, 167, 60, 16}, "计算长度："),
    LengthField("计算长度C", {252, 164, 96, 21}),
    Label("计算长度C单位", {352, 167, 16, 16}, "m"),
    Label("重量总计C标签", {192, 199, 60, 16}, "重量总计："),
    {.name = "重量总计C",
     .kind = Kind::EditBox,
     .geometry = {252, 196, 96, 21},
     .textColor = model::kRed,
     .tabStop = true,
     .readOnly = true},
    Label("重量总计C单位", {352, 199, 20, 16}, "Kg"),
};

}  // namespace

// Clicks of 普槽 and 轻槽 run SwitchChannelList (standard, light), item-selected of 普槽表 and
// 轻槽表 runs SelectChannel: the list pair's switch and choice on this page's controls.
void BuildChannelPage(PageContext& context) {
  for (const ControlSpec& declared : kControls)
    context.window.Add(declared, context.page);
  BuildListPair(context.window,
                {.first = {.radio = "普槽", .list = "普槽表", .table = data::ChannelStandardTable},
                 .second = {.radio = "轻槽", .list = "轻槽表", .table = data::ChannelLightTable},
                 .rowFields = {"高度C", "宽度C", "腹板C", "翼缘C", "圆角C", "圆角C1", "重心C",
                               "横截面积C", "每米单重C"},
                 .massPerMetreField = "每米单重C",
                 .lengthField = "计算长度C",
                 .totalField = "重量总计C"});
}

}  // namespace forms
