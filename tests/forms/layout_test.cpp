// Every window's controls fit the area they stand on: the window's client area, or the client
// area of a tab page (nested tab controls included), without overlapping one another.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "model/desktop.h"
#include "tests/support/main_window_test.h"

namespace {

using model::Control;
using model::Kind;
using model::Rect;

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool SamePlace(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// Whether `outer` holds `inner` wholly by design: a group box around its controls, a sketch
// under the label that says how to open its chart.
bool Holds(const Control& outer, const Control& inner) {
  const bool holder = outer.GetKind() == Kind::GroupBox ||
                      (outer.GetKind() == Kind::PictureBox && inner.GetKind() == Kind::Label);
  return holder && model::Contains(outer.Geometry(), inner.Geometry());
}

// Two controls may overlap only where one holds the other, or where both stand in one shared
// place (the variant combos of page 1, sketches that replace one another).
bool MayOverlap(const Control& a, const Control& b) {
  return SamePlace(a.Geometry(), b.Geometry()) || Holds(a, b) || Holds(b, a);
}

// The area a control stands on, in the pixels of that area.
Rect AreaOf(const model::Window& window, const Control& control) {
  if (const Control* tab = control.ParentTab()) {
    return {0, 0, tab->PageArea().width, tab->PageArea().height};
  }
  return {0, 0, window.Geometry().width, window.Geometry().height};
}

// What is wrong with a window's layout, one line a fault.
std::vector<std::string> LayoutProblems(const model::Window& window) {
  std::vector<std::string> problems;
  // Controls grouped by the area they stand on: the window (no tab) or one page of a tab.
  std::map<std::pair<const Control*, int>, std::vector<const Control*>> areas;
  for (const auto& control : window.Controls()) {
    if (control->GetKind() == Kind::Timer) continue;
    const std::string where = window.Name() + "." + control->Name();
    if (!model::Contains(AreaOf(window, *control), control->Geometry())) {
      problems.push_back(where + " lies outside its area");
    }
    const Rect& pages = control->PageArea();
    const Rect own{0, 0, control->Geometry().width, control->Geometry().height};
    if (control->GetKind() == Kind::TabControl &&
        (pages.width <= 0 || pages.height <= 0 || !model::Contains(own, pages))) {
      problems.push_back(where + " has no page area inside it");
    }
    areas[{control->ParentTab(), control->ParentPage()}].push_back(control.get());
  }
  for (const auto& [area, controls] : areas) {
    for (std::size_t i = 0; i < controls.size(); ++i) {
      for (std::size_t j = i + 1; j < controls.size(); ++j) {
        const Control& a = *controls[i];
        const Control& b = *controls[j];
        if (Overlap(a.Geometry(), b.Geometry()) && !MayOverlap(a, b)) {
          problems.push_back(window.Name() + "." + a.Name() + " overlaps " + b.Name());
        }
      }
    }
  }
  return problems;
}

// A window of the test's own with a tab control inside a group box, controls on both of its
// pages and one control below the tabs; `misplaced` moves one page control off its page.
void BuildSampleWindow(model::Window& window, bool misplaced) {
  window.Add({.name = "分组框", .kind = Kind::GroupBox, .geometry = {4, 4, 292, 150}});
  Control& tabs = window.Add({.name = "夹",
                              .kind = Kind::TabControl,
                              .geometry = {10, 20, 280, 120},
                              .pageArea = {2, 23, 276, 95}});
  tabs.AddPage({"甲", "甲页"});
  tabs.AddPage({"乙", "乙页"});
  // The two pages are apart: the same place on each is no overlap.
  window.Add({.name = "甲框", .kind = Kind::EditBox, .geometry = {4, 4, 100, 21}}, {&tabs, 0});
  window.Add({.name = "乙框", .kind = Kind::EditBox, .geometry = {4, 4, 100, 21}}, {&tabs, 1});
  window.Add({.name = "乙表",
              .kind = Kind::ListBox,
              .geometry = misplaced ? Rect{200, 40, 100, 60} : Rect{120, 4, 100, 60}},
             {&tabs, 1});
  window.Add({.name = "按钮", .kind = Kind::PushButton, .geometry = {200, 160, 90, 26}});
}

class LayoutTest : public support::MainWindowTest {
 protected:
  LayoutTest() {
    desktop.RegisterWindowKind({.name = "SampleWindow", .geometry = {0, 0, 300, 200}},
                               [](model::Window& window) { BuildSampleWindow(window, false); });
    desktop.RegisterWindowKind({.name = "MisplacedWindow", .geometry = {0, 0, 300, 200}},
                               [](model::Window& window) { BuildSampleWindow(window, true); });
  }
};

TEST_F(LayoutTest, EveryWindowAndEveryTabPageHoldsItsControls) {
  for (const std::string& kind : desktop.WindowKinds()) {
    if (kind != "MisplacedWindow") desktop.OpenWindow(kind);
  }
  for (const auto& window : desktop.Windows()) {
    for (const std::string& problem : LayoutProblems(*window))
      ADD_FAILURE() << problem;
  }
}

// The check reads a nested tab page's own area: a control that fits the window but not its page
// is caught, and only that one.
TEST_F(LayoutTest, ControlBeyondItsNestedPageIsFound) {
  const model::Window* window = desktop.OpenWindow("MisplacedWindow");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(LayoutProblems(*window),
            std::vector<std::string>{"MisplacedWindow.乙表 lies outside its area"});
}

}  // namespace
