#include "forms/angle_page.h"

#include "data/angle_tables.h"
#include "forms/control_declarations.h"
#include "forms/list_pair.h"

namespace forms {

using model::Control;
using model::ControlSpec;
using model::Kind;

namespace {

// Top row: the two lists under their radio buttons, the centroid group, then the two sketches
// stacked in one place (one visible at a time). Below: the section properties (r and r1 on one
// line, the area and mass per metre under their labels) beside the mass group.
const ControlSpec kControls[] = {
    {.name = "等角框",
     .kind = Kind::RadioButton,
     .geometry = {4, 2, 98, 18},
     .caption = "等边角钢",
     .checked = true},
    {.name = "不等角框",
     .kind = Kind::RadioButton,
     .geometry = {108, 2, 98, 18},
     .caption = "不等边角钢"},
    {.name = "等角表", .kind = Kind::ListBox, .geometry = {2, 22, 102, 120}},
    {.name = "不等角表", .kind = Kind::ListBox, .geometry = {106, 22, 102, 120}, .enabled = false},

    {.name = "分组框21",
     .kind = Kind::GroupBox,
     .geometry = {212, 2, 114, 140},
     .caption = "重心矩："},
    Label("单位L标签", {220, 20, 68, 16}, "单位：(mm)"),
    Label("Z0标签", {222, 43, 26, 16}, "Zo："),
    ResultField("Z0", {250, 40, 66, 21}),
    Label("ZX标签", {222, 79, 26, 16}, "Zx："),
    {.name = "ZX",
     .kind = Kind::EditBox,
     .geometry = {250, 76, 66, 21},
     .textColor = model::kBlue,
     .readOnly = true,
     .enabled = false},
    Label("ZY标签", {222, 115, 26, 16}, "Zy："),
    {.name = "ZY",
     .kind = Kind::EditBox,
     .geometry = {250, 112, 66, 21},
     .textColor = model::kBlue,
     .readOnly = true,
     .enabled = false},

    {.name = "等角",
     .kind = Kind::PictureBox,
     .geometry = {338, 2, 140, 140},
     .image = "angle_equal"},
    {.name = "不等角",
     .kind = Kind::PictureBox,
     .geometry = {338, 2, 140, 140},
     .visible = false,
     .image = "angle_unequal"},

    {.name = "分组框10",
     .kind = Kind::GroupBox,
     .geometry = {2, 146, 250, 86},
     .caption = "截面属性："},
    Label("圆角L标签", {8, 167, 50, 16}, "圆角(r)："),
    ResultField("圆角L", {58, 164, 40, 21}),
    Label("圆角L1标签", {102, 167, 80, 16}, "mm 圆角(r1)："),
    ResultField("圆角L1", {182, 164, 40, 21}),
    Label("圆角L1单位", {226, 167, 22, 16}, "mm"),
    Label("横截面积L标签", {8, 189, 62, 16}, "横截面积："),
    ResultField("横截面积L", {8, 206, 64, 21}),
    Label("横截面积L单位", {76, 209, 22, 16}, "c㎡"),
    Label("每米单重L标签", {128, 189, 62, 16}, "每米单重："),
    ResultField("每米单重L", {128, 206, 64, 21}),
    Label("每米单重L单位", {196, 209, 30, 16}, "Kg/m"),

    {.name = "分组框11",
     .kind = Kind::GroupBox,
     .geometry = {256, 146, 230, 86},
     .caption = "重量计算："},
    Label("计算长度L标签", {264, 171, 60, 16}, "计算长度："),
    LengthField("计算长度L", {326, 168, 110, 21}),
    Label("计算长度L单位", {440, 171, 16, 16}, "m"),
    Label("重量总计L标签", {264, 203, 60, 16}, "重量总计："),
    {.name = "重量总计L",
     .kind = Kind::EditBox,
     .geometry = {326, 200, 110, 21},
     .textColor = model::kRed,
     .tabStop = true,
     .readOnly = true},
    Label("重量总计L单位", {440, 203, 20, 16}, "Kg"),
};

// The switch's own steps on this page: the chosen kind's sketch, and only that kind's centroid
// fields enabled (Zo for equal legs, Zx and Zy for unequal legs).
struct AngleKindControls {
  Control& equalSketch;
  Control& unequalSketch;
  Control& zo;
  Control& zx;
  Control& zy;

  void Show(ListSide side) const {
    const bool equal = side == ListSide::First;
    equalSketch.SetVisible(equal);
    unequalSketch.SetVisible(!equal);
    zo.SetEnabled(equal);
    zx.SetEnabled(!equal);
    zy.SetEnabled(!equal);
  }
};

}  // namespace

// Clicks of 等角框 and 不等角框 run SwitchAngleList (equal, unequal), item-selected of 等角表 and
// 不等角表 runs SelectAngle: the list pair's switch and choice, with this page's own switch
// steps, and each kind of row filling only its own centroid fields.
void BuildAnglePage(PageContext& context) {
  model::Window& window = context.window;
  for (const ControlSpec& declared : kControls)
    window.Add(declared, context.page);
  const AngleKindControls kind{window.Get("等角"), window.Get("不等角"), window.Get("Z0"),
                               window.Get("ZX"), window.Get("ZY")};
  BuildListPair(
      window, {.first = {.radio = "等角框",
                         .list = "等角表",
                         .table = data::EqualAngleTable,
                         .rowTargets = {"圆角L", "圆角L1", "Z0", "横截面积L", "每米单重L"}},
               .second = {.radio = "不等角框",
                          .list = "不等角表",
                          .table = data::UnequalAngleTable,
                          .rowTargets = {"圆角L", "圆角L1", "ZX", "ZY", "横截面积L", "每米单重L"}},
               .rowFields = {"圆角L", "圆角L1", "Z0", "ZX", "ZY", "横截面积L", "每米单重L"},
               .massPerMetreField = "每米单重L",
               .lengthField = "计算长度L",
               .totalField = "重量总计L",
               .onSwitch = [kind](ListSide side) { kind.Show(side); }});
}

}  // namespace forms
