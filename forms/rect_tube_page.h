#pragma once
// Page 7 of 选择夹1, "矩形管及钢轨": area, mass per metre and total of a rectangular tube at the
// density of the density strip; a rail chosen from a list with its total for a length; and the
// tube size chart, a reference window opened from the tube sketch.

#include <string_view>

#include "forms/page_context.h"
#include "model/window.h"

namespace forms {

inline constexpr std::string_view kRectTubeTableWindow = "RectTubeTableWindow";

void BuildRectTubePage(PageContext& context);
// The tube size chart: a picture of the chart over its exit button.
void BuildRectTubeTableWindow(model::Window& window);

}  // namespace forms
