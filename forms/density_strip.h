#pragma once
// The page rules applied at every page change, and the material density chooser.

#include <array>
#include <string_view>

#include "forms/page_context.h"
#include "model/window.h"

namespace forms {

struct PageRule {
  bool open;  // open: the density strip is usable and keeps its density
  std::array<double DensityVariables::*, 2> refreshed;  // in order; nullptr ends the list
  std::string_view focusTarget;
};

// One row per page of 选择夹1, by the current page counted from 0.
extern const std::array<PageRule, 11> PageRules;

// Page-changed of 选择夹1.
void ApplyPageRules(model::Window& main, DensityVariables& densities);
// Item-selected of 密度框.
void ChooseMaterialDensity(model::Window& main);

}  // namespace forms
