#include "forms/ibeam_page.h"

#include "data/ibeam_tables.h"
#include "forms/control_declarations.h"
#include "forms/list_pair.h"

namespace forms {

using model::Control;
using model::Kind;

namespace {

// The sketch at the top left with the two lists under it; on the right the section
// properties (three rows of two) above the mass group. The sketch box keeps the drawing's
// 200 × 112 proportions at nine tenths of its size, so the right column has room.
struct IBeamPage : PageControls {
  using PageControls::PageControls;

  Control& 热工 = Add(
      {.name = "热工", .kind = Kind::PictureBox, .geometry = {2, 2, 180, 101}, .image = "i_beam"});
  Control& 普工 = Add({.name = "普工",
                       .kind = Kind::RadioButton,
                       .geometry = {4, 105, 86, 18},
                       .caption = "普通工字钢",
                       .checked = true});
  Control& 轻工 = Add({.name = "轻工",
                       .kind = Kind::RadioButton,
                       .geometry = {96, 105, 86, 18},
                       .caption = "轻型工字钢"});
  Control& 普工表 = Add({.name = "普工表", .kind = Kind::ListBox, .geometry = {2, 124, 88, 108}});
  Control& 轻工表 = Add(
      {.name = "轻工表", .kind = Kind::ListBox, .geometry = {94, 124, 88, 108}, .enabled = false});

  Control& 分组框6 = Add({.name = "分组框6",
                          .kind = Kind::GroupBox,
                          .geometry = {186, 2, 300, 106},
                          .caption = "截面属性："});
  Control& 单位I标签 = Add(Label("单位I标签", {194, 20, 68, 16}, "单位：(mm)"));
  Control& 高度I标签 = Add(Label("高度I标签", {192, 39, 58, 16}, "高度 (h)："));
  Control& 高度I = Add(ResultField("高度I", {250, 36, 76, 21}));
  Control& 宽度I标签 = Add(Label("宽度I标签", {336, 39, 58, 16}, "宽度 (b)："));
  Control& 宽度I = Add(ResultField("宽度I", {394, 36, 76, 21}));
  Control& 腹板I标签 = Add(Label("腹板I标签", {192, 63, 58, 16}, "腹板(tw)："));
  Control& 腹板I = Add(ResultField("腹板I", {250, 60, 76, 21}));
  Control& 翼缘I标签 = Add(Label("翼缘I标签", {336, 63, 58, 16}, "翼缘 (t)："));
  Control& 翼缘I = Add(ResultField("翼缘I", {394, 60, 76, 21}));
  Control& 圆角I标签 = Add(Label("圆角I标签", {192, 87, 58, 16}, "圆角 (r)："));
  Control& 圆角I = Add(ResultField("圆角I", {250, 84, 76, 21}));
  Control& 圆角I1标签 = Add(Label("圆角I1标签", {336, 87, 58, 16}, "圆角(r1)："));
  Control& 圆角I1 = Add(ResultField("圆角I1", {394, 84, 76, 21}));

  Control& 分组框7 = Add({.name = "分组框7",
                          .kind = Kind::GroupBox,
                          .geometry = {186, 112, 300, 120},
                          .caption = "重量计算："});
  Control& 横截面积I标签 = Add(Label("横截面积I标签", {192, 135, 60, 16}, "横截面积："));
  Control& 横截面积I = Add(ResultField("横截面积I", {252, 132, 54, 21}));
  Control& 横截面积I单位 = Add(Label("横截面积I单位", {308, 135, 22, 16}, "c㎡"));
  Control& 每米单重I标签 = Add(Label("每米单重I标签", {334, 135, 60, 16}, "每米单重："));
  Control& 每米单重I = Add(ResultField("每米单重I", {394, 132, 54, 21}));
  Control& 每米单重I单位 = Add(Label("每米单重I单位", {450, 135, 30, 16}, "Kg/m"));
  Control& 计算长度I标签 = Add(Label("计算长度I标签", {192, 167, 60, 16}, "计算长度："));
  Control& 计算长度I = Add(LengthField("计算长度I", {252, 164, 96, 21}));
  Control& 计算长度I单位 = Add(Label("计算长度I单位", {352, 167, 16, 16}, "m"));
  Control& 重量总计I标签 = Add(Label("重量总计I标签", {192, 199, 60, 16}, "重量总计："));
  Control& 重量总计I = Add(TabStopTotalField("重量总计I", {252, 196, 96, 21}));
  Control& 重量总计I单位 = Add(Label("重量总计I单位", {352, 199, 20, 16}, "Kg"));
};

}  // namespace

// The radio buttons switch between the standard and the light I-beams, and a designation chosen
// in either list fills the page: the list pair's switch and choice.
void BuildIBeamPage(PageContext& context) {
  IBeamPage& page = DeclarePage<IBeamPage>(context);
  const std::vector<Control*> rowFields{&page.高度I,     &page.宽度I,    &page.腹板I,
                                        &page.翼缘I,     &page.圆角I,    &page.圆角I1,
                                        &page.横截面积I, &page.每米单重I};
  BuildListPair(
      {.first = {page.普工, page.普工表, data::ViewRows(data::IBeamStandardTable), rowFields},
       .second = {page.轻工, page.轻工表, data::ViewRows(data::IBeamLightTable), rowFields},
       .rowFields = rowFields,
       .massPerMetre = page.每米单重I,
       .length = page.计算长度I,
       .total = page.重量总计I});
}

}  // namespace forms
