#include "forms/rect_tube_page.h"

#include <vector>

#include "calc/rect_tube.h"
#include "core/number.h"
#include "data/rail_table.h"
#include "forms/control_declarations.h"
#include "forms/main_window.h"
#include "forms/shared_handlers.h"
#include "forms/table_list.h"

namespace forms {

using model::Control;
using model::Event;
using model::Kind;

namespace {

// Left the tube: its sketch with the sizes in a column beside it, the results below. Right the
// rails: outline and list side by side, the height, mass per metre and length, and the total.
struct RectTubePage : PageControls {
  using PageControls::PageControls;

  Control& 分组框14 = Add({.name = "分组框14",
                           .kind = Kind::GroupBox,
                           .geometry = {2, 2, 244, 228},
                           .caption = "矩形钢管："});
  Control& 矩管 = Add({.name = "矩管",
                       .kind = Kind::PictureBox,
                       .geometry = {8, 18, 128, 108},
                       .image = "rect_tube"});
  // Over the sketch's free corner: a double-click on the sketch opens the size chart.
  Control& 标签138 = Add(Label("标签138", {10, 20, 28, 32}, "双击\r\n查看"));
  Control& 标签108 = Add(Label("标签108", {142, 17, 60, 16}, "高度b1："));
  Control& 矩形高 = Add(InputField("矩形高", {142, 33, 94, 21}, 4));
  Control& 标签109 = Add(Label("标签109", {142, 56, 60, 16}, "宽度b2："));
  Control& 矩形宽 = Add(InputField("矩形宽", {142, 72, 94, 21}, 4));
  Control& 标签110 = Add(Label("标签110", {142, 95, 60, 16}, "厚度t："));
  Control& 矩形厚 = Add(InputField("矩形厚", {142, 111, 94, 21}, 3));
  Control& 标签111 = Add(Label("标签111", {8, 139, 60, 16}, "横截面积："));
  Control& 矩形面积 = Add(ResultField("矩形面积", {68, 136, 110, 21}));
  Control& 标签112 = Add(Label("标签112", {182, 139, 24, 16}, "c㎡"));
  Control& 标签117 = Add(Label("标签117", {8, 162, 60, 16}, "每米单重："));
  Control& 矩形单重 = Add(ResultField("矩形单重", {68, 159, 110, 21}));
  Control& 标签118 = Add(Label("标签118", {182, 162, 20, 16}, "Kg"));
  Control& 标签113 = Add(Label("标签113", {8, 185, 60, 16}, "计算长度："));
  Control& 矩形长度 = Add(LengthField("矩形长度", {68, 182, 110, 21}));
  Control& 标签114 = Add(Label("标签114", {182, 185, 16, 16}, "m"));
  Control& 标签115 = Add(Label("标签115", {8, 208, 60, 16}, "重量总计："));
  Control& 矩形重量 = Add(ResultField("矩形重量", {68, 205, 110, 21}, model::kRed));
  Control& 标签116 = Add(Label("标签116", {182, 208, 20, 16}, "Kg"));

  Control& 分组框15 = Add({.name = "分组框15",
                           .kind = Kind::GroupBox,
                           .geometry = {250, 2, 238, 228},
                           .caption = "钢轨："});
  Control& 钢轨 = Add(
      {.name = "钢轨", .kind = Kind::PictureBox, .geometry = {258, 20, 84, 84}, .image = "rail"});
  Control& 轨道表 = Add({.name = "轨道表", .kind = Kind::ListBox, .geometry = {348, 18, 132, 104}});
  Control& 标签106 = Add(Label("标签106", {258, 133, 60, 16}, "钢轨高度："));
  // Editable, yet nothing reads it: a typed text stays until the next rail is chosen.
  Control& 钢轨高度 = Add({.name = "钢轨高度",
                           .kind = Kind::EditBox,
                           .geometry = {318, 130, 80, 21},
                           .textColor = model::kBlue});
  Control& 标签107 = Add(Label("标签107", {402, 133, 24, 16}, "mm"));
  Control& 标签119 = Add(Label("标签119", {258, 157, 60, 16}, "每米单重："));
  Control& 轨道单重 = Add(ResultField("轨道单重", {258, 174, 90, 21}));
  Control& 标签120 = Add(Label("标签120", {350, 177, 20, 16}, "Kg"));
  Control& 标签121 = Add(Label("标签121", {374, 157, 60, 16}, "计算长度："));
  Control& 轨道长度 = Add(LengthField("轨道长度", {374, 174, 90, 21}));
  Control& 标签122 = Add(Label("标签122", {466, 177, 14, 16}, "m"));
  Control& 标签123 = Add(Label("标签123", {258, 208, 60, 16}, "重量总计："));
  Control& 轨道重量 = Add(ResultField("轨道重量", {318, 205, 110, 21}, model::kRed));
  Control& 标签124 = Add(Label("标签124", {432, 208, 20, 16}, "Kg"));

  calc::RectTubeWorkingValues values{};
  // The rows of 轨道表, as the list shows them.
  const std::vector<data::CatalogueRowView> rails = data::ViewRows(data::RailTable);
};

// Content-changed of 矩形高, 矩形宽 and 矩形厚: the area, whose write runs the rest of the chain.
void UpdateRectTubeArea(RectTubePage& page) {
  using core::TextToNumber;
  const calc::RectTubeArea area =
      calc::ComputeRectTubeArea(TextToNumber(page.矩形高.Text()), TextToNumber(page.矩形宽.Text()),
                                TextToNumber(page.矩形厚.Text()));
  page.values = area.working;
  page.矩形面积.SetText(core::NumberToText(area.areaInCm2));
}

// Item-selected of 轨道表: the rail's mass per metre (its write gives the total for the length
// typed), then its height. Nothing is emptied first: the length stays.
void SelectRail(RectTubePage& page) {
  if (const data::CatalogueRowView* rail = ChosenRow(page.轨道表, page.rails)) {
    page.轨道单重.SetText(rail->values[0]);
    page.钢轨高度.SetText(rail->values[1]);
  }
}

// Double-click of 矩管.
void OpenRectTubeTable(RectTubePage& page) {
  OpenReferenceWindow(page.GetWindow().GetDesktop(), kRectTubeTableWindow);
}

// Click of 按钮1 of the chart.
void CloseRectTubeTable(model::Window& window) {
  CloseReferenceWindow(window);
}

// The size chart fills the window above its exit button.
struct RectTubeTable : DeclaredControls {
  using DeclaredControls::DeclaredControls;

  Control& 图片框1 = Add({.name = "图片框1",
                          .kind = Kind::PictureBox,
                          .geometry = {0, 0, 451, 426},
                          .image = "rect_tube_chart"});
  Control& 按钮1 = Add({.name = "按钮1",
                        .kind = Kind::PushButton,
                        .geometry = {365, 429, 80, 26},
                        .caption = "退出&E",
                        .tabStop = true});
};

}  // namespace

void BuildRectTubePage(PageContext& context) {
  RectTubePage& page = DeclarePage<RectTubePage>(context);
  for (Control* size : {&page.矩形高, &page.矩形宽, &page.矩形厚})
    size->On(Event::ContentChanged, [&page] { UpdateRectTubeArea(page); });
  page.矩形面积.On(Event::ContentChanged, [&page] {
    UpdateMassPerMetreAtDensity(page, &DensityVariables::RectTubeDensity, page.矩形面积,
                                page.矩形单重);
  });
  BindTotalMass(page.矩形单重, page.矩形长度, page.矩形重量, {&page.矩形单重, &page.矩形长度});
  ShowRows(page.轨道表, page.rails);
  page.轨道表.On(Event::ItemSelected, [&page] { SelectRail(page); });
  BindTotalMass(page.轨道单重, page.轨道长度, page.轨道重量, {&page.轨道单重, &page.轨道长度});
  page.矩管.On(Event::DoubleClick, [&page] { OpenRectTubeTable(page); });
  for (Control* field : {&page.矩形高, &page.矩形宽, &page.矩形厚, &page.矩形长度, &page.轨道长度})
    BindSelectAllOnFocus(*field);
}

void BuildRectTubeTableWindow(model::Window& window) {
  RectTubeTable& table = Declare<RectTubeTable>(window);
  table.按钮1.On(Event::Click, [&window] { CloseRectTubeTable(window); });
}

}  // namespace forms
