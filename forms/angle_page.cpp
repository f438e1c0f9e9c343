#include "forms/angle_page.h"

#include "data/angle_tables.h"
#include "forms/control_declarations.h"
#include "forms/list_pair.h"

namespace forms {

using model::Control;
using model::Kind;

namespace {

// Top row: the two lists under their radio buttons, the centroid group, then the two sketches
// stacked in one place (one visible at a time). Below: the section properties (r and r1 on one
// line, the area and mass per metre under their labels) beside the mass group.
struct AnglePage : PageControls {
  using PageControls::PageControls;

  Control& 等角框 = Add({.name = "等角框",
                         .kind = Kind::RadioButton,
                         .geometry = {4, 2, 98, 18},
                         .caption = "等边角钢",
                         .checked = true});
  Control& 不等角框 = Add({.name = "不等角框",
                           .kind = Kind::RadioButton,
                           .geometry = {108, 2, 98, 18},
                           .caption = "不等边角钢"});
  Control& 等角表 = Add({.name = "等角表", .kind = Kind::ListBox, .geometry = {2, 22, 102, 120}});
  Control& 不等角表 = Add({.name = "不等角表",
                           .kind = Kind::ListBox,
                           .geometry = {106, 22, 102, 120},
                           .enabled = false});

  Control& 分组框21 = Add({.name = "分组框21",
                           .kind = Kind::GroupBox,
                           .geometry = {212, 2, 114, 140},
                           .caption = "重心矩："});
  Control& 单位L标签 = Add(Label("单位L标签", {220, 20, 68, 16}, "单位：(mm)"));
  Control& Z0标签 = Add(Label("Z0标签", {222, 43, 26, 16}, "Zo："));
  Control& Z0 = Add(ResultField("Z0", {250, 40, 66, 21}));
  Control& ZX标签 = Add(Label("ZX标签", {222, 79, 26, 16}, "Zx："));
  Control& ZX = Add({.name = "ZX",
                     .kind = Kind::EditBox,
                     .geometry = {250, 76, 66, 21},
                     .textColor = model::kBlue,
                     .readOnly = true,
                     .enabled = false});
  Control& ZY标签 = Add(Label("ZY标签", {222, 115, 26, 16}, "Zy："));
  Control& ZY = Add({.name = "ZY",
                     .kind = Kind::EditBox,
                     .geometry = {250, 112, 66, 21},
                     .textColor = model::kBlue,
                     .readOnly = true,
                     .enabled = false});

  Control& 等角 = Add({.name = "等角",
                       .kind = Kind::PictureBox,
                       .geometry = {338, 2, 140, 140},
                       .image = "angle_equal"});
  Control& 不等角 = Add({.name = "不等角",
                         .kind = Kind::PictureBox,
                         .geometry = {338, 2, 140, 140},
                         .visible = false,
                         .image = "angle_unequal"});

  Control& 分组框10 = Add({.name = "分组框10",
                           .kind = Kind::GroupBox,
                           .geometry = {2, 146, 250, 86},
                           .caption = "截面属性："});
  Control& 圆角L标签 = Add(Label("圆角L标签", {8, 167, 50, 16}, "圆角(r)："));
  Control& 圆角L = Add(ResultField("圆角L", {58, 164, 40, 21}));
  Control& 圆角L1标签 = Add(Label("圆角L1标签", {102, 167, 80, 16}, "mm 圆角(r1)："));
  Control& 圆角L1 = Add(ResultField("圆角L1", {182, 164, 40, 21}));
  Control& 圆角L1单位 = Add(Label("圆角L1单位", {226, 167, 22, 16}, "mm"));
  Control& 横截面积L标签 = Add(Label("横截面积L标签", {8, 189, 62, 16}, "横截面积："));
  Control& 横截面积L = Add(ResultField("横截面积L", {8, 206, 64, 21}));
  Control& 横截面积L单位 = Add(Label("横截面积L单位", {76, 209, 22, 16}, "c㎡"));
  Control& 每米单重L标签 = Add(Label("每米单重L标签", {128, 189, 62, 16}, "每米单重："));
  Control& 每米单重L = Add(ResultField("每米单重L", {128, 206, 64, 21}));
  Control& 每米单重L单位 = Add(Label("每米单重L单位", {196, 209, 30, 16}, "Kg/m"));

  Control& 分组框11 = Add({.name = "分组框11",
                           .kind = Kind::GroupBox,
                           .geometry = {256, 146, 230, 86},
                           .caption = "重量计算："});
  Control& 计算长度L标签 = Add(Label("计算长度L标签", {264, 171, 60, 16}, "计算长度："));
  Control& 计算长度L = Add(LengthField("计算长度L", {326, 168, 110, 21}));
  Control& 计算长度L单位 = Add(Label("计算长度L单位", {440, 171, 16, 16}, "m"));
  Control& 重量总计L标签 = Add(Label("重量总计L标签", {264, 203, 60, 16}, "重量总计："));
  Control& 重量总计L = Add(TabStopTotalField("重量总计L", {326, 200, 110, 21}));
  Control& 重量总计L单位 = Add(Label("重量总计L单位", {440, 203, 20, 16}, "Kg"));
};

// The switch's own steps on this page: the chosen kind's sketch, and only that kind's centroid
// fields enabled (Zo for equal legs, Zx and Zy for unequal legs).
void ShowAngleKind(AnglePage& page, ListSide side) {
  const bool equal = side == ListSide::First;
  page.等角.SetVisible(equal);
  page.不等角.SetVisible(!equal);
  page.Z0.SetEnabled(equal);
  page.ZX.SetEnabled(!equal);
  page.ZY.SetEnabled(!equal);
}

}  // namespace

// The radio buttons switch between the equal and the unequal angles, and a designation chosen
// in either list fills the page: the list pair's switch and choice, with this page's own switch
// steps, and each kind of row filling only its own centroid fields.
void BuildAnglePage(PageContext& context) {
  AnglePage& page = DeclarePage<AnglePage>(context);
  BuildListPair({.first = {page.等角框,
                           page.等角表,
                           data::ViewRows(data::EqualAngleTable),
                           {&page.圆角L, &page.圆角L1, &page.Z0, &page.横截面积L, &page.每米单重L}},
                 .second = {page.不等角框,
                            page.不等角表,
                            data::ViewRows(data::UnequalAngleTable),
                            {&page.圆角L, &page.圆角L1, &page.ZX, &page.ZY, &page.横截面积L,
                             &page.每米单重L}},
                 .rowFields = {&page.圆角L, &page.圆角L1, &page.Z0, &page.ZX, &page.ZY,
                               &page.横截面积L, &page.每米单重L},
                 .massPerMetre = page.每米单重L,
                 .length = page.计算长度L,
                 .total = page.重量总计L,
                 .onSwitch = [&page](ListSide side) { ShowAngleKind(page, side); }});
}

}  // namespace forms
