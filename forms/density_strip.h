#pragma once
// The page rules applied at every page change, and the material density chooser.

#include "forms/page_context.h"
#include "model/window.h"

namespace forms {

// Page-changed of 选择夹1: applies the row of PageRules of the page now shown.
void ApplyPageRules(model::Window& main, DensityVariables& densities);
// Item-selected of 密度框.
void ChooseMaterialDensity(model::Window& main);

}  // namespace forms
