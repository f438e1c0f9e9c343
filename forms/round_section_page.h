#pragma once
// Page 8 of 选择夹1, "圆管、圆钢、T型钢": area, mass per metre and total of a round bar and a round
// tube at the density of the density strip, and of a T section at the density of steel; the
// round tube size table and the split-T table, reference windows opened from the sketches.

#include <string_view>

#include "forms/page_context.h"
#include "model/window.h"

namespace forms {

inline constexpr std::string_view kRoundTubeTableWindow = "RoundTubeTableWindow";
inline constexpr std::string_view kTSectionTableWindow = "TSectionTableWindow";

void BuildRoundSectionPage(PageContext& context);
// The round tube size table: three pages of pictures, switched by buttons.
void BuildRoundTubeTableWindow(model::Window& window);
// The split-T table with its note on uncommon sizes.
void BuildTSectionTableWindow(model::Window& window);

}  // namespace forms
