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
  ASSERT_EQ(static_cast<int>(pages.size()), forms::kPageCount);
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
  // Every page, from the second to the last and then the first, so that each one is a change.
  for (int turn = 1; turn <= forms::kPageCount; ++turn) {
    const int page = turn % forms::kPageCount;
    // The page rules get the target by name, and a name no page declared stops the program: look
    // it up first, so that such a row fails here with its page number.
    const Control* target = main->Find(forms::PageRules[page].focusTarget);
    ASSERT_NE(target, nullptr) << page;
    model::ShowPage(tabs, page);
    EXPECT_EQ(desktop.Focus(), target) << page;
  }
}

TEST_F(MainWindowTest, ShowingTheCurrentPageRaisesNoPageChange) {
  Control& density = main->Get("密度");
  model::ShowPage(main->Get("选择夹1"), 5);
  model::ChooseItem(main->Get("密度框"), 15);
  model::ShowPage(main->Get("选择夹1"), 5);
  EXPECT_EQ(density.Text(), "2.71");
}

TEST_F(MainWindowTest, ExitClosesTheMainWindowFromItsOwnHandler) {
  model::Click(main->Get("退出"));
  EXPECT_EQ(desktop.FindWindow(forms::kMainWindowName), nullptr);
  EXPECT_EQ(desktop.Focus(), nullptr);
}

// A reference window of the test's own, opened by double-clicking a picture of the main window,
// with a field to leave a trace in and its exit button.
class ReferenceWindowTest : public MainWindowTest, private model::Observer {
 protected:
  ReferenceWindowTest() {
    desktop.RegisterWindowKind(
        {.name = "SampleTableWindow", .caption = "表", .geometry = {50, 50, 200, 100}},
        [this](model::Window& window) {
          ++builds;
          window.Add({.name = "备注", .kind = Kind::EditBox, .geometry = {4, 4, 100, 21}});
          Control& close = window.Add(
              {.name = "按钮1", .kind = Kind::PushButton, .caption = "退出&E", .tabStop = true});
          close.On(model::Event::Click, [&window] { forms::CloseReferenceWindow(window); });
        });
    Control& picture = main->Add({.name = "样图", .kind = Kind::PictureBox});
    picture.On(model::Event::DoubleClick,
               [this] { forms::OpenReferenceWindow(desktop, "SampleTableWindow"); });
    desktop.AddObserver(this);
  }
  ~ReferenceWindowTest() override { desktop.RemoveObserver(this); }

  model::Window* Table() const { return desktop.FindWindow("SampleTableWindow"); }

  int builds = 0;
  int raised = 0;

 private:
  void WindowRaised(model::Window&) override { ++raised; }
};

TEST_F(ReferenceWindowTest, ASecondDoubleClickBringsTheOpenWindowToTheFront) {
  model::DoubleClick(Get("样图"));
  model::DoubleClick(Get("样图"));
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(desktop.Windows().size(), 2u);
  EXPECT_NE(desktop.FindWindow(forms::kMainWindowName), nullptr);
}

TEST_F(ReferenceWindowTest, ClosedByItsButtonItOpensAgainInItsDesignState) {
  model::DoubleClick(Get("样图"));
  model::TypeText(Table()->Get("备注"), "12");
  model::Click(Table()->Get("按钮1"));
  EXPECT_EQ(Table(), nullptr);
  EXPECT_NE(desktop.FindWindow(forms::kMainWindowName), nullptr);

  model::DoubleClick(Get("样图"));
  ASSERT_NE(Table(), nullptr);
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(raised, 0);
  EXPECT_EQ(Table()->Get("备注").Text(), "");
}

TEST_F(ReferenceWindowTest, ClosesWithTheMainWindow) {
  model::DoubleClick(Get("样图"));
  model::Click(Get("退出"));
  EXPECT_TRUE(desktop.Windows().empty());

  support::HeadlessProgram other;
  other.desktop.RegisterWindowKind({.name = "SampleTableWindow"}, [](model::Window&) {});
  forms::OpenReferenceWindow(other.desktop, "SampleTableWindow");
  model::CloseWindow(*other.main);  // the title bar's close button
  EXPECT_TRUE(other.desktop.Windows().empty());
}

// 总在最前 makes the main window topmost; the window system keeps the windows opened from it
// above the other programs' too, so that they can stand in front of it.
TEST_F(ReferenceWindowTest, KeepOnTopMakesTheMainWindowTopmostAndKeepsEveryWindowOnTop) {
  model::DoubleClick(Get("样图"));
  model::Click(Get("总在前"));
  EXPECT_TRUE(main->Topmost());
  EXPECT_FALSE(Table()->Topmost());
  EXPECT_TRUE(desktop.KeptOnTop(*main));
  EXPECT_TRUE(desktop.KeptOnTop(*Table()));
  model::Click(Get("总在前"));
  EXPECT_FALSE(main->Topmost());
  EXPECT_FALSE(Table()->Topmost());
  EXPECT_FALSE(desktop.KeptOnTop(*main));
  EXPECT_FALSE(desktop.KeptOnTop(*Table()));
}

}  // namespace
