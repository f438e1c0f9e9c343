#include "forms/main_window.h"

#include <memory>
#include <string>
#include <vector>

#include "core/number.h"
#include "data/material_density_table.h"
#include "forms/angle_page.h"
#include "forms/calculator_page.h"
#include "forms/channel_page.h"
#include "forms/clock_line.h"
#include "forms/density_strip.h"
#include "forms/h_section_page.h"
#include "forms/ibeam_page.h"
#include "forms/pages.h"
#include "forms/welded_h_page.h"

namespace forms {

using model::Control;
using model::ControlSpec;
using model::Event;
using model::Kind;
using model::Rgb;
using model::Window;

namespace {

constexpr Rgb kWindowGround{128, 128, 192};

struct PageEntry {
  std::string_view caption;
  std::string_view hint;
  PageBuilder build;  // nullptr: the page has no controls yet
};

const PageEntry kPages[] = {
    {"热轧H型钢", "热轧H型钢截面特性及重量计算", BuildHSectionPage},
    {"焊接H型钢", "焊接H型钢截面特性及重量计算", BuildWeldedHPage},
    {"热轧工字钢", "热轧工字钢截面特性及重量计算", BuildIBeamPage},
    {"热轧 槽钢", "热轧槽钢截面特性及重量计算", BuildChannelPage},
    {"热轧 角钢", "热轧角钢截面特性及重量计算", BuildAnglePage},
    {"钢板、花纹钢板", "钢板及花纹钢板重量计算", nullptr},
    {"矩形管及钢轨", "矩形管、钢轨截面特性及重量计算", nullptr},
    {"圆管、圆钢、T型钢", "圆管、圆钢、T型钢截面特性及重量计算", nullptr},
    {"C、Z型钢", "C、Z型钢截面特性及重量计算", nullptr},
    {"表达式计算器", "直角三角形运算、表达式计算器", BuildCalculatorPage},
    {"球体计算", "球体重量计算及手册简介", nullptr},
};

// The bottom strip below 选择夹1: two rows in the 494 × 58 band under the tabs.
const ControlSpec kBottomStrip[] = {
    {.name = "总在前",
     .kind = Kind::CheckBox,
     .geometry = {4, 283, 74, 20},
     .caption = "总在最前",
     .background = kWindowGround},
    {.name = "标签175",
     .kind = Kind::Label,
     .geometry = {80, 285, 86, 16},
     .caption = "当前材料密度：",
     .textColor = Rgb{144, 0, 255},
     .background = kWindowGround},
    {.name = "密度",
     .kind = Kind::EditBox,
     .geometry = {166, 282, 38, 21},
     .caption = "7.85",
     .textColor = model::kRed,
     .background = model::kWhite,
     .readOnly = true,
     .enabled = false},
    {.name = "密度框",
     .kind = Kind::DropDownList,
     .geometry = {208, 282, 112, 21},
     .enabled = false},
    {.name = "超级链接框1",
     .kind = Kind::Hyperlink,
     .geometry = {324, 285, 168, 16},
     .caption = kContactAddress,
     .fontPointSize = 8},
    {.name = "时间",
     .kind = Kind::Label,
     .geometry = {4, 312, 416, 16},
     .textColor = Rgb{64, 0, 128},
     .background = kWindowGround},
    {.name = "退出", .kind = Kind::PushButton, .geometry = {424, 307, 66, 26}, .caption = "退出&Q"},
    {.name = "时钟1", .kind = Kind::Timer, .periodMs = 100},
};

void BuildMainWindow(Window& main) {
  auto& densities = main.Keep(std::make_shared<DensityVariables>());

  Control& tabs = main.Add(
      {.name = "选择夹1", .kind = Kind::TabControl, .geometry = {0, 0, 494, 278}, .tabStop = true});
  for (const PageEntry& page : kPages) {
    tabs.AddPage({std::string(page.caption), std::string(page.hint)});
  }
  for (int i = 0; i < static_cast<int>(std::size(kPages)); ++i) {
    if (kPages[i].build == nullptr) continue;
    PageContext context{main, {&tabs, i}, densities};
    kPages[i].build(context);
  }

  for (const ControlSpec& declared : kBottomStrip)
    main.Add(declared);
  Control& chooser = main.Get("密度框");
  std::vector<std::string> materials;
  for (const auto& row : data::MaterialDensityTable)
    materials.emplace_back(row.caption);
  chooser.SetItems(std::move(materials));
  chooser.SetCurrentItem(0);

  tabs.On(Event::PageChanged, [&main, &densities] { ApplyPageRules(main, densities); });
  chooser.On(Event::ItemSelected, [&main] { ChooseMaterialDensity(main); });
  main.Get("总在前").On(Event::Click, [&main] { ApplyAlwaysOnTop(main); });
  main.Get("退出").On(Event::Click, [&main] { ExitProgram(main); });
  main.Get("时钟1").On(Event::Tick, [&main] { UpdateClockLine(main); });
}

}  // namespace

void RegisterMainWindow(model::Desktop& desktop) {
  desktop.RegisterWindowKind({.name = kMainWindowName,
                              .caption = "Zorvek钢结构手册 v1.6",
                              .geometry = {50, 50, 494, 336},
                              .background = kWindowGround},
                             BuildMainWindow);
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
