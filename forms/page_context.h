#pragma once
// What a page's builder receives: the main window, the tab page to place its controls on, and
// the state the pages share.

#include <memory>

#include "core/number.h"
#include "forms/declared_controls.h"
#include "model/window.h"

namespace forms {

// Copies of the density shown in 密度 (g/cm³), one per group of computations at the chosen
// density. Each computation stores 密度 into its copy right before it uses it, so the page
// rules' refresh on showing a page is never read, and no copy is read apart from the store just
// made. They stay as the record of the density each group last worked with: the decimal-comma
// test reads them to see every material's text arrive exactly.
struct DensityVariables {
  double PlateDensity = 0;
  double RectTubeDensity = 0;
  double RoundBarDensity = 0;
  double RoundTubeDensity = 0;
  double SphereDensity = 0;
};

// Stores the density that 密度 of the main window shows now (g/cm³) into `copy` and returns it:
// the one way the strip's density is read, by a computation right before it uses it and by the
// page rules when a page is shown.
inline double StoreDensity(const model::Window& main, DensityVariables& densities,
                           double DensityVariables::*copy) {
  densities.*copy = core::TextToNumber(main.Get("密度").Text());
  return densities.*copy;
}

struct PageContext {
  model::Window& window;
  model::PageRef page;
  DensityVariables& densities;
};

// The base of a page's control struct (see DeclaredControls): its controls go on the page.
class PageControls : public DeclaredControls {
 public:
  explicit PageControls(PageContext& context)
      : DeclaredControls(context.window, context.page), densities(context.densities) {}

  DensityVariables& densities;

  // The density the strip shows now, stored into this page's `copy` first (StoreDensity).
  double ReadDensity(double DensityVariables::*copy) {
    return StoreDensity(GetWindow(), densities, copy);
  }
};

// Declares a page's controls on its page of 选择夹1; the window keeps them.
template <class Page>
Page& DeclarePage(PageContext& context) {
  return context.window.Keep(std::make_shared<Page>(context));
}

}  // namespace forms
