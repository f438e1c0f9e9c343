#pragma once
// The eleven pages of 选择夹1, one row each: what the tab shows, how the page is built, and the
// rule that ApplyPageRules applies when the page is shown.

#include <array>
#include <span>
#include <string_view>

#include "forms/page_context.h"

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

// One row per page, by the current page of 选择夹1 counted from 0.
extern const std::array<PageRule, 11> PageRules;

}  // namespace forms
