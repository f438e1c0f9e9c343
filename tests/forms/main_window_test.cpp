#include "forms/main_window.h"

#include <gtest/gtest.h>

#include "forms/page_rules.h"
#include "model/user_actions.h"
#include "tests/support/main_window_test.h"

namespace {

using model::Control;
using model::Kind;

using support::MainWindowTest;

TEST_F(MainWindowTest, TabsCarryTheirCaptionsAndHints) {
  const auto& pages = main->Get("选择夹1").Pages();
  ASSERT_EQ(pages.size(), 11u);
  EXPECT_EQ(pages[0].caption, "热轧H型钢");
  EXPECT_EQ(pages[3].caption, "热轧 槽钢");
  EXPECT_EQ(pages[3].hint, "热轧槽钢截面特性及重量计算");
  EXPECT_EQ(pages[4].caption, "热轧 角钢");
  EXPECT_EQ(pages[4].hint, "热轧角钢截面特性及重量计算");
  EXPECT_EQ(pages[9].hint, "直角三角形运算、表达式计算器");
  for (const auto& page : pages) {
    if (&page != &pages[3] && &page != &pages[4]) {
      EXPECT_EQ(page.caption.find(' '), std::string::npos) << page.caption;
    }
    EXPECT_EQ(page.hint.find(' '), std::string::npos) << page.hint;
  }
}

TEST_F(MainWindowTest, BottomStripControlsAreNoTabStops) {
  for (const char* name : {"总在前", "标签175", "密度", "密度框", "超级链接框1", "时间", "退出"}) {
    EXPECT_FALSE(main->Get(name).TabStop()) << name;
  }
  EXPECT_EQ(main->Get("时钟1").PeriodMs(), 100);
  EXPECT_EQ(main->Get("密度框").Items().size(), 17u);
}

TEST_F(MainWindowTest, EveryPageChangeMovesTheFocusToThePageTarget) {
  Control& tabs = main->Get("选择夹1");
  for (int page : {5, 0, 10, 9, 1}) {
    model::ShowPage(tabs, page);
    const Control* target = main->Find(forms::PageRules[page].focusTarget);
    // A page that has not declared its starting control leaves the focus where it was.
    if (target != nullptr) {
      EXPECT_EQ(desktop.Focus(), target) << page;
    }
  }
}

TEST_F(MainWindowTest, ShowingTheCurrentPageRaisesNoPageChange) {
  Control& density = main->Get("密度");
  model::ShowPage(main->Get("选择夹1"), 5);
  model::ChooseItem(main->Get("密度框"), 15);
  model::ShowPage(main->Get("选择夹1"), 5);
  EXPECT_EQ(density.Text(), "2.71");
}

bool Inside(const model::Rect& inner, const model::Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y &&
         inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

bool Overlap(const model::Rect& a, const model::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool SamePlace(const model::Rect& a, const model::Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// Every control of every page lies inside the page; two controls overlap only where a group
// box holds the other wholly, or where both stand in one shared place (the variant combos of
// page 1, the sketches that replace one another).
TEST_F(MainWindowTest, EveryPageFitsItsAreaWithoutOverlaps) {
  const Control& tabs = main->Get("选择夹1");
  const model::Rect pageArea{0, 0, tabs.PageArea().width, tabs.PageArea().height};
  std::vector<const Control*> controls;
  for (const auto& control : main->Controls()) {
    if (control->ParentTab() == &tabs) controls.push_back(control.get());
  }
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const Control& a = *controls[i];
    EXPECT_TRUE(Inside(a.Geometry(), pageArea)) << a.Name();
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      const Control& b = *controls[j];
      if (a.ParentPage() != b.ParentPage() || !Overlap(a.Geometry(), b.Geometry())) continue;
      if (SamePlace(a.Geometry(), b.Geometry())) continue;
      const bool aHolds = a.GetKind() == Kind::GroupBox && Inside(b.Geometry(), a.Geometry());
      const bool bHolds = b.GetKind() == Kind::GroupBox && Inside(a.Geometry(), b.Geometry());
      EXPECT_TRUE(aHolds || bHolds) << a.Name() << " overlaps " << b.Name();
    }
  }
}

TEST_F(MainWindowTest, ExitClosesTheMainWindowFromItsOwnHandler) {
  model::Click(main->Get("退出"));
  EXPECT_EQ(desktop.FindWindow(forms::kMainWindowName), nullptr);
  EXPECT_EQ(desktop.Focus(), nullptr);
}

class ReferenceWindowTest : public MainWindowTest {
 protected:
  ReferenceWindowTest() {
    desktop.RegisterWindowKind(
        {.name = "SampleTableWindow", .caption = "表", .geometry = {0, 0, 200, 100}},
        [this](model::Window& window) {
          ++builds;
          Control& close = window.Add(
              {.name = "按钮1", .kind = Kind::PushButton, .caption = "退出&E", .tabStop = true});
          close.On(model::Event::Click, [&window] { forms::CloseReferenceWindow(window); });
        });
  }
  int builds = 0;
};

TEST_F(ReferenceWindowTest, OneWindowOfEachKindAndItOpensAgainAfterClosing) {
  forms::OpenReferenceWindow(desktop, "SampleTableWindow");
  forms::OpenReferenceWindow(desktop, "SampleTableWindow");
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(desktop.Windows().size(), 2u);

  model::Window* table = desktop.FindWindow("SampleTableWindow");
  ASSERT_NE(table, nullptr);
  model::Click(table->Get("按钮1"));
  EXPECT_EQ(desktop.FindWindow("SampleTableWindow"), nullptr);
  EXPECT_NE(desktop.FindWindow(forms::kMainWindowName), nullptr);

  forms::OpenReferenceWindow(desktop, "SampleTableWindow");
  EXPECT_EQ(builds, 2);
}

}  // namespace
