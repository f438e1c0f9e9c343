#include "forms/page_rules.h"

#include "forms/angle_page.h"
#include "forms/calculator_page.h"
#include "forms/channel_page.h"
#include "forms/cz_section_page.h"
#include "forms/h_section_page.h"
#include "forms/ibeam_page.h"
#include "forms/plate_page.h"
#include "forms/rect_tube_page.h"
#include "forms/round_section_page.h"
#include "forms/sphere_page.h"
#include "forms/welded_h_page.h"

namespace forms {

using Densities = DensityVariables;

namespace {

// The density copies of the pages with an open strip.
constexpr double Densities::*kPlateCopies[] = {&Densities::PlateDensity};
constexpr double Densities::*kRectTubeCopies[] = {&Densities::RectTubeDensity};
constexpr double Densities::*kRoundSectionCopies[] = {&Densities::RoundBarDensity,
                                                      &Densities::RoundTubeDensity};
constexpr double Densities::*kSphereCopies[] = {&Densities::SphereDensity};

}  // namespace

const std::array<PageRule, 11> PageRules = {{
    {"热轧H型钢", "热轧H型钢截面特性及重量计算", BuildHSectionPage, false, {}, "规格"},
    {"焊接H型钢", "焊接H型钢截面特性及重量计算", BuildWeldedHPage, false, {}, "高度1"},
    {"热轧工字钢", "热轧工字钢截面特性及重量计算", BuildIBeamPage, false, {}, "计算长度I"},
    {"热轧 槽钢", "热轧槽钢截面特性及重量计算", BuildChannelPage, false, {}, "计算长度C"},
    {"热轧 角钢", "热轧角钢截面特性及重量计算", BuildAnglePage, false, {}, "计算长度L"},
    {"钢板、花纹钢板", "钢板及花纹钢板重量计算", BuildPlatePage, true, kPlateCopies, "普板厚"},
    {"矩形管及钢轨", "矩形管、钢轨截面特性及重量计算", BuildRectTubePage, true, kRectTubeCopies,
     "矩形高"},
    {"圆管、圆钢、T型钢", "圆管、圆钢、T型钢截面特性及重量计算", BuildRoundSectionPage, true,
     kRoundSectionCopies, "钢D"},
    {"C、Z型钢", "C、Z型钢截面特性及重量计算", BuildCZSectionPage, false, {}, "C高"},
    {"表达式计算器", "直角三角形运算、表达式计算器", BuildCalculatorPage, false, {}, "计算式"},
    {"球体计算", "球体重量计算及手册简介", BuildSpherePage, true, kSphereCopies, "球直径"},
}};

}  // namespace forms
