#pragma once
// What a page's builder receives: the main window, the tab page to place its controls on, and
// the state the pages share.

#include "model/window.h"

namespace forms {

// Copies of the density shown in 密度 (g/cm³), one per group of computations that reads it.
struct DensityVariables {
  double PlateDensity = 0;
  double RectTubeDensity = 0;
  double RoundBarDensity = 0;
  double RoundTubeDensity = 0;
  double SphereDensity = 0;
};

struct PageContext {
  model::Window& window;
  model::PageRef page;
  DensityVariables& densities;
};

// The client area of a page of 选择夹1, in which a page places its controls.
inline constexpr int kPageWidth = 490;
inline constexpr int kPageHeight = 232;

}  // namespace forms
