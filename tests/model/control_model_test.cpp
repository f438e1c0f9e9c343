#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/desktop.h"
#include "model/user_actions.h"

namespace {

using model::Control;
using model::Event;
using model::Kind;

// A window with two edit boxes, three radios (one disabled), a check box and a drop-down list,
// whose handlers log what ran.
class ControlModelTest : public testing::Test {
 protected:
  ControlModelTest() {
    desktop.RegisterWindowKind({.name = "W", .caption = "窗口"}, [this](model::Window& w) {
      Control& a = w.Add({.name = "甲", .kind = Kind::EditBox, .maxLength = 3});
      Control& b = w.Add({.name = "乙", .kind = Kind::EditBox, .readOnly = true});
      w.Add({.name = "单1", .kind = Kind::RadioButton, .checked = true});
      w.Add({.name = "单2", .kind = Kind::RadioButton});
      w.Add({.name = "单3", .kind = Kind::RadioButton, .enabled = false});
      w.Add({.name = "复", .kind = Kind::CheckBox});
      Control& list = w.Add({.name = "列", .kind = Kind::DropDownList});
      list.SetItems({"一", "二"});
      // 甲's handler writes 乙, whose handler reads 甲 back: the chain runs nested.
      a.On(Event::ContentChanged, [this, &a, &b] {
        log.push_back("甲=" + a.Text());
        b.SetText(a.Text() + "!");
      });
      b.On(Event::ContentChanged, [this, &b] { log.push_back("乙=" + b.Text()); });
      a.On(Event::FocusGained, [this, &a] {
        log.push_back("focus");
        a.SelectAll();
      });
      for (const char* name : {"单1", "单2", "复"}) {
        Control& c = w.Get(name);
        c.On(Event::Click, [this, &c] { log.push_back(c.Name() + (c.Checked() ? "+" : "-")); });
      }
      list.On(Event::ListOpening, [this] { log.push_back("opening"); });
      list.On(Event::ItemSelected, [this, &list] { log.push_back("item" + list.CurrentText()); });
      list.On(Event::Wheel, [this] { log.push_back("wheel"); });
    });
    window = desktop.OpenWindow("W");
  }

  Control& Get(const char* name) { return window->Get(name); }

  model::RecordingPlatform platform;
  model::Desktop desktop{platform};
  model::Window* window = nullptr;
  std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(ControlModelTest, EveryWriteRunsTheChainBeforeItReturns) {
  Get("甲").SetText("5");
  EXPECT_EQ(log, (Log{"甲=5", "乙=5!"}));
  Get("甲").SetText("5");  // unchanged text
  Get("乙").SetText("");   // read-only box
  Get("乙").SetEnabled(false);
  Get("乙").SetText("");  // disabled box
  EXPECT_EQ(log, (Log{"甲=5", "乙=5!", "甲=5", "乙=5!", "乙=", "乙="}));
}

TEST_F(ControlModelTest, TypingReplacesTheSelectionThenAppendsUpToTheMaximumLength) {
  Get("甲").SetText("999");
  log.clear();
  model::TypeText(Get("甲"), "1234");
  EXPECT_EQ(log, (Log{"focus", "甲=1", "乙=1!", "甲=12", "乙=12!", "甲=123", "乙=123!"}));
  EXPECT_EQ(Get("甲").Text(), "123");
  log.clear();
  model::TypeText(Get("甲"), "4");  // still focused: no new selection, and the box is full
  EXPECT_TRUE(log.empty());
}

TEST_F(ControlModelTest, ReadOnlyAndDisabledBoxesTakeNoInput) {
  model::TypeText(Get("乙"), "7");
  model::PasteText(Get("乙"), "7");
  EXPECT_EQ(Get("乙").Text(), "");
  Get("甲").SetEnabled(false);
  model::TypeText(Get("甲"), "7");
  EXPECT_EQ(Get("甲").Text(), "");
  EXPECT_TRUE(log.empty());
}

TEST_F(ControlModelTest, PasteIsOneChangeCutToTheMaximumLength) {
  model::PasteText(Get("甲"), "12345");
  EXPECT_EQ(log, (Log{"focus", "甲=123", "乙=123!"}));
}

TEST_F(ControlModelTest, FocusGainedOnlyWhenTheFocusMoves) {
  model::UserFocus(Get("甲"));
  model::UserFocus(Get("甲"));
  desktop.SetFocus(Get("甲"));
  EXPECT_EQ(log, (Log{"focus"}));
  EXPECT_TRUE(Get("甲").AllSelected());
}

TEST_F(ControlModelTest, RadioClickChecksItAndUnchecksItsGroup) {
  model::Click(Get("单2"));
  model::Click(Get("单2"));  // the radio that is already on still reports its click
  model::Click(Get("复"));
  model::Click(Get("复"));
  EXPECT_EQ(log, (Log{"单2+", "单2+", "复+", "复-"}));
  EXPECT_FALSE(Get("单1").Checked());
}

// An arrow key in a radio group clicks the next enabled radio, round the group, and gives it the
// focus.
TEST_F(ControlModelTest, ArrowsInARadioGroupClickTheNextEnabledRadio) {
  model::ArrowInRadioGroup(Get("单1"), 1);
  model::ArrowInRadioGroup(Get("单2"), 1);   // past the disabled 单3, round to 单1
  model::ArrowInRadioGroup(Get("单1"), -1);  // back past 单3 to 单2
  EXPECT_EQ(log, (Log{"单2+", "单1+", "单2+"}));
  EXPECT_TRUE(Get("单2").Checked());
  EXPECT_FALSE(Get("单1").Checked());
  EXPECT_EQ(desktop.Focus(), &Get("单2"));
}

// The names of the window's controls that Tab stops at, in order.
std::string TabStops(const model::Window& w) {
  std::string names;
  for (const auto& control : w.Controls()) {
    if (w.StopsTab(*control)) names += control->Name() + " ";
  }
  return names;
}

// Tab stops once in a radio group: at its checked radio, or at its first enabled one while no
// enabled radio of the group is checked.
TEST_F(ControlModelTest, ARadioGroupIsOneTabStopAtItsCheckedRadio) {
  desktop.RegisterWindowKind({.name = "R", .caption = "单选"}, [](model::Window& w) {
    w.Add({.name = "前", .kind = Kind::EditBox, .tabStop = true});
    for (const char* name : {"甲1", "甲2", "甲3"})
      w.Add({.name = name, .kind = Kind::RadioButton, .tabStop = true, .group = "甲"});
    w.Add({.name = "乙1", .kind = Kind::RadioButton, .tabStop = true, .group = "乙"});
    w.Add({.name = "乙2", .kind = Kind::RadioButton, .tabStop = true, .group = "乙"});
    w.Add({.name = "后", .kind = Kind::EditBox});
  });
  model::Window& w = *desktop.OpenWindow("R");
  EXPECT_EQ(TabStops(w), "前 甲1 乙1 ");  // nothing checked yet
  model::Click(w.Get("甲2"));
  EXPECT_EQ(TabStops(w), "前 甲2 乙1 ");
  w.Get("甲2").SetEnabled(false);  // checked but out of reach
  EXPECT_EQ(TabStops(w), "前 甲1 乙1 ");
  w.Get("甲1").SetEnabled(false);
  model::Click(w.Get("乙2"));
  EXPECT_EQ(TabStops(w), "前 甲3 乙2 ");
}

// Only a radio that Tab could reach stands for its group: one that is no tab stop or is hidden
// is passed over, checked or not, so that the group keeps exactly one stop while it has a radio
// Tab can reach.
TEST_F(ControlModelTest, ARadioGroupStopsOnlyAtARadioTabCanReach) {
  desktop.RegisterWindowKind({.name = "R", .caption = "单选"}, [](model::Window& w) {
    w.Add({.name = "甲1", .kind = Kind::RadioButton, .group = "甲"});
    w.Add({.name = "甲2", .kind = Kind::RadioButton, .tabStop = true, .group = "甲"});
    w.Add({.name = "甲3", .kind = Kind::RadioButton, .tabStop = true, .group = "甲"});
    w.Add({.name = "乙1", .kind = Kind::RadioButton, .tabStop = true, .group = "乙"});
    w.Add({.name = "乙2", .kind = Kind::RadioButton, .tabStop = true, .group = "乙"});
  });
  model::Window& w = *desktop.OpenWindow("R");
  EXPECT_EQ(TabStops(w), "甲2 乙1 ");  // 甲1 is no tab stop
  model::Click(w.Get("甲1"));
  EXPECT_EQ(TabStops(w), "甲2 乙1 ");  // checked, but Tab never stops at it
  model::Click(w.Get("乙2"));
  w.Get("乙2").SetVisible(false);
  EXPECT_EQ(TabStops(w), "甲2 乙1 ");  // checked, but hidden
  w.Get("乙1").SetVisible(false);
  EXPECT_EQ(TabStops(w), "甲2 ");
  w.Get("乙1").SetVisible(true);
  model::Click(w.Get("甲3"));
  EXPECT_EQ(TabStops(w), "甲3 乙1 ");
}

TEST_F(ControlModelTest, ListActionsRaiseTheirEvents) {
  model::OpenList(Get("列"));
  model::ChooseItem(Get("列"), 1);
  model::SelectItem(Get("列"), 0);
  model::TurnWheel(Get("列"));
  EXPECT_EQ(log, (Log{"opening", "opening", "item二", "item一", "wheel"}));
  EXPECT_EQ(Get("列").CurrentItem(), 0);
  Get("列").SetCurrentItem(1);  // the program's own write raises nothing
  EXPECT_EQ(log.size(), 5u);
}

TEST_F(ControlModelTest, WindowDestroyedFromItsOwnHandlerStaysValidUntilTheActionEnds) {
  Control& other = Get("单1");
  desktop.RegisterWindowKind({.name = "X"}, [this](model::Window& w) {
    Control& close = w.Add({.name = "关", .kind = Kind::PushButton});
    close.On(Event::Click, [this, &w, &close] {
      desktop.DestroyWindow(w);
      log.push_back(close.Name());  // still alive inside the action
    });
  });
  model::Window* x = desktop.OpenWindow("X");
  model::Click(x->Get("关"));
  EXPECT_EQ(desktop.FindWindow("X"), nullptr);
  EXPECT_EQ(log, (Log{"关"}));
  EXPECT_TRUE(other.Checked());
}

TEST_F(ControlModelTest, OnlyRegisteredKindsOpen) {
  EXPECT_EQ(desktop.WindowKinds(), std::vector<std::string>{"W"});
  EXPECT_EQ(desktop.OpenWindow("Y"), nullptr);
  EXPECT_EQ(desktop.OpenWindow("W"), window);  // one window of a kind at most
  EXPECT_EQ(desktop.Windows().size(), 1u);
}

TEST_F(ControlModelTest, OneHandlerPerControlAndEventKind) {
  EXPECT_DEATH(Get("甲").On(Event::ContentChanged, [] {}), "one handler");
}

}  // namespace
