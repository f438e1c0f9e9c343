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

}  // namespace forms
