#include "forms/main_window.h"

#include <memory>
#include <string>

#include "core/number.h"
#include "data/material_density_table.h"
#include "forms/clock_line.h"
#include "forms/declared_controls.h"
#include "forms/density_strip.h"
#include "forms/page_rules.h"
#include "forms/rect_tube_page.h"
#include "forms/round_section_page.h"
#include "forms/table_list.h"

namespace forms {

using model::Control;
using model::Event;
using model::Kind;
using model::Rgb;
using model::Window;

namespace {

constexpr Rgb kWindowGround{128, 128, 192};

// The bottom strip below 选择夹1: two rows in the 494 × 58 band under the tabs.
struct BottomStrip : DeclaredControls {
  using DeclaredControls::DeclaredControls;

  Control& 总在前 = Add({.name = "总在前",
                         .kind = Kind::CheckBox,
                         .geometry = {4, 283, 74, 20},
                         .caption = "总在最前",
                         .background = kWindowGround});
  Control& 标签175 = Add({.name = "标签175",
                          .kind = Kind::Label,
                          .geometry = {80, 285, 86, 16},
                          .caption = "当前材料密度：",
                          .textColor = Rgb{144, 0, 255},
                          .background = kWindowGround});
  Control& 密度 = Add({.name = "密度",
                       .kind = Kind::EditBox,
                       .geometry = {166, 282, 38, 21},
                       .caption = core::SteelDensityText,
                       .textColor = model::kRed,
                       .background = model::kWhite,
                       .readOnly = true,
                       .enabled = false});
  Control& 密度框 = Add({.name = "密度框",
                         .kind = Kind::DropDownList,
                         .geometry = {208, 282, 112, 21},
                         .enabled = false});
  Control& 超级链接框1 = Add({.name = "超级链接框1",
                              .kind = Kind::Hyperlink,
                              .geometry = {324, 285, 168, 16},
                              .caption = kContactAddress,
                              .fontPointSize = 8});
  Control& 时间 = Add({.name = "时间",
                       .kind = Kind::Label,
                       .geometry = {4, 312, 416, 16},
                       .textColor = Rgb{64, 0, 128},
                       .background = kWindowGround});
  Control& 退出 = Add({.name = "退出",
                       .kind = Kind::PushButton,
                       .geometry = {424, 307, 66, 26},
                       .caption = "退出&Q"});
  Control& 时钟1 = Add({.name = "时钟1", .kind = Kind::Timer, .periodMs = 100});
};

void BuildMainWindow(Window& main) {
  auto& densities = main.Keep(std::make_shared<DensityVariables>());

  // Two rows of tabs over the pages: each page's client area is 490 × 232.
  Control& tabs = main.Add({.name = "选择夹1",
                            .kind = Kind::TabControl,
                            .geometry = {0, 0, 494, 278},
                            .tabStop = true,
                            .pageArea = {2, 44, 490, 232}});
  for (int i = 0; i < kPageCount; ++i) {
    const PageRule& page = PageRules[i];
    tabs.AddPage({std::string(page.caption), std::string(page.hint)});
    PageContext context{main, {&tabs, i}, densities};
    page.build(context);
  }

  BottomStrip& strip = Declare<BottomStrip>(main);
  ShowRows(strip.密度框, data::ViewRows(data::MaterialDensityTable));
  strip.密度框.SetCurrentItem(0);

  tabs.On(Event::PageChanged, [&main, &densities] { ApplyPageRules(main, densities); });
  strip.密度框.On(Event::ItemSelected, [&main] { ChooseMaterialDensity(main); });
  strip.总在前.On(Event::Click, [&main] { ApplyAlwaysOnTop(main); });
  strip.退出.On(Event::Click, [&main] { ExitProgram(main); });
  strip.时钟1.On(Event::Tick, [&strip] { UpdateClockLine(strip.时间); });
}

// The reference windows: placed where MainWindow is, their client areas within the outer sizes
// the form stores (457 × 486, 457 × 520, 457 × 508) less a usual frame.
struct ReferenceWindowKind {
  model::WindowSpec declared;
  void (*build)(Window&);
};

const ReferenceWindowKind kReferenceWindows[] = {
    {{.name = kRectTubeTableWindow, .caption = "矩形管通用规格表", .geometry = {50, 50, 451, 458}},
     BuildRectTubeTableWindow},
    {{.name = kRoundTubeTableWindow, .caption = "圆钢管通用规格表", .geometry = {50, 50, 451, 492}},
     BuildRoundTubeTableWindow},
    {{.name = kTSectionTableWindow, .caption = "部分T型钢规格表", .geometry = {50, 50, 451, 480}},
     BuildTSectionTableWindow},
};

}  // namespace

void RegisterMainWindow(model::Desktop& desktop) {
  desktop.RegisterWindowKind({.name = kMainWindowName,
                              .caption = "Zorvek钢结构手册 v1.6",
                              .geometry = {50, 50, 494, 336},
                              .background = kWindowGround,
                              .main = true},
                             BuildMainWindow);
  for (const ReferenceWindowKind& kind : kReferenceWindows)
    desktop.RegisterWindowKind(kind.declared, kind.build);
}

Window& LoadMainWindow(model::Desktop& desktop) {
  return *desktop.OpenWindow(kMainWindowName);
}

void ApplyAlwaysOnTop(Window& main) {
  main.GetDesktop().SetTopmost(main, main.Get("总在前").Checked());
}

void ExitProgram(Window& main) {
  main.GetDesktop().DestroyWindow(main);
}

void OpenReferenceWindow(model::Desktop& desktop, std::string_view name) {
  desktop.OpenWindow(name);
}

void CloseReferenceWindow(Window& window) {
  window.GetDesktop().DestroyWindow(window);
}

}  // namespace forms
