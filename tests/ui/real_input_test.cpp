// The real window answers the mouse and the keyboard as a desktop user expects: double-clicks
// on sketches, Tab and the arrow keys, long results and long pastes, list buttons, Enter on
// buttons, and input that arrives after its window has gone.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "forms/main_window.h"
#include "forms/rect_tube_page.h"
#include "forms/round_section_page.h"
#include "model/user_actions.h"
#include "tests/ui/real_input.h"

namespace {

using model::Control;
using support::RealInputTest;

// The words "双击查看" lie over their sketches; a double-click on them opens the sketch's table.
TEST_F(RealInputTest, DoubleClickOnASketchLabelOpensItsTable) {
  struct Row {
    int page;
    const char* label;
    std::string_view window;
  };
  for (const Row row : {Row{6, "标签138", forms::kRectTubeTableWindow},
                        Row{7, "圆管图标签", forms::kRoundTubeTableWindow},
                        Row{7, "T型钢图标签", forms::kTSectionTableWindow}}) {
    ShowPage(row.page);
    QWidget* label = Widget(row.label);
    ASSERT_NE(label, nullptr) << row.label;
    QTest::mouseDClick(MainScreen(), Qt::LeftButton, {}, Centre(label));
    model::Window* table = desktop.FindWindow(row.window);
    ASSERT_NE(table, nullptr) << row.label;
    model::CloseWindow(*table);
    Activate(*main);
  }
}

// A widget that a user can tell has the focus: an edit box shows its caret, Qt's buttons, lists
// and drop-down lists draw their own focus frame, and a tab control marks its current tab.
bool ShowsFocus(QWidget* widget) {
  if (auto* tabs = dynamic_cast<ui::MultiRowTabs*>(widget)) {
    return tabs->FocusMarkedTab() == tabs->CurrentPage();
  }
  return qobject_cast<QLineEdit*>(widget) != nullptr ||
         qobject_cast<QAbstractButton*>(widget) != nullptr ||
         qobject_cast<QComboBox*>(widget) != nullptr ||
         qobject_cast<QListWidget*>(widget) != nullptr;
}

// From the starting control of every page, Tab goes round the page's stops and back; each stop
// is a tab stop of the model and shows that it has the focus.
TEST_F(RealInputTest, TabVisitsOnlyStopsThatShowTheFocus) {
  for (int page = 0; page < static_cast<int>(Get("选择夹1").Pages().size()); ++page) {
    ShowPage(page);
    QWidget* start = QApplication::focusWidget();
    ASSERT_NE(start, nullptr) << "page " << page;
    std::vector<std::string> round;
    for (int press = 0; press < 60; ++press) {
      Key(Qt::Key_Tab);
      QWidget* stop = QApplication::focusWidget();
      const Control* control = binding.ControlOf(stop);
      ASSERT_NE(control, nullptr) << "page " << page << " after " << round.size() << " stops";
      round.push_back(control->Name());
      EXPECT_TRUE(control->GetWindow().StopsTab(*control)) << control->Name();
      EXPECT_TRUE(ShowsFocus(stop)) << control->Name();
      EXPECT_EQ(desktop.Focus(), control) << control->Name();
      if (stop == start) break;
    }
    EXPECT_EQ(QApplication::focusWidget(), start) << "page " << page << ": Tab never came back";
    EXPECT_EQ(std::count(round.begin(), round.end(), "选择夹1"), 1) << "page " << page;
  }
}

// A radio group is one Tab stop: Tab and Shift+Tab enter it at its checked radio and the next
// press leaves it, so that Space can never switch a mode by the way; the arrows move within it.
TEST_F(RealInputTest, TabStopsOnceInARadioGroupAtItsCheckedRadio) {
  int groups = 0;
  for (int page = 0; page < static_cast<int>(Get("选择夹1").Pages().size()); ++page) {
    ShowPage(page);
    std::vector<std::vector<Control*>> seen;
    for (const auto& control : main->Controls()) {
      if (control->GetKind() != model::Kind::RadioButton || !control->TabStop() ||
          control->ParentPage() != page || !control->Visible()) {
        continue;
      }
      std::vector<Control*> group = main->RadioGroup(*control);
      if (std::find(seen.begin(), seen.end(), group) != seen.end()) continue;
      seen.push_back(group);
      ++groups;
      const auto inGroup = [&group](const Control* c) {
        return std::find(group.begin(), group.end(), c) != group.end();
      };
      for (Control* radio : group) {
        QTest::mouseClick(MainScreen(), Qt::LeftButton, {}, Centre(Widget(*radio)));
        ASSERT_TRUE(radio->Checked()) << radio->Name();
        for (const Qt::Key away : {Qt::Key_Tab, Qt::Key_Backtab}) {
          const Qt::Key back = away == Qt::Key_Tab ? Qt::Key_Backtab : Qt::Key_Tab;
          Key(away);
          EXPECT_FALSE(inGroup(FocusControl())) << radio->Name() << " left by " << away;
          Key(back);
          EXPECT_EQ(FocusControl(), radio) << radio->Name() << " entered by " << back;
        }
      }
    }
  }
  EXPECT_GT(groups, 0);
}

// On the focused page tabs the arrow keys turn the page as a click on the tab does: the page
// rules move the focus into the new page's starting control and set the density strip.
TEST_F(RealInputTest, ArrowKeysTurnThePagesOfTheMainTabs) {
  Control& tabs = Get("选择夹1");
  ShowPage(5);
  model::ChooseItem(Get("密度框"), 15);
  ASSERT_TRUE(TabBackTo(tabs));
  EXPECT_EQ(Tabs(tabs)->FocusMarkedTab(), 5);
  Key(Qt::Key_Right);
  EXPECT_EQ(tabs.CurrentPage(), 6);
  EXPECT_EQ(Tabs(tabs)->CurrentPage(), 6);
  EXPECT_EQ(FocusControl(), &Get("矩形高"));
  EXPECT_EQ(Get("密度").Text(), "2.71");
  ASSERT_TRUE(TabBackTo(tabs));
  Key(Qt::Key_Down);
  EXPECT_EQ(tabs.CurrentPage(), 7);
  EXPECT_EQ(FocusControl(), &Get("钢D"));
  ASSERT_TRUE(TabBackTo(tabs));
  Key(Qt::Key_Up);
  ASSERT_TRUE(TabBackTo(tabs));
  Key(Qt::Key_Left);
  EXPECT_EQ(tabs.CurrentPage(), 5);
  ASSERT_TRUE(TabBackTo(tabs));
  Key(Qt::Key_Left);  // to a page with the density fixed
  EXPECT_EQ(tabs.CurrentPage(), 4);
  EXPECT_EQ(Get("密度").Text(), "7.85");
  EXPECT_EQ(FocusControl(), &Get("计算长度L"));
  // With NumLock off the keypad's arrows come with the keypad modifier: they turn alike.
  ASSERT_TRUE(TabBackTo(tabs));
  Key(Qt::Key_Right, Qt::KeypadModifier);
  EXPECT_EQ(tabs.CurrentPage(), 5);
  EXPECT_EQ(FocusControl(), &Get("普板厚"));
  ASSERT_TRUE(TabBackTo(tabs));
  Key(Qt::Key_Up, Qt::KeypadModifier);
  EXPECT_EQ(tabs.CurrentPage(), 4);
}

// No wrapping: Left on the first page and Right on the last change nothing; nor does an arrow with
// a modifier on any page.
TEST_F(RealInputTest, ArrowKeysStopAtTheFirstAndLastPage) {
  Control& tabs = Get("选择夹1");
  const int last = static_cast<int>(tabs.Pages().size()) - 1;
  struct Row {
    int page;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  };
  for (const Row row :
       {Row{0, Qt::Key_Left, {}}, Row{0, Qt::Key_Up, {}}, Row{last, Qt::Key_Right, {}},
        Row{last, Qt::Key_Down, {}}, Row{3, Qt::Key_Down, Qt::AltModifier},
        Row{3, Qt::Key_Right, Qt::ControlModifier}, Row{3, Qt::Key_Left, Qt::ShiftModifier}}) {
    ShowPage(row.page);
    ASSERT_TRUE(TabBackTo(tabs));
    Key(row.key, row.modifiers);
    EXPECT_EQ(tabs.CurrentPage(), row.page) << row.key << " with " << row.modifiers;
    EXPECT_EQ(QApplication::focusWidget(), Widget(tabs));
  }
}

// The checker-plate tabs: each turn empties the checker plate, as a click on a tab does, and the
// focus stays on the tabs, so that the next arrow turns on.
TEST_F(RealInputTest, ArrowKeysTurnTheCheckerPlatePages) {
  ShowPage(5);
  Control& tabs = Get("花纹钢板夹");
  TypeInto("花纹宽", "1000");
  ASSERT_TRUE(TabBackTo(tabs));
  EXPECT_EQ(Tabs(tabs)->FocusMarkedTab(), 0);
  Key(Qt::Key_Right);
  EXPECT_EQ(tabs.CurrentPage(), 1);
  EXPECT_EQ(Get("花纹宽").Text(), "");
  EXPECT_EQ(Tabs(tabs)->FocusMarkedTab(), 1);
  Key(Qt::Key_Down);
  EXPECT_EQ(tabs.CurrentPage(), 2);
  Key(Qt::Key_Down);
  EXPECT_EQ(tabs.CurrentPage(), 2);
  Key(Qt::Key_Up);
  Key(Qt::Key_Left);
  Key(Qt::Key_Left);
  EXPECT_EQ(tabs.CurrentPage(), 0);
  EXPECT_EQ(Tabs(tabs)->CurrentPage(), 0);
  EXPECT_EQ(Get("选择夹1").CurrentPage(), 5);
  // The keypad's arrows, NumLock off.
  Key(Qt::Key_Down, Qt::KeypadModifier);
  EXPECT_EQ(tabs.CurrentPage(), 1);
  Key(Qt::Key_Right, Qt::KeypadModifier);
  EXPECT_EQ(tabs.CurrentPage(), 2);
  Key(Qt::Key_Left, Qt::KeypadModifier);
  EXPECT_EQ(tabs.CurrentPage(), 1);
  EXPECT_EQ(Tabs(tabs)->FocusMarkedTab(), 1);
  // The focus mark goes with the focus.
  Key(Qt::Key_Tab);
  ASSERT_NE(QApplication::focusWidget(), Widget(tabs));
  EXPECT_EQ(Tabs(tabs)->FocusMarkedTab(), -1);
}

// The focus mark on the current tab is a dotted frame one pixel wide, as far from the tab's left
// edge as from its right, so the caption stays in the middle of it.
TEST_F(RealInputTest, TheFocusMarkIsAThinFrameCentredAcrossTheTab) {
  ShowPage(5);
  Control& tabs = Get("花纹钢板夹");
  ASSERT_TRUE(TabBackTo(tabs));
  ASSERT_EQ(Tabs(tabs)->FocusMarkedTab(), 0);
  QWidget* tab = Tabs(tabs)->Tab(0);
  const QImage marked = tab->grab().toImage();
  Key(Qt::Key_Tab);
  ASSERT_EQ(Tabs(tabs)->FocusMarkedTab(), -1);
  const QImage unmarked = tab->grab().toImage();
  ASSERT_EQ(marked.size(), unmarked.size());
  QRect frame;
  for (int y = 0; y < marked.height(); ++y) {
    for (int x = 0; x < marked.width(); ++x) {
      if (marked.pixel(x, y) != unmarked.pixel(x, y)) frame |= QRect(x, y, 1, 1);
    }
  }
  ASSERT_TRUE(frame.isValid()) << "no focus mark drawn";
  EXPECT_EQ(frame.left(), marked.width() - 1 - frame.right());
  EXPECT_GE(frame.top(), 2);
  for (int y = 0; y < marked.height(); ++y) {
    for (int x = 0; x < marked.width(); ++x) {
      const bool onFrame =
          x == frame.left() || x == frame.right() || y == frame.top() || y == frame.bottom();
      EXPECT_TRUE(onFrame || marked.pixel(x, y) == unmarked.pixel(x, y))
          << "mark drawn inside its frame at " << x << "," << y;
    }
  }
}

// An arrow key that a field leaves unused (Up and Down in an edit box) does not turn the page
// of the tab control the field stands on; nor does one that a list leaves unused, Up on its first
// row or Down on its last.
TEST_F(RealInputTest, ArrowKeysInAFieldLeaveThePageAlone) {
  ShowPage(5);
  TypeInto("圆豆高", "");
  for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right})
    Key(key);
  EXPECT_EQ(Get("花纹钢板夹").CurrentPage(), 0);
  EXPECT_EQ(Get("选择夹1").CurrentPage(), 5);

  ShowPage(2);
  auto* list = qobject_cast<QListWidget*>(Widget("普工表"));
  for (const auto& [row, key] :
       {std::pair{0, Qt::Key_Up}, std::pair{list->count() - 1, Qt::Key_Down}}) {
    list->scrollToItem(list->item(row));
    const QRect item = list->visualItemRect(list->item(row));
    QTest::mouseClick(MainScreen(), Qt::LeftButton, {},
                      list->viewport()->mapTo(list->window(), item.center()));
    ASSERT_EQ(Get("普工表").CurrentItem(), row);
    Key(key);
    EXPECT_EQ(Get("选择夹1").CurrentPage(), 2) << key;
    EXPECT_EQ(Get("普工表").CurrentItem(), row) << key;
  }
}

// A result wider than its box shows its beginning: the caret of a program write stands before
// the first digit, and the box, once painted, keeps it in view.
TEST_F(RealInputTest, OverlongResultsShowTheirFirstDigit) {
  using Texts = std::vector<std::pair<const char*, const char*>>;
  struct Row {
    int page;
    Texts typed;
    Texts results;
  };
  const Row rows[] = {
      {7, {{"钢D", "300"}, {"钢长度", "12"}}, {{"钢重量", "6658.608"}}},
      {10, {{"球直径", "5000"}}, {{"球体积", "65449846.948"}, {"球重量", "513781.299"}}},
  };
  for (const Row& row : rows) {
    ShowPage(row.page);
    for (const auto& [field, text] : row.typed)
      TypeInto(field, text);
    for (const auto& [name, shown] : row.results) {
      auto* result = qobject_cast<QLineEdit*>(Widget(name));
      ASSERT_NE(result, nullptr);
      ASSERT_EQ(result->text().toStdString(), shown);
      // The text area is the box less its frame and a margin of 2 px on each side.
      const int frame = result->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
      ASSERT_GT(result->fontMetrics().horizontalAdvance(result->text()),
                result->width() - 2 * (frame + 2))
          << name << " is no longer too narrow for its value";
      result->grab();  // the box decides what part of its text shows when it is painted
      EXPECT_EQ(result->cursorPosition(), 0) << name;
      const QRect caret = result->inputMethodQuery(Qt::ImCursorRectangle).toRect();
      EXPECT_GE(caret.center().x(), 0) << name;
      EXPECT_LT(caret.center().x(), 8) << name;
    }
  }
}

// The caret of the field being typed in stays after what was typed.
TEST_F(RealInputTest, TypingKeepsTheCaretAtTheEnd) {
  ShowPage(7);
  TypeInto("钢D", "123");
  EXPECT_EQ(qobject_cast<QLineEdit*>(Widget("钢D"))->cursorPosition(), 3);
}

// Only the left button chooses a list row; the right and middle buttons leave the row and the
// typed fields alone.
TEST_F(RealInputTest, OnlyTheLeftButtonChoosesAListRow) {
  struct Row {
    int page;
    const char* list;
    const char* typed;  // a field the choice rewrites
  };
  for (const Row row : {Row{5, "圆豆板表", "花纹宽"}, Row{6, "轨道表", "钢轨高度"}}) {
    ShowPage(row.page);
    TypeInto(row.typed, "12");
    auto* list = qobject_cast<QListWidget*>(Widget(row.list));
    ASSERT_NE(list, nullptr) << row.list;
    const QRect item = list->visualItemRect(list->item(1));
    const QPoint at = list->viewport()->mapTo(list->window(), item.center());
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
      QTest::mouseClick(MainScreen(), button, {}, at);
      QTest::mouseDClick(MainScreen(), button, {}, at);
      EXPECT_EQ(Get(row.list).CurrentItem(), -1) << row.list << " button " << button;
      EXPECT_EQ(list->currentRow(), -1) << row.list;
      EXPECT_EQ(Get(row.typed).Text(), "12") << row.list;
    }
    QTest::mouseClick(MainScreen(), Qt::LeftButton, {}, at);
    EXPECT_EQ(Get(row.list).CurrentItem(), 1) << row.list;
    EXPECT_NE(Get(row.typed).Text(), "12") << row.list;
  }
}

// Enter on the focused button of a reference window presses it, the main keyboard's Return and
// the keypad's Enter alike: the page buttons turn the round-tube table, the exit buttons close
// their window.
TEST_F(RealInputTest, EnterPressesTheFocusedButtonOfAReferenceWindow) {
  struct Row {
    std::string_view window;
    const char* button;
    bool closes;
    Qt::Key key = Qt::Key_Return;
    Qt::KeyboardModifiers modifiers = {};
  };
  const Row rows[] = {
      {forms::kRoundTubeTableWindow, "按钮2", false},
      {forms::kRoundTubeTableWindow, "按钮3", false},
      {forms::kRoundTubeTableWindow, "按钮1", false},
      {forms::kRoundTubeTableWindow, "按钮2", false, Qt::Key_Enter, Qt::KeypadModifier},
      {forms::kRoundTubeTableWindow, "按钮4", true},
      {forms::kRectTubeTableWindow, "按钮1", true},
      {forms::kRectTubeTableWindow, "按钮1", true, Qt::Key_Enter, Qt::KeypadModifier},
      {forms::kTSectionTableWindow, "按钮1", true},
  };
  for (const Row& row : rows) {
    model::Window* window = desktop.OpenWindow(row.window);
    Activate(*window);
    QWidget* button = Widget(window->Get(row.button));
    for (int press = 0; press < 10 && QApplication::focusWidget() != button; ++press)
      Key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), button) << row.window << "." << row.button;
    const std::string caption = window->Get(row.button).Caption();
    Key(row.key, row.modifiers);
    if (row.closes) {
      EXPECT_EQ(desktop.FindWindow(row.window), nullptr) << row.window << "." << row.button;
      continue;
    }
    // 按钮N shows page N of the table, its picture 图片框N.
    const std::string picture =
        "图片框" + std::string(row.button).substr(std::string("按钮").size());
    EXPECT_TRUE(window->Get(picture).Visible()) << row.button;
    EXPECT_TRUE(Widget(window->Get(picture))->isVisible()) << row.button;
  }
}

// Enter in the expression field and on the focused 开始计算 computes, by the main keyboard's
// Return and by the keypad's Enter alike (the page takes both as its Enter key); Space presses
// the button as a click does.
TEST_F(RealInputTest, EnterFromEitherKeyboardComputesTheExpression) {
  struct Row {
    const char* what;
    const char* focus;  // where the key goes
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* expression;
    const char* result;  // the last good value after a faulty expression
    std::size_t messages = 0;
  };
  const Row rows[] = {
      {"Return in the field", "计算式", Qt::Key_Return, {}, "1+2", "3"},
      {"the keypad's Enter in the field", "计算式", Qt::Key_Enter, Qt::KeypadModifier, "2*3", "6"},
      {"Return on the button", "开始计算", Qt::Key_Return, {}, "9-5", "4"},
      {"the keypad's Enter on the button", "开始计算", Qt::Key_Enter, Qt::KeypadModifier, "10/2",
       "5"},
      {"Space on the button", "开始计算", Qt::Key_Space, {}, "3+4", "7"},
      // The page takes the key and the button is not pressed as well: one message, not two.
      {"Return on the button, a faulty expression", "开始计算", Qt::Key_Return, {}, "2+", "7", 1},
      {"the keypad's Enter on the button, a faulty expression", "开始计算", Qt::Key_Enter,
       Qt::KeypadModifier, "2+", "7", 1},
  };
  ShowPage(9);
  for (const Row& row : rows) {
    TypeInto("短边", "");  // so that the click into the expression selects it whole
    TypeInto("计算式", row.expression);
    for (int press = 0; press < 20 && FocusControl() != &Get(row.focus); ++press)
      Key(Qt::Key_Tab);
    ASSERT_EQ(FocusControl(), &Get(row.focus)) << row.what;
    if (row.messages == 0) {
      ASSERT_NE(Get("计算结果").Text(), row.result) << row.what;
    }
    const std::size_t shown = platform.messages.size();
    Key(row.key, row.modifiers);
    EXPECT_EQ(Get("计算结果").Text(), row.result) << row.what;
    EXPECT_EQ(platform.messages.size() - shown, row.messages) << row.what;
  }
}

// A click on the tab of the page shown keeps it drawn as the current tab, though Qt's checkable
// button takes the click for a toggle; the page stays, and no other tab looks current.
TEST_F(RealInputTest, AClickOnTheCurrentTabKeepsItDrawnCurrent) {
  ShowPage(5);
  const QPoint away = Centre(Widget("时间"));  // no hover look on a tab
  for (const char* name : {"选择夹1", "花纹钢板夹"}) {
    Control& tabs = Get(name);
    const int current = tabs.CurrentPage();
    QWidget* tab = Tabs(tabs)->Tab(current);
    QTest::mouseMove(MainScreen(), away);
    const QImage before = tab->grab().toImage();
    ClickTab(tabs, current);
    EXPECT_EQ(tabs.CurrentPage(), current) << name;
    EXPECT_EQ(Tabs(tabs)->CurrentPage(), current) << name;
    for (int page = 0; page < Tabs(tabs)->Count(); ++page) {
      EXPECT_EQ(static_cast<QAbstractButton*>(Tabs(tabs)->Tab(page))->isChecked(), page == current)
          << name << " tab " << page;
    }
    QTest::mouseMove(MainScreen(), away);
    EXPECT_TRUE(tab->grab().toImage() == before) << name << ": the current tab is drawn anew";
  }
}

// The first click of a double-click on an exit button closes the window; the second, already
// on its way, reaches nothing.
TEST_F(RealInputTest, DoubleClickOnAnExitButtonClosesItsWindowOnce) {
  for (std::string_view name : {forms::kRoundTubeTableWindow, forms::kRectTubeTableWindow}) {
    model::Window* window = desktop.OpenWindow(name);
    Activate(*window);
    const Control* exit = nullptr;
    for (const auto& control : window->Controls()) {
      if (control->Caption() == "退出&E") exit = control.get();
    }
    ASSERT_NE(exit, nullptr) << name;
    QWidget* button = Widget(*exit);
    QTest::mouseDClick(ScreenOf(button), Qt::LeftButton, {}, Centre(button));
    EXPECT_EQ(desktop.FindWindow(name), nullptr) << name;
  }
  EXPECT_NE(desktop.FindWindow(forms::kMainWindowName), nullptr);
}

// A button held on a list while the keyboard turns the page hides the list under the mouse; Qt
// would give the list the focus at the next press of another button, and keys would go to a
// list the user no longer sees.
TEST_F(RealInputTest, APressHeldAcrossAPageTurnLeavesNoFocusOnTheHiddenPage) {
  ShowPage(5);
  auto* list = qobject_cast<QListWidget*>(Widget("圆豆板表"));
  const QRect item = list->visualItemRect(list->item(1));
  QTest::mousePress(MainScreen(), Qt::LeftButton, {},
                    list->viewport()->mapTo(list->window(), item.center()));
  ASSERT_EQ(Get("圆豆板表").CurrentItem(), 1);
  ASSERT_TRUE(TabBackTo(Get("选择夹1")));
  Key(Qt::Key_Right);
  ASSERT_EQ(FocusControl(), &Get("矩形高"));
  QTest::mouseClick(MainScreen(), Qt::MiddleButton, {}, Centre(Widget("矩形宽")));
  EXPECT_EQ(FocusControl(), &Get("矩形高"));
  EXPECT_EQ(desktop.Focus(), &Get("矩形高"));
  Key(Qt::Key_Down);
  EXPECT_EQ(Get("圆豆板表").CurrentItem(), 1);
  // The held button moves on over where the list lay, now under the next page's fields: the list
  // still receives the moves, and must choose none of the rows it no longer shows.
  const QPoint listPlace = Centre(list);
  QTest::mouseMove(MainScreen(), listPlace);
  EXPECT_EQ(Get("圆豆板表").CurrentItem(), 1);
  EXPECT_EQ(list->currentRow(), 1);
  EXPECT_EQ(FocusControl(), &Get("矩形高"));
  // A press of another button there goes to the list that holds the mouse, and Qt gives it the
  // focus: the focus goes back to 矩形高, or nowhere while 矩形高 is disabled.
  QTest::mouseClick(MainScreen(), Qt::MiddleButton, {}, listPlace);
  EXPECT_FALSE(list->hasFocus());
  EXPECT_EQ(FocusControl(), &Get("矩形高"));
  Key(Qt::Key_Down);
  EXPECT_EQ(Get("圆豆板表").CurrentItem(), 1);
  Get("矩形高").SetEnabled(false);
  QTest::mouseClick(MainScreen(), Qt::MiddleButton, {}, listPlace);
  EXPECT_FALSE(list->hasFocus());
  EXPECT_EQ(QApplication::focusWidget(), nullptr);
  EXPECT_EQ(list->currentRow(), 1);
  QTest::mouseRelease(MainScreen(), Qt::LeftButton, {}, Centre(Widget("矩形宽")));
}

// A mnemonic presses its button a moment later. Alt+Q then Alt+A: the exit comes first and
// destroys the window; the late click of 开始计算(&A) then reaches nothing.
TEST_F(RealInputTest, AMnemonicsLateClickAfterTheExitReachesNothing) {
  ShowPage(9);
  Key(Qt::Key_Q, Qt::AltModifier);
  Key(Qt::Key_A, Qt::AltModifier);
  ASSERT_NE(desktop.FindWindow(forms::kMainWindowName), nullptr);
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  QApplication::processEvents();  // both clicks fall due
  EXPECT_EQ(desktop.FindWindow(forms::kMainWindowName), nullptr);
}

// After a mnemonic the user sees where the focus went: the button it pressed shows the focus
// mark as it does after Tab, not the look of a button focused by the mouse. The window has not
// seen Tab before the mnemonic, which would have turned the focus mark on for good.
TEST_F(RealInputTest, AButtonPressedByItsMnemonicShowsTheFocusMark) {
  ShowPage(9);
  QWidget* button = Widget("开始计算");
  const auto look = [&] {
    QTest::mouseMove(MainScreen(), QPoint(1, 1));  // no hover highlight
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    QApplication::processEvents();  // a mnemonic's click falls due
    EXPECT_EQ(QApplication::focusWidget(), button);
    return button->grab().toImage();
  };
  QTest::mouseClick(MainScreen(), Qt::LeftButton, {}, Centre(button));
  const QImage byMouse = look();
  TypeInto("短边", "3");
  Key(Qt::Key_A, Qt::AltModifier);
  const QImage byMnemonic = look();
  TypeInto("短边", "3");
  while (QApplication::focusWidget() != button)
    Key(Qt::Key_Tab);
  const QImage byTab = look();
  ASSERT_FALSE(byTab == byMouse) << "the style draws no focus mark";
  EXPECT_TRUE(byMnemonic == byTab) << "the button looks as if focused by the mouse";
}

// A paste of 100,000 characters into the expression field keeps every one, in the widget and in
// the model, and the sum computes. Qt's own undo history of the paste, a record for each
// character, is not kept.
TEST_F(RealInputTest, AHundredThousandCharacterPasteKeepsEveryCharacter) {
  ShowPage(9);
  QString sum = QStringLiteral("1");
  while (sum.size() < 100000 - 1)
    sum += QStringLiteral("+1");
  sum += QStringLiteral("0");  // … +10: exactly 100,000 characters
  ASSERT_EQ(sum.size(), 100000);
  QApplication::clipboard()->setText(sum);
  ASSERT_EQ(FocusControl(), &Get("计算式"));
  Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Get("计算式").Text().size(), 100000U);
  EXPECT_EQ(qobject_cast<QLineEdit*>(Widget("计算式"))->text().size(), 100000);
  EXPECT_FALSE(qobject_cast<QLineEdit*>(Widget("计算式"))->isUndoAvailable());
  Key(Qt::Key_Return);
  EXPECT_EQ(Get("计算结果").Text(), "50009");
}

}  // namespace
