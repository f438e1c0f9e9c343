// The check that the window fuzzer runs after every step: an action that no input caused, an
// input whose action is another than the one it reached, and an input that always acts but passed
// nothing are each a fault; what the user really did passes. Each slip below is planted with an
// event filter or a direct call, as a fault of the program would show itself.

#include "tests/ui/intent_check.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "forms/main_window.h"
#include "forms/rect_tube_page.h"
#include "forms/round_section_page.h"
#include "model/user_actions.h"
#include "tests/ui/fuzz_input.h"
#include "tests/ui/real_input.h"
#include "tests/ui/slip.h"

namespace {

using support::RealInputTest;
using support::Slip;

// A key press as a widget sees it first, as the shortcut override, or then as the press.
bool IsKeyPress(const QEvent& event, Qt::Key key) {
  return (event.type() == QEvent::KeyPress || event.type() == QEvent::ShortcutOverride) &&
         static_cast<const QKeyEvent&>(event).key() == key;
}

class IntentCheckTest : public RealInputTest {
 protected:
  IntentCheckTest() {
    ShowPage(2);
    check.BeginStep();
  }

  // The fault of the step so far, and a new step.
  std::string Step() {
    std::string fault = check.Fault();
    check.BeginStep();
    return fault;
  }

  QListWidget* List() const { return qobject_cast<QListWidget*>(Widget("普工表")); }
  QPoint RowPoint(int row) const {
    QListWidget* list = List();
    return list->viewport()->mapTo(list->window(), list->visualItemRect(list->item(row)).center());
  }

  // Opens 规格's list on page 1 and waits until it takes a release.
  QAbstractItemView* OpenSizeList() {
    ShowPage(0);
    auto* box = qobject_cast<QComboBox*>(Widget("规格"));
    QTest::mouseClick(MainScreen(), Qt::LeftButton, {}, Centre(box));
    std::this_thread::sleep_for(
        std::chrono::milliseconds(QApplication::doubleClickInterval() + 50));
    check.BeginStep();
    return box->view();
  }

  // Qt's click of a mnemonic comes a moment later.
  static void AwaitMnemonicClick() { QTest::qWait(150); }

  support::IntentCheck check{desktop, binding};
};

TEST_F(IntentCheckTest, WhatTheUserDidPasses) {
  QTest::mouseClick(MainScreen(), Qt::LeftButton, {}, RowPoint(1));
  EXPECT_EQ(Step(), "");
  Key(Qt::Key_Down);
  ASSERT_EQ(Get("普工表").CurrentItem(), 2);
  EXPECT_EQ(Step(), "");
  TypeInto("计算长度I", "6");
  EXPECT_EQ(Step(), "");
  QTest::mouseClick(MainScreen(), Qt::LeftButton, {}, Centre(Widget("轻工")));
  EXPECT_TRUE(Get("轻工").Checked());
  EXPECT_EQ(Step(), "");

  model::Window* table = desktop.OpenWindow(forms::kRectTubeTableWindow);
  QCloseEvent close;
  QApplication::sendEvent(binding.WidgetOf(*table)->windowHandle(), &close);
  ASSERT_EQ(desktop.FindWindow(forms::kRectTubeTableWindow), nullptr);
  EXPECT_EQ(Step(), "");

  Activate(*main);
  QAbstractItemView* view = OpenSizeList();
  QTest::keyClick(view->window()->windowHandle(), Qt::Key_Down);
  const int highlighted = view->currentIndex().row();
  QTest::keyClick(view->window()->windowHandle(), Qt::Key_Return);
  EXPECT_EQ(Get("规格").CurrentItem(), highlighted);
  EXPECT_EQ(Step(), "");
}

// Actions that no input caused: a row chosen by the program's own call, a window that closes
// itself, an edit that Qt puts off until after the key.
TEST_F(IntentCheckTest, AnActionWithNoInputIsAFault) {
  static_cast<ui::ListBox*>(List())->onRowChosen(2);
  EXPECT_NE(Step().find("a list row chosen on MainWindow.普工表 (2) with no input"),
            std::string::npos);

  model::Window* table = desktop.OpenWindow(forms::kRectTubeTableWindow);
  check.BeginStep();
  binding.WidgetOf(*table)->close();
  EXPECT_NE(Step().find("a close on " + std::string(forms::kRectTubeTableWindow)),
            std::string::npos);

  Activate(*main);
  auto* field = qobject_cast<QLineEdit*>(Widget("计算长度I"));
  TypeInto("计算长度I", "");
  check.BeginStep();
  const Slip later(field, [field](QEvent& event) {
    if (IsKeyPress(event, Qt::Key_5)) QTimer::singleShot(0, field, [field] { field->insert("5"); });
    return IsKeyPress(event, Qt::Key_5);
  });
  Key(Qt::Key_5);
  QApplication::processEvents();
  const std::string fault = Step();
  EXPECT_NE(fault.find("an edit on MainWindow.计算长度I"), std::string::npos) << fault;
  EXPECT_NE(fault.find("none being delivered"), std::string::npos) << fault;
}

// Keys that reach a control but cannot do what the program does with them.
TEST_F(IntentCheckTest, AnActionThatItsInputCannotCauseIsAFault) {
  QListWidget* list = List();
  QTest::mouseClick(MainScreen(), Qt::LeftButton, {}, RowPoint(1));
  check.BeginStep();
  {
    const Slip anyKey(list, [list](QEvent& event) {
      if (IsKeyPress(event, Qt::Key_Escape)) static_cast<ui::ListBox*>(list)->onRowChosen(1);
      return false;
    });
    Key(Qt::Key_Escape);
    EXPECT_NE(Step().find("a list row chosen on MainWindow.普工表 (1)"), std::string::npos);
  }
  {
    const Slip onePast(list, [list](QEvent& event) {
      if (IsKeyPress(event, Qt::Key_Down)) static_cast<ui::ListBox*>(list)->onRowChosen(3);
      return false;
    });
    Key(Qt::Key_Down);
    EXPECT_NE(Step().find("a list row chosen on MainWindow.普工表 (3)"), std::string::npos);
  }
  auto* field = qobject_cast<QLineEdit*>(Widget("计算长度I"));
  TypeInto("计算长度I", "");
  check.BeginStep();
  {
    const Slip onRelease(field, [field](QEvent& event) {
      if (event.type() == QEvent::KeyRelease) field->insert("7");
      return false;
    });
    Key(Qt::Key_Shift);
    const std::string fault = Step();
    EXPECT_NE(fault.find("an edit on MainWindow.计算长度I"), std::string::npos) << fault;
    EXPECT_NE(fault.find("key up Shift"), std::string::npos) << fault;
  }
  {
    const Slip altTypes(field, [field](QEvent& event) {
      if (event.type() == QEvent::KeyPress && static_cast<QKeyEvent&>(event).key() == Qt::Key_E) {
        field->insert("e");
      }
      return false;
    });
    Key(Qt::Key_E, Qt::AltModifier);
    EXPECT_NE(Step().find("an edit on MainWindow.计算长度I"), std::string::npos);
  }

  QAbstractItemView* view = OpenSizeList();
  auto* box = qobject_cast<QComboBox*>(Widget("规格"));
  const auto choose = [view, box](QEvent& event) {
    if (IsKeyPress(event, Qt::Key_Escape)) emit box->activated(view->currentIndex().row());
    return false;
  };
  const Slip escapeChoosesInView(view, choose);
  const Slip escapeChoosesInPopup(view->window(), choose);
  QTest::keyClick(view->window()->windowHandle(), Qt::Key_Down);
  check.BeginStep();
  const std::string highlighted = std::to_string(view->currentIndex().row());
  QTest::keyClick(view->window()->windowHandle(), Qt::Key_Escape);
  const std::string fault = Step();
  EXPECT_NE(fault.find("an item chosen on MainWindow.规格 (" + highlighted + ")"),
            std::string::npos)
      << fault;
}

// Inputs that always act, swallowed before they could: a left press on a shown row, Return on the
// open list's highlighted row, a click on an enabled button, a digit typed into a field.
TEST_F(IntentCheckTest, AnInputThatAlwaysActsAndPassedNothingIsAFault) {
  {
    const Slip eatPress(List()->viewport(),
                        [](QEvent& event) { return event.type() == QEvent::MouseButtonPress; });
    QTest::mouseClick(MainScreen(), Qt::LeftButton, {}, RowPoint(2));
    EXPECT_NE(Step().find("passed nothing; it always passes a list row chosen (2)"),
              std::string::npos);
  }
  {
    const Slip eatRelease(Widget("轻工"),
                          [](QEvent& event) { return event.type() == QEvent::MouseButtonRelease; });
    QTest::mouseClick(MainScreen(), Qt::LeftButton, {}, Centre(Widget("轻工")));
    EXPECT_NE(Step().find("passed nothing; it always passes a click"), std::string::npos);
  }
  TypeInto("计算长度I", "");
  check.BeginStep();
  {
    const Slip eatDigit(Widget("计算长度I"),
                        [](QEvent& event) { return IsKeyPress(event, Qt::Key_4); });
    Key(Qt::Key_4);
    EXPECT_NE(Step().find("passed nothing; it always passes an edit"), std::string::npos);
  }
  QAbstractItemView* view = OpenSizeList();
  QTest::keyClick(view->window()->windowHandle(), Qt::Key_Down);
  check.BeginStep();
  const std::string highlighted = std::to_string(view->currentIndex().row());
  // The open list takes Return as its view's shortcut override, in a filter of the popup.
  const auto eat = [](QEvent& event) { return IsKeyPress(event, Qt::Key_Return); };
  const Slip eatInView(view, eat);
  const Slip eatInPopup(view->window(), eat);
  QTest::keyClick(view->window()->windowHandle(), Qt::Key_Return);
  const std::string fault = Step();
  EXPECT_NE(fault.find("passed nothing; it always passes an item chosen (" + highlighted + ")"),
            std::string::npos)
      << fault;
}

// Keys that edit a field on this desktop, each where it has something to edit: the check finds
// their edits caused.
TEST_F(IntentCheckTest, EveryKeyThatEditsPasses) {
  struct Case {
    const char* name;
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> before;  // after End
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  };
  const Case cases[] = {
      {"Backspace", {}, Qt::Key_Backspace, {}},
      {"Shift+Backspace", {}, Qt::Key_Backspace, Qt::ShiftModifier},
      {"Ctrl+Backspace", {}, Qt::Key_Backspace, Qt::ControlModifier},
      {"Delete", {{Qt::Key_Home, {}}}, Qt::Key_Delete, {}},
      {"keypad Delete", {{Qt::Key_Home, {}}}, Qt::Key_Delete, Qt::KeypadModifier},
      {"Ctrl+Delete", {{Qt::Key_Home, {}}}, Qt::Key_Delete, Qt::ControlModifier},
      {"Ctrl+V", {}, Qt::Key_V, Qt::ControlModifier},
      {"Shift+Insert", {}, Qt::Key_Insert, Qt::ShiftModifier},
      {"Ctrl+X", {{Qt::Key_Home, Qt::ShiftModifier}}, Qt::Key_X, Qt::ControlModifier},
      {"Shift+Delete", {{Qt::Key_Home, Qt::ShiftModifier}}, Qt::Key_Delete, Qt::ShiftModifier},
      {"Ctrl+Z", {{Qt::Key_9, {}}}, Qt::Key_Z, Qt::ControlModifier},
      {"keypad 5", {}, Qt::Key_5, Qt::KeypadModifier},
      // Qt's line edit takes a key's text with Ctrl held only where Ctrl is not all there is.
      {"Ctrl+keypad 5", {}, Qt::Key_5, Qt::ControlModifier | Qt::KeypadModifier},
  };
  auto* field = qobject_cast<QLineEdit*>(Widget("计算长度I"));
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    Get("计算长度I").SetText("12 34");
    TypeInto("计算长度I", "");
    QApplication::clipboard()->setText("5");
    Key(Qt::Key_End);
    for (const auto& [key, modifiers] : row.before)
      Key(key, modifiers);
    check.BeginStep();
    const QString before = field->text();
    Key(row.key, row.modifiers);
    EXPECT_NE(field->text(), before);
    EXPECT_EQ(Step(), "");
  }
  SCOPED_TRACE("a character outside the basic plane");
  const QString before = field->text();
  support::TypeText(QString::fromUtf8("\U0001F600"));
  EXPECT_NE(field->text(), before);
  EXPECT_EQ(Step(), "");
}

// A "7" put into the field on keys that move, close, open, copy and select, none of which can
// edit.
TEST_F(IntentCheckTest, AnEditOnAKeyThatCannotEditIsAFault) {
  struct Case {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  };
  const Case cases[] = {
      {"Left", Qt::Key_Left, {}},
      {"keypad Left", Qt::Key_Left, Qt::KeypadModifier},
      {"Escape", Qt::Key_Escape, {}},
      {"F4", Qt::Key_F4, {}},
      {"Ctrl+C", Qt::Key_C, Qt::ControlModifier},
      {"Shift+Home", Qt::Key_Home, Qt::ShiftModifier},
  };
  auto* field = qobject_cast<QLineEdit*>(Widget("计算长度I"));
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    Get("计算长度I").SetText("");
    TypeInto("计算长度I", "12");
    check.BeginStep();
    const Slip seven(field, [field, &row](QEvent& event) {
      if (IsKeyPress(event, row.key) && event.type() == QEvent::KeyPress) field->insert("7");
      return false;
    });
    Key(row.key, row.modifiers);
    ASSERT_EQ(field->text().size(), 3);
    const std::string fault = Step();
    EXPECT_NE(fault.find("an edit on MainWindow.计算长度I with no input that causes it"),
              std::string::npos)
        << fault;
  }
}

// Two reference windows with a 按钮1 each: a click on one's that clicks the other's instead (whose
// mnemonic, Alt+E, was pressed the step before, while it was disabled) passed nothing on the
// window the click reached.
TEST_F(IntentCheckTest, AnInputThatAlwaysActsMustActInItsOwnWindow) {
  model::Window* rect = desktop.OpenWindow(forms::kRectTubeTableWindow);
  model::Window* round = desktop.OpenWindow(forms::kRoundTubeTableWindow);
  ASSERT_NE(rect, nullptr);
  ASSERT_NE(round, nullptr);
  rect->Get("按钮1").SetEnabled(false);
  Activate(*rect);
  check.BeginStep();
  Key(Qt::Key_E, Qt::AltModifier);
  AwaitMnemonicClick();
  EXPECT_EQ(Step(), "");

  rect->Get("按钮1").SetEnabled(true);
  Activate(*round);
  QWidget* rectButton = Widget(rect->Get("按钮1"));
  QWidget* roundButton = Widget(round->Get("按钮1"));
  const Slip elsewhere(roundButton, [rectButton](QEvent& event) {
    if (event.type() != QEvent::MouseButtonRelease) return false;
    static_cast<QAbstractButton*>(rectButton)->click();
    return true;
  });
  QTest::mouseClick(ScreenOf(roundButton), Qt::LeftButton, {}, Centre(roundButton));
  ASSERT_EQ(desktop.FindWindow(forms::kRectTubeTableWindow), nullptr);
  const std::string fault = Step();
  EXPECT_NE(fault.find("passed nothing; it always passes a click on " +
                       std::string(forms::kRoundTubeTableWindow) + ".按钮1"),
            std::string::npos)
      << fault;
}

// The inputs a page takes: Alt and a button's mnemonic, Enter where the page computes on it, a
// double-click on a sketch that opens a table and a press that opens a drop-down's list. Each
// passes its action; swallowed, or with the action not passed, each is a fault.
TEST_F(IntentCheckTest, AnInputThatThePageTakesMustPassItsAction) {
  ShowPage(9);
  check.BeginStep();
  Key(Qt::Key_A, Qt::AltModifier);
  AwaitMnemonicClick();
  EXPECT_EQ(Step(), "");
  EXPECT_EQ(Step(), "");
  {
    const Slip noShortcut(Widget("开始计算"),
                          [](QEvent& event) { return event.type() == QEvent::Shortcut; });
    Key(Qt::Key_A, Qt::AltModifier);
    AwaitMnemonicClick();
    EXPECT_EQ(Step(), "");
    EXPECT_NE(Step().find("passed nothing; it always passes a click on MainWindow.开始计算"),
              std::string::npos);
  }

  TypeInto("计算式", "1+2");
  check.BeginStep();
  Key(Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(Step(), "");
  {
    const Slip noEnter(Widget("计算式"),
                       [](QEvent& event) { return IsKeyPress(event, Qt::Key_Return); });
    Key(Qt::Key_Return);
    EXPECT_NE(Step().find("passed nothing; it always passes a key down on MainWindow.计算式"),
              std::string::npos);
  }

  ShowPage(6);
  QWidget* sketch = Widget("矩管");
  check.BeginStep();
  QTest::mouseDClick(MainScreen(), Qt::LeftButton, {}, Centre(sketch));
  ASSERT_NE(desktop.FindWindow(forms::kRectTubeTableWindow), nullptr);
  EXPECT_EQ(Step(), "");
  model::CloseWindow(*desktop.FindWindow(forms::kRectTubeTableWindow));
  Activate(*main);
  std::this_thread::sleep_for(std::chrono::milliseconds(QApplication::doubleClickInterval() + 50));
  check.BeginStep();
  {
    const Slip noDoubleClick(
        sketch, [](QEvent& event) { return event.type() == QEvent::MouseButtonDblClick; });
    QTest::mouseDClick(MainScreen(), Qt::LeftButton, {}, Centre(sketch));
    EXPECT_NE(Step().find("passed nothing; it always passes a double-click on MainWindow.矩管"),
              std::string::npos);
  }

  ShowPage(0);
  auto* sizes = static_cast<ui::DropDownList*>(Widget("规格"));
  check.BeginStep();
  QTest::mouseClick(MainScreen(), Qt::LeftButton, {}, Centre(sizes));
  ASSERT_TRUE(sizes->view()->isVisible());
  EXPECT_EQ(Step(), "");
  QTest::keyClick(sizes->view()->window()->windowHandle(), Qt::Key_Escape);
  Activate(*main);
  std::this_thread::sleep_for(std::chrono::milliseconds(QApplication::doubleClickInterval() + 50));
  check.BeginStep();
  const std::function<void()> opening = std::exchange(sizes->onListOpening, nullptr);
  QTest::mouseClick(MainScreen(), Qt::LeftButton, {}, Centre(sizes));
  sizes->onListOpening = opening;
  ASSERT_TRUE(sizes->view()->isVisible());
  EXPECT_NE(Step().find("passed nothing; it always passes a list opened on MainWindow.规格"),
            std::string::npos);
}

}  // namespace
