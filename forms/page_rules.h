#pragma once
// The pages of 选择夹1, one row each: what the tab shows, how the page is built, and the rule that
// ApplyPageRules applies when the page is shown. The rows are the one place that says how many
// pages there are.

#include <array>
#include <span>
#include <string_view>

#include "forms/angle_page.h"
#include "forms/calculator_page.h"
#include "forms/channel_page.h"
#include "forms/cz_section_page.h"
#include "forms/h_section_page.h"
#include "forms/ibeam_page.h"
#include "forms/page_context.h"
#include "forms/plate_page.h"
#include "forms/rect_tube_page.h"
#include "forms/round_section_page.h"
#include "forms/sphere_page.h"
#include "forms/welded_h_page.h"

namespace forms {

// Declares a page's controls on its tab page and binds their handlers.
using PageBuilder = void (*)(PageContext&);

struct PageRule {
  std::string_view caption;  // on the tab
  std::string_view hint;     // in red while the pointer rests on the tab
  PageBuilder build;
  bool open;  // open: the density strip is usable and keeps its density; fixed: reset to steel
  // The page's copies of the density, refreshed in this order when the page is shown.
  std::span<double DensityVariables::*const> refreshed;
  std::string_view focusTarget;  // the control that gets the focus
};

// The density copies of the pages with an open strip.
namespace density_copies {
inline constexpr double DensityVariables::*Plate[] = {&DensityVariables::PlateDensity};
inline constexpr double DensityVariables::*RectTube[] = {&DensityVariables::RectTubeDensity};
inline constexpr double DensityVariables::*RoundSection[] = {&DensityVariables::RoundBarDensity,
                                                             &DensityVariables::RoundTubeDensity};
inline constexpr double DensityVariables::*Sphere[] = {&DensityVariables::SphereDensity};
}  // namespace density_copies

// One row per page, by the current page of 选择夹1 counted from 0.
inline constexpr auto PageRules = std::to_array<PageRule>({
    {.caption = "热轧H型钢",
     .hint = "热轧H型钢截面特性及重量计算",
     .build = BuildHSectionPage,
     .open = false,
     .refreshed = {},
     .focusTarget = "规格"},
    {.caption = "焊接H型钢",
     .hint = "焊接H型钢截面特性及重量计算",
     .build = BuildWeldedHPage,
     .open = false,
     .refreshed = {},
     .focusTarget = "高度1"},
    {.caption = "热轧工字钢",
     .hint = "热轧工字钢截面特性及重量计算",
     .build = BuildIBeamPage,
     .open = false,
     .refreshed = {},
     .focusTarget = "计算长度I"},
    {.caption = "热轧 槽钢",
     .hint = "热轧槽钢截面特性及重量计算",
     .build = BuildChannelPage,
     .open = false,
     .refreshed = {},
     .focusTarget = "计算长度C"},
    {.caption = "热轧 角钢",
     .hint = "热轧角钢截面特性及重量计算",
     .build = BuildAnglePage,
     .open = false,
     .refreshed = {},
     .focusTarget = "计算长度L"},
    {.caption = "钢板、花纹钢板",
     .hint = "钢板及花纹钢板重量计算",
     .build = BuildPlatePage,
     .open = true,
     .refreshed = density_copies::Plate,
     .focusTarget = "普板厚"},
    {.caption = "矩形管及钢轨",
     .hint = "矩形管、钢轨截面特性及重量计算",
     .build = BuildRectTubePage,
     .open = true,
     .refreshed = density_copies::RectTube,
     .focusTarget = "矩形高"},
    {.caption = "圆管、圆钢、T型钢",
     .hint = "圆管、圆钢、T型钢截面特性及重量计算",
     .build = BuildRoundSectionPage,
     .open = true,
     .refreshed = density_copies::RoundSection,
     .focusTarget = "钢D"},
    {.caption = "C、Z型钢",
     .hint = "C、Z型钢截面特性及重量计算",
     .build = BuildCZSectionPage,
     .open = false,
     .refreshed = {},
     .focusTarget = "C高"},
    {.caption = "表达式计算器",
     .hint = "直角三角形运算、表达式计算器",
     .build = BuildCalculatorPage,
     .open = false,
     .refreshed = {},
     .focusTarget = "计算式"},
    {.caption = "球体计算",
     .hint = "球体重量计算及手册简介",
     .build = BuildSpherePage,
     .open = true,
     .refreshed = density_copies::Sphere,
     .focusTarget = "球直径"},
});

// The number of pages of 选择夹1.
inline constexpr int kPageCount = static_cast<int>(PageRules.size());

}  // namespace forms
