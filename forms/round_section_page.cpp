#include "forms/round_section_page.h"

#include <array>

#include "calc/round_section.h"
#include "core/number.h"
#include "forms/control_declarations.h"
#include "forms/main_window.h"
#include "forms/shared_handlers.h"

namespace forms {

using model::Control;
using model::Event;
using model::Kind;

namespace {

// Three group boxes side by side. Bar and tube put the sketch on top and run their fields down
// beneath it (sizes, area, kg/m, length, total); the T group sets its five sizes in a column to
// the right of its sketch.
struct RoundSectionPage : PageControls {
  using PageControls::PageControls;

  Control& 分组框16 = Add({.name = "分组框16",
                           .kind = Kind::GroupBox,
                           .geometry = {2, 2, 136, 228},
                           .caption = "圆钢："});
  Control& 圆钢图 = Add({.name = "圆钢图",
                         .kind = Kind::PictureBox,
                         .geometry = {8, 18, 124, 90},
                         .image = "round_bar"});
  Control& 钢D标签 = Add(Label("钢D标签", {8, 115, 48, 16}, "直径 D："));
  Control& 钢D = Add(InputField("钢D", {56, 112, 50, 21}, 4));
  Control& 钢D单位 = Add(Label("钢D单位", {108, 115, 24, 16}, "mm"));
  Control& 钢面积标签 = Add(Label("钢面积标签", {8, 138, 48, 16}, "截面积："));
  Control& 钢面积 = Add(ResultField("钢面积", {56, 135, 50, 21}));
  Control& 钢面积单位 = Add(Label("钢面积单位", {108, 138, 24, 16}, "c㎡"));
  Control& 钢单重标签 = Add(Label("钢单重标签", {8, 161, 48, 16}, "每米重："));
  Control& 钢单重 = Add(ResultField("钢单重", {56, 158, 50, 21}));
  Control& 钢单重单位 = Add(Label("钢单重单位", {108, 161, 24, 16}, "Kg"));
  Control& 钢长度标签 = Add(Label("钢长度标签", {8, 184, 48, 16}, "长度："));
  Control& 钢长度 = Add(LengthField("钢长度", {56, 181, 50, 21}));
  Control& 钢长度单位 = Add(Label("钢长度单位", {108, 184, 24, 16}, "m"));
  Control& 钢重量标签 = Add(Label("钢重量标签", {8, 207, 48, 16}, "重量："));
  Control& 钢重量 = Add(ResultField("钢重量", {56, 204, 50, 21}, model::kRed));
  Control& 钢重量单位 = Add(Label("钢重量单位", {108, 207, 24, 16}, "Kg"));

  Control& 分组框17 = Add({.name = "分组框17",
                           .kind = Kind::GroupBox,
                           .geometry = {142, 2, 136, 228},
                           .caption = "圆管："});
  Control& 圆管图 = Add({.name = "圆管图",
                         .kind = Kind::PictureBox,
                         .geometry = {148, 18, 124, 90},
                         .image = "round_tube"});
  Control& 圆管图标签 = Add(Label("圆管图标签", {150, 90, 56, 16}, "双击查看"));
  Control& 圆管D标签 = Add(Label("圆管D标签", {148, 115, 20, 16}, "D："));
  Control& 圆管D = Add(InputField("圆管D", {168, 112, 40, 21}, 4));
  Control& 圆管t标签 = Add(Label("圆管t标签", {212, 115, 26, 16}, "*t："));
  Control& 圆管t = Add(InputField("圆管t", {238, 112, 34, 21}, 3));
  Control& 圆管面积标签 = Add(Label("圆管面积标签", {148, 138, 48, 16}, "截面积："));
  Control& 圆管面积 = Add(ResultField("圆管面积", {196, 135, 50, 21}));
  Control& 圆管面积单位 = Add(Label("圆管面积单位", {248, 138, 24, 16}, "c㎡"));
  Control& 圆管单重标签 = Add(Label("圆管单重标签", {148, 161, 48, 16}, "每米重："));
  Control& 圆管单重 = Add(ResultField("圆管单重", {196, 158, 50, 21}));
  Control& 圆管单重单位 = Add(Label("圆管单重单位", {248, 161, 24, 16}, "Kg"));
  Control& 圆管长度标签 = Add(Label("圆管长度标签", {148, 184, 48, 16}, "长度："));
  Control& 圆管长度 = Add(LengthField("圆管长度", {196, 181, 50, 21}));
  Control& 圆管长度单位 = Add(Label("圆管长度单位", {248, 184, 24, 16}, "m"));
  Control& 圆管重量标签 = Add(Label("圆管重量标签", {148, 207, 48, 16}, "重量："));
  Control& 圆管重量 = Add(ResultField("圆管重量", {196, 204, 50, 21}, model::kRed));
  Control& 圆管重量单位 = Add(Label("圆管重量单位", {248, 207, 24, 16}, "Kg"));

  Control& 分组框18 = Add({.name = "分组框18",
                           .kind = Kind::GroupBox,
                           .geometry = {282, 2, 206, 228},
                           .caption = "T型钢："});
  Control& T型钢图 = Add({.name = "T型钢图",
                          .kind = Kind::PictureBox,
                          .geometry = {288, 18, 96, 116},
                          .image = "t_section"});
  Control& T型钢图标签 = Add(Label("T型钢图标签", {290, 118, 56, 16}, "双击查看"));
  Control& T高标签 = Add(Label("T高标签", {392, 21, 50, 16}, "高度h："));
  Control& T高 = Add(InputField("T高", {442, 18, 40, 21}, 4));
  Control& T宽标签 = Add(Label("T宽标签", {392, 44, 50, 16}, "宽度b："));
  Control& T宽 = Add(InputField("T宽", {442, 41, 40, 21}, 4));
  Control& T腹板标签 = Add(Label("T腹板标签", {392, 67, 50, 16}, "腹板tw："));
  Control& T腹板 = Add(InputField("T腹板", {442, 64, 40, 21}, 3));
  Control& T翼板标签 = Add(Label("T翼板标签", {392, 90, 50, 16}, "翼板t："));
  Control& T翼板 = Add(InputField("T翼板", {442, 87, 40, 21}, 3));
  Control& T圆角标签 = Add(Label("T圆角标签", {392, 113, 50, 16}, "圆角r："));
  Control& T圆角 = Add(InputField("T圆角", {442, 110, 40, 21}, 4));
  Control& T面积标签 = Add(Label("T面积标签", {288, 139, 50, 16}, "截面积："));
  Control& T面积 = Add(ResultField("T面积", {338, 136, 100, 21}));
  Control& T面积单位 = Add(Label("T面积单位", {440, 139, 24, 16}, "c㎡"));
  Control& T单重标签 = Add(Label("T单重标签", {288, 162, 50, 16}, "每米重："));
  Control& T单重 = Add(ResultField("T单重", {338, 159, 100, 21}));
  Control& T单重单位 = Add(Label("T单重单位", {440, 162, 24, 16}, "Kg"));
  Control& T长度标签 = Add(Label("T长度标签", {288, 185, 50, 16}, "长  度："));
  Control& T长度 = Add(LengthField("T长度", {338, 182, 100, 21}));
  Control& T长度单位 = Add(Label("T长度单位", {440, 185, 24, 16}, "m"));
  Control& T重量标签 = Add(Label("T重量标签", {288, 208, 50, 16}, "重  量："));
  Control& T重量 = Add(ResultField("T重量", {338, 205, 100, 21}, model::kRed));
  Control& T重量单位 = Add(Label("T重量单位", {440, 208, 24, 16}, "Kg"));

  calc::RoundTubeWorkingValues roundTube{};
  calc::TSectionWorkingValues tSection{};
};

// Content-changed of 钢D: the area, then the mass per metre from the area as shown. The area
// fields carry no handler of their own, so this operation takes the chain's next step itself.
void UpdateRoundBarArea(RoundSectionPage& page) {
  page.钢面积.SetText(core::NumberToText(calc::RoundBarArea(core::TextToNumber(page.钢D.Text()))));
  UpdateMassPerMetreAtDensity(page, &DensityVariables::RoundBarDensity, page.钢面积, page.钢单重);
}

// Content-changed of 圆管D and 圆管t.
void UpdateRoundTubeArea(RoundSectionPage& page) {
  using core::TextToNumber;
  page.roundTube =
      calc::ComputeRoundTube(TextToNumber(page.圆管D.Text()), TextToNumber(page.圆管t.Text()));
  page.圆管面积.SetText(core::NumberToText(calc::RoundTubeArea(page.roundTube)));
  UpdateMassPerMetreAtDensity(page, &DensityVariables::RoundTubeDensity, page.圆管面积,
                              page.圆管单重);
}

// Content-changed of the five T-section sizes: the area, whose write runs the rest of the chain.
void UpdateTSectionArea(RoundSectionPage& page) {
  using core::TextToNumber;
  page.tSection = calc::ComputeTSection({.h = TextToNumber(page.T高.Text()),
                                         .b = TextToNumber(page.T宽.Text()),
                                         .tw = TextToNumber(page.T腹板.Text()),
                                         .t = TextToNumber(page.T翼板.Text()),
                                         .r = TextToNumber(page.T圆角.Text())});
  page.T面积.SetText(core::NumberToText(calc::TSectionArea(page.tSection)));
}

// The round tube table: one picture a page, stacked in one place, over the delivery lengths and
// the page buttons.
struct RoundTubeTable : DeclaredControls {
  using DeclaredControls::DeclaredControls;

  Control& 图片框1 = Add({.name = "图片框1",
                          .kind = Kind::PictureBox,
                          .geometry = {0, 0, 450, 450},
                          .image = "round_tube_page1"});
  Control& 图片框2 = Add({.name = "图片框2",
                          .kind = Kind::PictureBox,
                          .geometry = {0, 0, 450, 450},
                          .visible = false,
                          .image = "round_tube_page2"});
  Control& 图片框3 = Add({.name = "图片框3",
                          .kind = Kind::PictureBox,
                          .geometry = {0, 0, 450, 450},
                          .visible = false,
                          .image = "round_tube_page3"});
  // Three lines on the lengths in which tubes are commonly supplied.
  Control& 标签1 = Add({.name = "标签1",
                        .kind = Kind::Label,
                        .geometry = {4, 451, 236, 40},
                        .caption = "通常长度：热轧管3-12.5m；\r\n"
                                   "          焊接管：30mm≤D≤70mm时为3-10m；\r\n"
                                   "                  D>70mm时为4-10m。",
                        .fontPointSize = 8});
  Control& 按钮1 = Add(PageButton("按钮1", 242, "第1页"));
  Control& 按钮2 = Add(PageButton("按钮2", 292, "第2页"));
  Control& 按钮3 = Add(PageButton("按钮3", 342, "第3页"));
  Control& 按钮4 = Add({.name = "按钮4",
                        .kind = Kind::PushButton,
                        .geometry = {394, 458, 54, 26},
                        .caption = "退出&E",
                        .tabStop = true});

 private:
  static model::ControlSpec PageButton(std::string_view name, int x, std::string_view caption) {
    return {.name = name,
            .kind = Kind::PushButton,
            .geometry = {x, 458, 48, 26},
            .caption = caption,
            .tabStop = true};
  }
};

// Click of 按钮1, 按钮2 or 按钮3: the picture of that page shown, the other two hidden, written
// in picture order.
void ShowRoundTubeTablePage(RoundTubeTable& table, int page) {
  table.图片框1.SetVisible(page == 1);
  table.图片框2.SetVisible(page == 2);
  table.图片框3.SetVisible(page == 3);
}

struct TSectionTable : DeclaredControls {
  using DeclaredControls::DeclaredControls;

  Control& 图片框1 = Add({.name = "图片框1",
                          .kind = Kind::PictureBox,
                          .geometry = {0, 0, 450, 450},
                          .image = "split_tee_table"});
  Control& 标签1 = Add(Label("标签1", {4, 457, 220, 16}, "注：“#”为非常用规格。"));
  Control& 按钮1 = Add({.name = "按钮1",
                        .kind = Kind::PushButton,
                        .geometry = {370, 452, 76, 26},
                        .caption = "退出&E",
                        .tabStop = true});
};

// Double-click of 圆管图 and of T型钢图.
void OpenRoundTubeTable(RoundSectionPage& page) {
  OpenReferenceWindow(page.GetWindow().GetDesktop(), kRoundTubeTableWindow);
}

void OpenTSectionTable(RoundSectionPage& page) {
  OpenReferenceWindow(page.GetWindow().GetDesktop(), kTSectionTableWindow);
}

// The exit buttons: the page shown is not kept, the next opening shows page one.
void CloseRoundTubeTable(model::Window& window) {
  CloseReferenceWindow(window);
}

void CloseTSectionTable(model::Window& window) {
  CloseReferenceWindow(window);
}

}  // namespace

void BuildRoundSectionPage(PageContext& context) {
  RoundSectionPage& page = DeclarePage<RoundSectionPage>(context);
  page.钢D.On(Event::ContentChanged, [&page] { UpdateRoundBarArea(page); });
  BindTotalMass(page.钢单重, page.钢长度, page.钢重量, {&page.钢单重, &page.钢长度});
  for (Control* size : {&page.圆管D, &page.圆管t})
    size->On(Event::ContentChanged, [&page] { UpdateRoundTubeArea(page); });
  BindTotalMass(page.圆管单重, page.圆管长度, page.圆管重量, {&page.圆管单重, &page.圆管长度});
  for (Control* size : {&page.T高, &page.T宽, &page.T腹板, &page.T翼板, &page.T圆角})
    size->On(Event::ContentChanged, [&page] { UpdateTSectionArea(page); });
  page.T面积.On(Event::ContentChanged,
                [&page] { UpdateSteelMassPerMetre(page.T面积, page.T单重); });
  BindTotalMass(page.T单重, page.T长度, page.T重量, {&page.T单重, &page.T长度});
  page.圆管图.On(Event::DoubleClick, [&page] { OpenRoundTubeTable(page); });
  page.T型钢图.On(Event::DoubleClick, [&page] { OpenTSectionTable(page); });
  for (Control* field :
       {&page.钢D, &page.钢长度, &page.圆管D, &page.圆管t, &page.圆管长度, &page.T高, &page.T宽,
        &page.T腹板, &page.T翼板, &page.T圆角, &page.T长度}) {
    BindSelectAllOnFocus(*field);
  }
}

void BuildRoundTubeTableWindow(model::Window& window) {
  RoundTubeTable& table = Declare<RoundTubeTable>(window);
  const std::array<Control*, 3> pageButtons{&table.按钮1, &table.按钮2, &table.按钮3};
  for (int page = 1; page <= 3; ++page) {
    pageButtons[page - 1]->On(Event::Click,
                              [&table, page] { ShowRoundTubeTablePage(table, page); });
  }
  table.按钮4.On(Event::Click, [&window] { CloseRoundTubeTable(window); });
}

void BuildTSectionTableWindow(model::Window& window) {
  TSectionTable& table = Declare<TSectionTable>(window);
  table.按钮1.On(Event::Click, [&window] { CloseTSectionTable(window); });
}

}  // namespace forms
