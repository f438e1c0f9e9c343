#include "forms/channel_page.h"

#include "data/channel_tables.h"
#include "forms/control_declarations.h"
#include "forms/list_pair.h"

namespace forms {

using model::Control;
using model::Kind;

namespace {

// The sketch at the top left with the two lists under it; on the right the section
// properties in three columns (h and b, tw and t, then r, r1 and Zo) above the mass group.
// The sketch box keeps the drawing's 200 × 112 proportions at nine tenths of its size, so that
// the three columns fit.
struct ChannelPage : PageControls {
  using PageControls::PageControls;

  Control& 热槽 = Add(
      {.name = "热槽", .kind = Kind::PictureBox, .geometry = {2, 2, 180, 101}, .image = "channel"});
  Control& 普槽 = Add({.name = "普槽",
                       .kind = Kind::RadioButton,
                       .geometry = {4, 105, 86, 18},
                       .caption = "普通槽钢",
                       .checked = true});
  Control& 轻槽 = Add({.name = "轻槽",
                       .kind = Kind::RadioButton,
                       .geometry = {96, 105, 86, 18},
                       .caption = "轻型槽钢"});
  Control& 普槽表 = Add({.name = "普槽表", .kind = Kind::ListBox, .geometry = {2, 124, 88, 108}});
  Control& 轻槽表 = Add(
      {.name = "轻槽表", .kind = Kind::ListBox, .geometry = {94, 124, 88, 108}, .enabled = false});

  Control& 分组框8 = Add({.name = "分组框8",
                          .kind = Kind::GroupBox,
                          .geometry = {186, 2, 300, 106},
                          .caption = "截面属性："});
  Control& 单位C标签 = Add(Label("单位C标签", {194, 20, 68, 16}, "单位：(mm)"));
  Control& 高度C标签 = Add(Label("高度C标签", {190, 39, 58, 16}, "高度 (h)："));
  Control& 高度C = Add(ResultField("高度C", {248, 36, 36, 21}));
  Control& 宽度C标签 = Add(Label("宽度C标签", {288, 39, 56, 16}, "宽度(b)："));
  Control& 宽度C = Add(ResultField("宽度C", {344, 36, 36, 21}));
  Control& 腹板C标签 = Add(Label("腹板C标签", {190, 63, 58, 16}, "腹板(tw)："));
  Control& 腹板C = Add(ResultField("腹板C", {248, 60, 36, 21}));
  Control& 翼缘C标签 = Add(Label("翼缘C标签", {288, 63, 56, 16}, "翼缘(t)："));
  Control& 翼缘C = Add(ResultField("翼缘C", {344, 60, 36, 21}));
  Control& 圆角C标签 = Add(Label("圆角C标签", {190, 87, 58, 16}, "圆角(r)："));
  Control& 圆角C = Add(ResultField("圆角C", {248, 84, 36, 21}));
  Control& 圆角C1标签 = Add(Label("圆角C1标签", {288, 87, 56, 16}, "圆角(r1)："));
  Control& 圆角C1 = Add(ResultField("圆角C1", {344, 84, 36, 21}));
  Control& 重心C标签 = Add(Label("重心C标签", {384, 87, 62, 16}, "重心矩Zo："));
  Control& 重心C = Add(ResultField("重心C", {446, 84, 36, 21}));

  Control& 分组框9 = Add({.name = "分组框9",
                          .kind = Kind::GroupBox,
                          .geometry = {186, 112, 300, 120},
                          .caption = "重量计算："});
  Control& 横截面积C标签 = Add(Label("横截面积C标签", {192, 135, 60, 16}, "横截面积："));
  Control& 横截面积C = Add(ResultField("横截面积C", {252, 132, 54, 21}));
  Control& 横截面积C单位 = Add(Label("横截面积C单位", {308, 135, 22, 16}, "c㎡"));
  Control& 每米单重C标签 = Add(Label("每米单重C标签", {334, 135, 60, 16}, "每米单重："));
  Control& 每米单重C = Add(ResultField("每米单重C", {394, 132, 54, 21}));
  Control& 每米单重C单位 = Add(Label("每米单重C单位", {450, 135, 30, 16}, "Kg/m"));
  Control& 计算长度C标签 = Add(Label("计算长度C标签", {192, 167, 60, 16}, "计算长度："));
  Control& 计算长度C = Add(LengthField("计算长度C", {252, 164, 96, 21}));
  Control& 计算长度C单位 = Add(Label("计算长度C单位", {352, 167, 16, 16}, "m"));
  Control& 重量总计C标签 = Add(Label("重量总计C标签", {192, 199, 60, 16}, "重量总计："));
  Control& 重量总计C = Add(TabStopTotalField("重量总计C", {252, 196, 96, 21}));
  Control& 重量总计C单位 = Add(Label("重量总计C单位", {352, 199, 20, 16}, "Kg"));
};

}  // namespace

// The radio buttons switch between the standard and the light channels, and a designation
// chosen in either list fills the page: the list pair's switch and choice.
void BuildChannelPage(PageContext& context) {
  ChannelPage& page = DeclarePage<ChannelPage>(context);
  const std::vector<Control*> rowFields{&page.高度C, &page.宽度C,     &page.腹板C,
                                        &page.翼缘C, &page.圆角C,     &page.圆角C1,
                                        &page.重心C, &page.横截面积C, &page.每米单重C};
  BuildListPair(
      {.first = {page.普槽, page.普槽表, data::ViewRows(data::ChannelStandardTable), rowFields},
       .second = {page.轻槽, page.轻槽表, data::ViewRows(data::ChannelLightTable), rowFields},
       .rowFields = rowFields,
       .massPerMetre = page.每米单重C,
       .length = page.计算长度C,
       .total = page.重量总计C});
}

}  // namespace forms
