// The window passes on to the model only what the user did: nothing for a focus change, a window
// activation, a click on a caption or a close request for a window already gone, and exactly
// the choice, selection or paste that the user's own button or key asked for.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <chrono>
#include <functional>
#include <optional>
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

// A close request from the window system (the title bar's close button, Alt+F4, a log-out).
void RequestClose(QWindow* window) {
  QCloseEvent close;
  QApplication::sendEvent(window, &close);
}

QLineEdit* LineEdit(QWidget* widget) {
  return qobject_cast<QLineEdit*>(widget);
}

// Where the caret stands before character `position` of the edit box, in its window.
QPoint CaretPoint(QLineEdit* edit, int position) {
  const int kept = edit->cursorPosition();
  edit->setCursorPosition(position);
  const QPoint caret = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
  edit->setCursorPosition(kept);
  return edit->mapTo(edit->window(), caret);
}

// A point of `area` (a widget on a page) where the window finds `wanted` under the mouse.
std::optional<QPoint> PointWhereWindowFinds(QWidget* area, QWidget* wanted) {
  QWidget* window = area->window();
  for (int y = 1; y < area->height(); y += 3) {
    for (int x = 1; x < area->width(); x += 3) {
      const QPoint at = area->mapTo(window, QPoint(x, y));
      if (window->childAt(at) == wanted) return at;
    }
  }
  return std::nullopt;
}

// Two close requests for one window back to back, as a double-click on the close button or a
// quick second Alt+F4 sends them: the first closes the window, the second finds it gone.
TEST_F(RealInputTest, ASecondCloseRequestForAClosingWindowDoesNothing) {
  model::Window* table = desktop.OpenWindow(forms::kRectTubeTableWindow);
  const QPointer<QWindow> handle = binding.WidgetOf(*table)->windowHandle();
  RequestClose(handle);
  ASSERT_EQ(desktop.FindWindow(forms::kRectTubeTableWindow), nullptr);
  ASSERT_FALSE(handle.isNull());  // hidden, not yet deleted: the window system can still ask
  RequestClose(handle);
  EXPECT_EQ(desktop.FindWindow(forms::kRectTubeTableWindow), nullptr);
  EXPECT_NE(desktop.FindWindow(forms::kMainWindowName), nullptr);
}

// A log-out or a "close all" asks every window in turn: the main window's close takes the
// reference window with it, and the request for that window then finds it gone.
TEST_F(RealInputTest, ACloseRequestAfterTheMainWindowClosedDoesNothing) {
  model::Window* table = desktop.OpenWindow(forms::kRectTubeTableWindow);
  const QPointer<QWindow> tableHandle = binding.WidgetOf(*table)->windowHandle();
  RequestClose(MainScreen());
  ASSERT_EQ(desktop.FindWindow(forms::kMainWindowName), nullptr);
  ASSERT_FALSE(tableHandle.isNull());
  RequestClose(tableHandle);
  EXPECT_TRUE(desktop.Windows().empty());
}

// A click at `at`, and the window system's close request for the same window queued behind the
// click's release, as both arrive together from the X server.
void ClickThenCloseRequest(QWindow* window, QPoint at) {
  QTest::mousePress(window, Qt::LeftButton, {}, at);
  QCoreApplication::postEvent(window, new QCloseEvent);
  QTest::mouseRelease(window, Qt::LeftButton, {}, at);
}

// A click on an exit button, then the window system's close request for the same window.
TEST_F(RealInputTest, ACloseRequestAfterTheExitButtonDoesNothing) {
  model::Window* table = desktop.OpenWindow(forms::kRectTubeTableWindow);
  Activate(*table);
  QWidget* exit = Widget(table->Get("按钮1"));
  ASSERT_EQ(table->Get("按钮1").Caption(), "退出&E");
  ClickThenCloseRequest(ScreenOf(exit), Centre(exit));
  EXPECT_EQ(desktop.FindWindow(forms::kRectTubeTableWindow), nullptr);
  EXPECT_NE(desktop.FindWindow(forms::kMainWindowName), nullptr);

  Activate(*main);
  ClickThenCloseRequest(MainScreen(), Centre(Widget("退出")));
  EXPECT_TRUE(desktop.Windows().empty());
}

struct ListRow {
  int page;
  const char* list;
  const char* typed;  // a field that a choice in the list rewrites
};

const ListRow kLists[] = {
    {2, "普工表", "计算长度I"}, {3, "普槽表", "计算长度C"}, {4, "等角表", "计算长度L"},
    {5, "圆豆板表", "花纹宽"},  {6, "轨道表", "钢轨高度"},
};

// A list that gains the focus by a click on its scroll bar or a right click on a row, then loses
// it to another window and gets it back, has chosen nothing: no row is current and the typed
// field keeps its text.
TEST_F(RealInputTest, AListGainingTheFocusChoosesNothing) {
  for (const ListRow& row : kLists) {
    ShowPage(row.page);
    TypeInto(row.typed, "6");
    auto* list = qobject_cast<QListWidget*>(Widget(row.list));
    QScrollBar* bar = list->verticalScrollBar();
    if (bar->isVisible()) {
      const QPoint lowerPart = bar->rect().center() + QPoint(0, bar->height() / 4);
      QTest::mouseClick(MainScreen(), Qt::LeftButton, {}, bar->mapTo(bar->window(), lowerPart));
    } else {
      const QRect item = list->visualItemRect(list->item(1));
      QTest::mouseClick(MainScreen(), Qt::RightButton, {},
                        list->viewport()->mapTo(list->window(), item.center()));
    }
    ASSERT_EQ(QApplication::focusWidget(), list) << row.list;
    QApplication::setActiveWindow(nullptr);
    QApplication::processEvents();
    Activate(*main);
    ASSERT_EQ(QApplication::focusWidget(), list) << row.list;
    EXPECT_EQ(Get(row.list).CurrentItem(), -1) << row.list;
    EXPECT_EQ(list->currentRow(), -1) << row.list;
    EXPECT_TRUE(list->selectedItems().isEmpty()) << row.list;
    EXPECT_EQ(Get(row.typed).Text(), "6") << row.list;
  }
}

// Where the centre of row `index` of the list lies in its window.
QPoint RowPoint(QListWidget* list, int index) {
  return list->viewport()->mapTo(list->window(), list->visualItemRect(list->item(index)).center());
}

// Once chosen, a row stays chosen and shown: Ctrl+Space and a Ctrl+click on it, which toggle a
// row off in Qt's lists, and a right click or a right drag elsewhere change nothing; Down chooses
// the next row, as a key in the list does.
TEST_F(RealInputTest, AChosenRowStaysChosenAndShown) {
  for (const ListRow& row : kLists) {
    ShowPage(row.page);
    auto* list = qobject_cast<QListWidget*>(Widget(row.list));
    QTest::mouseClick(MainScreen(), Qt::LeftButton, {}, RowPoint(list, 1));
    ASSERT_EQ(Get(row.list).CurrentItem(), 1) << row.list;
    Key(Qt::Key_Space, Qt::ControlModifier);
    QTest::mouseClick(MainScreen(), Qt::LeftButton, Qt::ControlModifier, RowPoint(list, 1));
    QTest::mouseClick(MainScreen(), Qt::RightButton, {}, RowPoint(list, 2));
    QTest::mousePress(MainScreen(), Qt::RightButton, {}, RowPoint(list, 2));
    QTest::mouseMove(MainScreen(), RowPoint(list, 3));
    QTest::mouseRelease(MainScreen(), Qt::RightButton, {}, RowPoint(list, 3));
    EXPECT_EQ(Get(row.list).CurrentItem(), 1) << row.list;
    EXPECT_EQ(list->currentRow(), 1) << row.list;
    ASSERT_EQ(list->selectedItems().size(), 1) << row.list;
    EXPECT_EQ(list->row(list->selectedItems().front()), 1) << row.list;
    Key(Qt::Key_Down);
    EXPECT_EQ(Get(row.list).CurrentItem(), 2) << row.list;
    EXPECT_EQ(list->currentRow(), 2) << row.list;
    EXPECT_TRUE(list->item(2)->isSelected()) << row.list;
  }
}

// A key in a list chooses the row it moves to, the keypad's arrows with NumLock off too; a key
// that moves nowhere chooses nothing, and Space or Ctrl+Space, which toggle the row in Qt's lists,
// leave the chosen row chosen and shown.
TEST_F(RealInputTest, AKeyInAListChoosesTheRowItMovesTo) {
  ShowPage(2);
  auto* list = qobject_cast<QListWidget*>(Widget("普工表"));
  const int last = list->count() - 1;
  constexpr int kFurther = -1;  // a row after the first, wherever a page ends
  struct Row {
    int from;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int to;
  };
  const Row rows[] = {
      {2, Qt::Key_Down, {}, 3},
      {2, Qt::Key_Up, {}, 1},
      {2, Qt::Key_Down, Qt::KeypadModifier, 3},
      {2, Qt::Key_Up, Qt::KeypadModifier, 1},
      {2, Qt::Key_Home, {}, 0},
      {2, Qt::Key_End, {}, last},
      {0, Qt::Key_PageDown, {}, kFurther},
      {0, Qt::Key_Up, {}, 0},
      {last, Qt::Key_Down, {}, last},
      {2, Qt::Key_Space, Qt::ControlModifier, 2},
      {2, Qt::Key_Space, {}, 2},
  };
  for (const Row& row : rows) {
    const std::string what = std::to_string(row.from) + " then key " + std::to_string(row.key);
    list->scrollToItem(list->item(row.from));
    QTest::mouseClick(MainScreen(), Qt::LeftButton, {}, RowPoint(list, row.from));
    ASSERT_EQ(Get("普工表").CurrentItem(), row.from) << what;
    TypeInto("计算长度I", "6");  // a choice empties it
    // The right button gives the list the focus and chooses nothing.
    QTest::mouseClick(MainScreen(), Qt::RightButton, {}, RowPoint(list, row.from));
    ASSERT_EQ(QApplication::focusWidget(), list) << what;
    Key(row.key, row.modifiers);
    const int chosen = Get("普工表").CurrentItem();
    if (row.to == kFurther) {
      EXPECT_GT(chosen, row.from) << what;
    } else {
      EXPECT_EQ(chosen, row.to) << what;
    }
    EXPECT_EQ(list->currentRow(), chosen) << what;
    ASSERT_EQ(list->selectedItems().size(), 1) << what;
    EXPECT_EQ(list->row(list->selectedItems().front()), chosen) << what;
    EXPECT_EQ(Get("计算长度I").Text(), chosen == row.from ? "6" : "") << what;
  }
}

// While the left button is held in a list, the row under the pointer is chosen as the pointer
// reaches it and the fields follow, as a plain click on that row would make them; once the
// pointer leaves the list, the last row reached stays chosen.
TEST_F(RealInputTest, ALeftDragOverAListChoosesTheRowUnderThePointer) {
  for (const ListRow& row : kLists) {
    ShowPage(row.page);
    auto* list = qobject_cast<QListWidget*>(Widget(row.list));
    const auto fields = [&] {
      std::vector<std::string> texts;
      for (const auto& control : main->Controls()) {
        if (control->GetKind() == model::Kind::EditBox) texts.push_back(control->Text());
      }
      return texts;
    };
    const auto fieldsAfterClickOn = [&](int index) {
      QTest::mouseClick(MainScreen(), Qt::LeftButton, {}, RowPoint(list, index));
      return fields();
    };
    const std::vector<std::string> shownFor2 = fieldsAfterClickOn(2);
    const std::vector<std::string> shownFor3 = fieldsAfterClickOn(3);
    ASSERT_NE(shownFor2, shownFor3) << row.list;
    fieldsAfterClickOn(0);

    QTest::mousePress(MainScreen(), Qt::LeftButton, {}, RowPoint(list, 1));
    QTest::mouseMove(MainScreen(), RowPoint(list, 2));
    EXPECT_EQ(Get(row.list).CurrentItem(), 2) << row.list;
    EXPECT_EQ(fields(), shownFor2) << row.list;
    QTest::mouseMove(MainScreen(), RowPoint(list, 3));
    QTest::mouseRelease(MainScreen(), Qt::LeftButton, {}, RowPoint(list, 3));
    EXPECT_EQ(Get(row.list).CurrentItem(), 3) << row.list;
    EXPECT_EQ(list->currentRow(), 3) << row.list;
    EXPECT_EQ(fields(), shownFor3) << row.list;

    // Out of the list to the right, where no row lies.
    QPoint outside = RowPoint(list, 1);
    outside.setX(list->mapTo(list->window(), QPoint(list->width() + 5, 0)).x());
    QTest::mousePress(MainScreen(), Qt::LeftButton, {}, RowPoint(list, 2));
    QTest::mouseMove(MainScreen(), outside);
    QTest::mouseRelease(MainScreen(), Qt::LeftButton, {}, outside);
    EXPECT_EQ(Get(row.list).CurrentItem(), 2) << row.list;
    EXPECT_EQ(list->currentRow(), 2) << row.list;
  }
}

// A drag that leaves a list above, below or to either side, near it or far beyond the window,
// chooses only rows the list shows: outside them the last row reached stays chosen and the list
// does not scroll, whether it was scrolled or not.
TEST_F(RealInputTest, ADragLeavingAListChoosesNoRowThatItDoesNotShow) {
  for (const ListRow& row : kLists) {
    ShowPage(row.page);
    auto* list = qobject_cast<QListWidget*>(Widget(row.list));
    QScrollBar* bar = list->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 1) << row.list << ": every row shows";
    const QRect area = list->viewport()->rect();
    const QPoint middle = area.center();
    const QPoint away[] = {{middle.x(), -2},   {middle.x(), area.height() + 2},
                           {-2, middle.y()},   {area.width() + 2, middle.y()},
                           {middle.x(), -300}, {middle.x(), list->window()->height() + 300}};
    for (const int scrolled : {0, bar->maximum() / 2}) {
      for (const QPoint& to : away) {
        bar->setValue(scrolled);
        const int top = list->indexAt(QPoint(2, 2)).row();
        ASSERT_TRUE(area.contains(list->visualItemRect(list->item(top + 2))))
            << row.list << ": three rows show";
        const QPoint outside = list->viewport()->mapTo(list->window(), to);
        QTest::mousePress(MainScreen(), Qt::LeftButton, {}, RowPoint(list, top + 1));
        QTest::mouseMove(MainScreen(), RowPoint(list, top + 2));
        QTest::mouseMove(MainScreen(), outside);
        QTest::mouseRelease(MainScreen(), Qt::LeftButton, {}, outside);
        const std::string where = std::string(row.list) + " scrolled to " +
                                  std::to_string(scrolled) + ", pointer at " +
                                  std::to_string(to.x()) + "," + std::to_string(to.y());
        EXPECT_EQ(Get(row.list).CurrentItem(), top + 2) << where;
        EXPECT_EQ(list->currentRow(), top + 2) << where;
        EXPECT_EQ(bar->value(), scrolled) << where;
      }
    }
  }
}

// A drag that moves one pixel at a time through the first or last row the list shows, half-shown
// or not, and on out of the list, never scrolls it while the button is held and chooses only rows
// on the screen: the row under the pointer, or outside the rows the last one reached. Once the
// button is let go, the chosen row shows whole.
TEST_F(RealInputTest, ASlowDragThroughAListsEdgeNeitherScrollsNorChoosesAHiddenRow) {
  for (const ListRow& row : kLists) {
    ShowPage(row.page);
    auto* list = qobject_cast<QListWidget*>(Widget(row.list));
    QScrollBar* bar = list->verticalScrollBar();
    const QRect area = list->viewport()->rect();
    // The row on the screen under a point of the viewport, by the rows' rectangles.
    const auto shownAt = [list, area](QPoint at) {
      for (int index = 0; index < list->count(); ++index) {
        if ((list->visualItemRect(list->item(index)) & area).contains(at)) return index;
      }
      return -1;
    };
    for (const int scrolled : {0, bar->maximum() / 2}) {
      for (const int step : {1, -1}) {  // down through the bottom edge, up through the top
        bar->setValue(scrolled);
        const QPoint edge(area.center().x(), step > 0 ? area.bottom() : area.top());
        // The last row the list shows wholly on the side of the edge, where the drag begins.
        int from = shownAt(edge);
        if (!area.contains(list->visualItemRect(list->item(from)))) from -= step;
        QPoint at = list->visualItemRect(list->item(from)).center();
        const QPoint end(at.x(), step > 0 ? area.bottom() + 4 : area.top() - 4);
        const std::string where = std::string(row.list) + " scrolled to " +
                                  std::to_string(scrolled) + (step > 0 ? ", down" : ", up");
        QTest::mousePress(MainScreen(), Qt::LeftButton, {},
                          list->viewport()->mapTo(list->window(), at));
        int chosen = from;
        while (at != end) {
          at.ry() += step;
          QTest::mouseMove(MainScreen(), list->viewport()->mapTo(list->window(), at));
          if (shownAt(at) >= 0) chosen = shownAt(at);
          ASSERT_EQ(bar->value(), scrolled) << where << ", pointer at " << at.y();
          ASSERT_EQ(Get(row.list).CurrentItem(), chosen) << where << ", pointer at " << at.y();
          ASSERT_EQ(list->currentRow(), chosen) << where << ", pointer at " << at.y();
        }
        QTest::mouseRelease(MainScreen(), Qt::LeftButton, {},
                            list->viewport()->mapTo(list->window(), at));
        EXPECT_EQ(Get(row.list).CurrentItem(), chosen) << where;
        EXPECT_TRUE(area.contains(list->visualItemRect(list->item(chosen)))) << where;
      }
    }
  }
}

// Alt with a key that no mnemonic takes, held with any modifier but Ctrl (Shift, Super, the
// keypad's), types nothing and changes nothing, in a field, a drop-down list or a list: the desktop
// keeps such keys for menus and mnemonics. The third level of a layout (AltGr: Mode_switch on X11,
// Ctrl+Alt on Windows) and an input method's text still type.
TEST_F(RealInputTest, AltWithAKeyThatIsNoMnemonicChangesNothing) {
  struct Row {
    int page;
    const char* field;
  };
  const auto altKeys = [this] {
    for (const Qt::Key key : {Qt::Key_E, Qt::Key_H, Qt::Key_I, Qt::Key_5, Qt::Key_Backspace}) {
      for (const Qt::KeyboardModifiers with :
           {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier),
            Qt::KeyboardModifiers(Qt::MetaModifier), Qt::ShiftModifier | Qt::MetaModifier,
            Qt::KeyboardModifiers(Qt::KeypadModifier)}) {
        Key(key, Qt::AltModifier | with);
      }
    }
  };
  for (const Row row : {Row{7, "钢D"}, Row{9, "计算式"}, Row{2, "计算长度I"}}) {
    ShowPage(row.page);
    TypeInto(row.field, "1");
    altKeys();
    Type(QStringLiteral("2"));
    EXPECT_EQ(Get(row.field).Text(), "12") << row.field;
    EXPECT_EQ(LineEdit(Widget(row.field))->text().toStdString(), "12") << row.field;
  }
  for (const Row row : {Row{0, "规格"}, Row{2, "普工表"}}) {
    ShowPage(row.page);
    model::ChooseItem(Get(row.field), 1);
    QWidget* widget = Widget(row.field);
    widget->setFocus(Qt::OtherFocusReason);
    altKeys();
    EXPECT_EQ(Get(row.field).CurrentItem(), 1) << row.field;
  }

  ShowPage(9);
  TypeInto("短边", "");
  TypeInto("计算式", "1");
  QWindow* window = QApplication::focusWindow();
  QTest::keyClick(window, '+', Qt::GroupSwitchModifier);
  QTest::keyClick(window, '(', Qt::ControlModifier | Qt::AltModifier);
  QInputMethodEvent composed;
  composed.setCommitString(QStringLiteral("2"));
  QApplication::sendEvent(QApplication::focusWidget(), &composed);
  EXPECT_EQ(Get("计算式").Text(), "1+(2");
}

// An input method that commits what the user has chosen so far and goes on composing the rest in
// one event, as pinyin typed as a phrase does, keeps the rest on the screen while it is composed:
// the caret stands where it stands when the commit and the composition come one after the other.
// The input method's text then goes in whole, one run of typing that Ctrl+Z takes back.
TEST_F(RealInputTest, AnInputMethodsCommitKeepsTheRestOfItsCompositionShown) {
  ShowPage(9);
  TypeInto("短边", "");
  TypeInto("计算式", "");
  QWidget* field = Widget("计算式");
  // As the platform's input method delivers its text, to the focus widget.
  const auto send = [](const QString& commit, const QString& composing) {
    const QList<QInputMethodEvent::Attribute> caret{
        {QInputMethodEvent::Cursor, static_cast<int>(composing.size()), 1, QVariant()}};
    QInputMethodEvent event(composing, caret);
    event.setCommitString(commit);
    QApplication::sendEvent(QApplication::focusWidget(), &event);
  };
  const auto caretX = [field] {
    return field->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
  };
  send(QStringLiteral("1"), QString());
  send(QString(), QStringLiteral("ab"));
  const int inTwoEvents = caretX();
  send(QString(), QString());  // the composition given up
  Key(Qt::Key_Backspace);
  ASSERT_EQ(Get("计算式").Text(), "");
  const int empty = caretX();
  ASSERT_GT(inTwoEvents, empty);
  send(QStringLiteral("1"), QStringLiteral("ab"));
  EXPECT_EQ(caretX(), inTwoEvents);
  send(QStringLiteral("+2"), QString());
  EXPECT_EQ(Get("计算式").Text(), "1+2");
  EXPECT_FALSE(LineEdit(field)->isUndoAvailable()) << "Qt's history outlives the composition";
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Get("计算式").Text(), "");

  // A composition may end with a selection of the input method's, as a reconversion does: the
  // box keeps it, one character long too, while it empties Qt's history.
  send(QStringLiteral("12"), QStringLiteral("ab"));
  QInputMethodEvent selecting(QString(), {{QInputMethodEvent::Selection, 1, 1, QVariant()}});
  selecting.setCommitString(QStringLiteral("3"));
  QApplication::sendEvent(field, &selecting);
  EXPECT_EQ(Get("计算式").Text(), "123");
  EXPECT_EQ(LineEdit(field)->selectedText(), QStringLiteral("2"));
  EXPECT_FALSE(LineEdit(field)->isUndoAvailable());
  // A selection made towards the text's start keeps the caret at its start.
  TypeInto("短边", "");
  TypeInto("计算式", "");  // the click selects the whole text
  Key(Qt::Key_Backspace);
  send(QStringLiteral("45"), QStringLiteral("ab"));
  QInputMethodEvent backwards(QString(), {{QInputMethodEvent::Selection, 2, -1, QVariant()}});
  backwards.setCommitString(QStringLiteral("6"));
  QApplication::sendEvent(field, &backwards);
  EXPECT_EQ(Get("计算式").Text(), "456");
  EXPECT_EQ(LineEdit(field)->selectedText(), QStringLiteral("5"));
  EXPECT_EQ(LineEdit(field)->cursorPosition(), 1);
  EXPECT_FALSE(LineEdit(field)->isUndoAvailable());
}

// In a drop-down list's open list, as in a list box, only the left button chooses: the release of
// another button leaves the list open and the item where it was.
TEST_F(RealInputTest, OnlyTheLeftButtonChoosesInAnOpenDropDownList) {
  ShowPage(0);
  auto* box = qobject_cast<QComboBox*>(Widget("规格"));
  QTest::mouseClick(MainScreen(), Qt::LeftButton, {}, Centre(box));
  QWidget* popup = QApplication::activePopupWidget();
  ASSERT_NE(popup, nullptr);
  // The open list takes no release within a double-click's time of its opening.
  std::this_thread::sleep_for(std::chrono::milliseconds(QApplication::doubleClickInterval() + 50));
  QAbstractItemView* view = box->view();
  const QPoint row =
      view->viewport()->mapTo(popup, view->visualRect(view->model()->index(3, 0)).center());
  for (const Qt::MouseButton button : {Qt::MiddleButton, Qt::RightButton}) {
    QTest::mouseClick(popup->windowHandle(), button, {}, row);
    EXPECT_EQ(QApplication::activePopupWidget(), popup) << button;
    EXPECT_EQ(Get("规格").CurrentItem(), -1) << button;
  }
  QTest::mouseClick(popup->windowHandle(), Qt::LeftButton, {}, row);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(Get("规格").CurrentItem(), 3);
}

// The fields of page 1 that a designation fills and the opening of its list empties: the
// dimensions, the area, the mass per metre and the length.
const char* const kHSectionFields[] = {"高度", "宽度",   "腹板厚度", "翼缘厚度",
                                       "圆角", "截面积", "理论重量", "计算长度"};

std::vector<std::string> Texts(const support::HeadlessProgram& program) {
  std::vector<std::string> texts;
  for (const char* name : kHSectionFields)
    texts.push_back(program.Get(name).Text());
  return texts;
}

// Every opening of 规格's list is the user's opening, by the mouse or the keyboard, the first and
// every later one: the page empties its fields each time. Return or the keypad's Enter in the open
// list chooses the highlighted designation, also the one already chosen, which fills the fields
// again; Escape closes the list with nothing chosen.
TEST_F(RealInputTest, EveryOpeningOfADropDownListReachesThePage) {
  ShowPage(0);
  auto* box = qobject_cast<QComboBox*>(Widget("规格"));
  struct Row {
    const char* opening;
    std::function<void()> open;
    Qt::Key close;
    Qt::KeyboardModifiers modifiers;
    bool chooses;
  };
  const auto click = [this, box] {
    QTest::mouseClick(MainScreen(), Qt::LeftButton, {}, Centre(box));
  };
  const auto key = [this](Qt::Key pressed, Qt::KeyboardModifiers modifiers = {}) {
    return [this, pressed, modifiers] { Key(pressed, modifiers); };
  };
  const Row rows[] = {
      {"a click", click, Qt::Key_Return, {}, true},
      {"a second click", click, Qt::Key_Escape, {}, false},
      {"Alt+Down", key(Qt::Key_Down, Qt::AltModifier), Qt::Key_Enter, Qt::KeypadModifier, true},
      {"F4", key(Qt::Key_F4), Qt::Key_Return, {}, true},
      {"Space", key(Qt::Key_Space), Qt::Key_Escape, {}, false},
      {"a click after the keys", click, Qt::Key_Return, {}, true},
  };
  model::ChooseItem(Get("规格"), 6);  // HM450*300, a designation with one row
  const std::vector<std::string> filled = Texts(*this);
  ASSERT_NE(Get("截面积").Text(), "");
  for (const Row& row : rows) {
    if (Get("截面积").Text().empty()) model::ChooseItem(Get("规格"), 6);
    TypeInto("计算长度", "12");
    for (int press = 0; press < 5 && FocusControl() != &Get("规格"); ++press)
      Key(Qt::Key_Backtab);
    ASSERT_EQ(FocusControl(), &Get("规格")) << row.opening;
    row.open();
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr) << row.opening;
    for (const char* name : kHSectionFields)
      EXPECT_EQ(Get(name).Text(), "") << name << " after " << row.opening;
    QTest::keyClick(popup->windowHandle(), row.close, row.modifiers);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << row.opening;
    Activate(*main);
    EXPECT_EQ(Get("规格").CurrentItem(), 6) << row.opening;
    EXPECT_EQ(box->currentIndex(), 6) << row.opening;
    if (row.chooses) {
      EXPECT_EQ(Texts(*this), filled) << row.opening << ", then " << row.close;
    } else {
      EXPECT_EQ(Get("截面积").Text(), "") << row.opening << ", then " << row.close;
    }
  }
}

// The wheel over a drop-down list never moves its item: over 规格 the page takes the turn and
// empties its fields, as the opening of its list does; over 密度框, which takes no turn, the
// material and its density stay.
TEST_F(RealInputTest, TheWheelOverADropDownListLeavesItsItem) {
  const auto turn = [this](QWidget* box, int angle) {
    const QPoint at = Centre(box);
    QWheelEvent wheel(QPointF(at), QPointF(box->window()->mapToGlobal(at)), QPoint(),
                      QPoint(0, angle), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(MainScreen(), &wheel);
  };
  for (const int angle : {-120, 120}) {
    ShowPage(0);
    model::ChooseItem(Get("规格"), 6);
    TypeInto("计算长度", "12");
    turn(Widget("规格"), angle);
    EXPECT_EQ(Get("规格").CurrentItem(), 6) << angle;
    EXPECT_EQ(qobject_cast<QComboBox*>(Widget("规格"))->currentIndex(), 6) << angle;
    for (const char* name : kHSectionFields)
      EXPECT_EQ(Get(name).Text(), "") << name << " after the wheel " << angle;

    ShowPage(5);
    model::ChooseItem(Get("密度框"), 15);
    ASSERT_EQ(Get("密度").Text(), "2.71");
    turn(Widget("密度框"), angle);
    EXPECT_EQ(Get("密度框").CurrentItem(), 15) << angle;
    EXPECT_EQ(qobject_cast<QComboBox*>(Widget("密度框"))->currentIndex(), 15) << angle;
    EXPECT_EQ(Get("密度").Text(), "2.71") << angle;
  }
}

// A key on the closed 规格 steps to another designation as a choice by the keyboard: the page
// fills the fields of a designation with one row, and one with variants leaves them as they were,
// the typed length too. Only the opening of the list empties them.
TEST_F(RealInputTest, AKeyOnAClosedDropDownListChoosesWithoutOpeningIt) {
  ShowPage(0);
  auto* box = qobject_cast<QComboBox*>(Widget("规格"));
  const int last = box->count() - 1;
  struct Row {
    int from;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int to;
    bool keeps;  // the designation has variants: the fields stay as they were
  };
  const Row rows[] = {
      {6, Qt::Key_Down, {}, 7, true},
      {6, Qt::Key_Down, Qt::KeypadModifier, 7, true},
      {8, Qt::Key_Up, {}, 7, true},
      {7, Qt::Key_Up, {}, 6, false},
      {9, Qt::Key_Up, Qt::KeypadModifier, 8, true},
      {1, Qt::Key_Home, {}, 0, false},
      {last - 1, Qt::Key_End, {}, last, true},
  };
  for (const Row& row : rows) {
    const std::string what = std::to_string(row.from) + " to " + std::to_string(row.to);
    model::ChooseItem(Get("规格"), row.from);
    TypeInto("计算长度", "12");
    const std::vector<std::string> before = Texts(*this);
    for (int press = 0; press < 5 && FocusControl() != &Get("规格"); ++press)
      Key(Qt::Key_Backtab);
    ASSERT_EQ(FocusControl(), &Get("规格")) << what;
    Key(row.key, row.modifiers);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << what;
    EXPECT_EQ(Get("规格").CurrentItem(), row.to) << what;
    EXPECT_EQ(box->currentIndex(), row.to) << what;
    if (row.keeps) {
      EXPECT_EQ(Texts(*this), before) << what;
      EXPECT_EQ(Get("计算长度").Text(), "12") << what;
    } else {
      // What the page shows for that designation chosen by the keyboard, headless.
      support::HeadlessProgram chosen;
      model::SelectItem(chosen.Get("规格"), row.to);
      EXPECT_EQ(Texts(*this), Texts(chosen)) << what;
      EXPECT_NE(Get("截面积").Text(), "") << what;
    }
  }
}

// A click on something that takes no focus (a caption, a sketch, a group box, the bare page)
// leaves the focus in the field: the next keys go on into it, and Right moves its caret rather
// than turning the page.
TEST_F(RealInputTest, AClickOnWhatTakesNoFocusLeavesItInTheField) {
  ShowPage(2);
  TypeInto("计算长度I", "6");
  QWidget* page = Widget("计算长度I")->parentWidget();
  struct Target {
    const char* what;
    QWidget* widget;
  };
  const Target targets[] = {{"caption", Widget("计算长度I标签")},
                            {"sketch", Widget("热工")},
                            {"group box", Widget("分组框6")},
                            {"bare page", page}};
  std::string typed = "6";
  for (const Target& target : targets) {
    const std::optional<QPoint> at = PointWhereWindowFinds(page, target.widget);
    ASSERT_TRUE(at.has_value()) << target.what;
    QTest::mouseClick(MainScreen(), Qt::LeftButton, {}, *at);
    EXPECT_EQ(FocusControl(), &Get("计算长度I")) << target.what;
    Type(QStringLiteral("5"));
    typed += "5";
    EXPECT_EQ(Get("计算长度I").Text(), typed) << target.what;
    Key(Qt::Key_Right);
    EXPECT_EQ(Get("选择夹1").CurrentPage(), 2) << target.what;
  }
  // A tab control takes the focus by Tab only.
  QTest::mouseClick(MainScreen(), Qt::LeftButton, {}, Centre(Tabs(Get("选择夹1"))->Tab(2)));
  EXPECT_EQ(FocusControl(), &Get("计算长度I"));
}

// Only the left button's double-click opens a sketch's table.
TEST_F(RealInputTest, OnlyALeftDoubleClickOpensASketchsTable) {
  struct Row {
    int page;
    const char* sketch;
    std::string_view window;
  };
  for (const Row row :
       {Row{6, "矩管", forms::kRectTubeTableWindow}, Row{7, "圆管图", forms::kRoundTubeTableWindow},
        Row{7, "T型钢图", forms::kTSectionTableWindow}}) {
    ShowPage(row.page);
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
      QTest::mouseDClick(MainScreen(), button, {}, Centre(Widget(row.sketch)));
      EXPECT_EQ(desktop.FindWindow(row.window), nullptr) << row.sketch << " button " << button;
    }
    QTest::mouseDClick(MainScreen(), Qt::LeftButton, {}, Centre(Widget(row.sketch)));
    model::Window* table = desktop.FindWindow(row.window);
    ASSERT_NE(table, nullptr) << row.sketch;
    model::CloseWindow(*table);
    Activate(*main);
  }
}

// The words on a sketch let the mouse through because they lie on it, whatever tooltip they may
// carry; the clock line lies on nothing and shows its tooltip.
TEST_F(RealInputTest, WordsOnASketchLetTheMouseThroughWhateverTheirTooltip) {
  ShowPage(6);
  Get("标签138").SetToolTip("提示");
  QWidget* label = Widget("标签138");
  EXPECT_EQ(label->window()->childAt(Centre(label)), Widget("矩管"));
  QTest::mouseDClick(MainScreen(), Qt::LeftButton, {}, Centre(label));
  EXPECT_NE(desktop.FindWindow(forms::kRectTubeTableWindow), nullptr);
  QWidget* clock = Widget("时间");
  EXPECT_EQ(clock->window()->childAt(Centre(clock)), clock);
}

// Where the model puts the focus, in order.
class FocusMoves : public model::Observer {
 public:
  void FocusChanged(Control& control) override { names.push_back(control.Name()); }
  std::vector<std::string> names;
};

// A wall thicker than the radius, typed on page 11, is refused: the page disables the wall that
// has the focus, Qt passes the focus on by itself, and the page puts it into the diameter. Qt's
// move is no user's: the model moves the focus once, and the next key goes into the diameter.
TEST_F(RealInputTest, AFocusMoveOfQtsOwnReachesNoControl) {
  ShowPage(10);
  TypeInto("空心球直径", "100");
  TypeInto("空心球厚", "6");
  FocusMoves moves;
  desktop.AddObserver(&moves);
  Type(QStringLiteral("0"));
  desktop.RemoveObserver(&moves);
  ASSERT_EQ(platform.messages.size(), 1U);
  EXPECT_EQ(moves.names, std::vector<std::string>{"空心球直径"});
  EXPECT_EQ(FocusControl(), &Get("空心球直径"));
  Type(QStringLiteral("8"));
  EXPECT_EQ(Get("空心球直径").Text(), "8");
}

// Qt may hand the focus to a widget of a page that is not shown (when it restores the focus
// after a popup or an activation): the focus goes back to the model's control, or nowhere when
// that control is disabled, and the hidden list makes no row current.
TEST_F(RealInputTest, AHiddenWidgetHandedTheFocusPassesItOn) {
  ShowPage(5);
  ShowPage(6);
  auto* hidden = qobject_cast<QListWidget*>(Widget("圆豆板表"));
  ASSERT_FALSE(hidden->isVisible());
  hidden->setFocus(Qt::ActiveWindowFocusReason);
  EXPECT_EQ(FocusControl(), &Get("矩形高"));
  EXPECT_EQ(hidden->currentRow(), -1);
  EXPECT_EQ(Get("圆豆板表").CurrentItem(), -1);
  Get("矩形高").SetEnabled(false);
  hidden->setFocus(Qt::ActiveWindowFocusReason);
  EXPECT_FALSE(hidden->hasFocus());
  EXPECT_EQ(hidden->currentRow(), -1);
}

// 总在最前 switches always-on-top on the same native window, which stays shown and active with
// the focus on the check box.
TEST_F(RealInputTest, AlwaysOnTopKeepsTheSameWindowAndFocus) {
  QWidget* top = binding.WidgetOf(*main);
  QWindow* native = top->windowHandle();
  QWidget* check = Widget("总在前");
  for (const bool on : {true, false}) {
    QTest::mouseClick(MainScreen(), Qt::LeftButton, {}, Centre(check));
    ASSERT_EQ(main->Topmost(), on);
    EXPECT_EQ(top->windowHandle(), native);
    EXPECT_EQ(native->flags().testFlag(Qt::WindowStaysOnTopHint), on);
    EXPECT_EQ(top->windowFlags().testFlag(Qt::WindowStaysOnTopHint), on);
    EXPECT_TRUE(top->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), top);
    EXPECT_EQ(QApplication::focusWidget(), check);
  }
}

// With 总在最前 on, a table the user asks for is kept on top as the main window is, so that it
// stands in front of it, and takes the keys; a click on the main window and a second request
// bring it to the front again. Switched off, every window is an ordinary one again.
TEST_F(RealInputTest, ATableAskedForStandsInFrontOfAMainWindowKeptOnTop) {
  struct Row {
    int page;
    const char* sketch;
    std::string_view window;
  };
  QTest::mouseClick(MainScreen(), Qt::LeftButton, {}, Centre(Widget("总在前")));
  ASSERT_TRUE(main->Topmost());
  for (const Row row :
       {Row{6, "矩管", forms::kRectTubeTableWindow}, Row{7, "圆管图", forms::kRoundTubeTableWindow},
        Row{7, "T型钢图", forms::kTSectionTableWindow}}) {
    ShowPage(row.page);
    const auto askForTable = [&] {
      QTest::mouseDClick(MainScreen(), Qt::LeftButton, {}, Centre(Widget(row.sketch)));
      model::Window* table = desktop.FindWindow(row.window);
      if (table == nullptr) return static_cast<QWidget*>(nullptr);
      QApplication::processEvents();
      return binding.WidgetOf(*table);
    };
    for (const char* when : {"opened", "asked for again"}) {
      QWidget* table = askForTable();
      ASSERT_NE(table, nullptr) << row.sketch << " " << when;
      EXPECT_TRUE(table->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint))
          << row.sketch << " " << when;
      EXPECT_EQ(QApplication::activeWindow(), table) << row.sketch << " " << when;
      EXPECT_EQ(QGuiApplication::focusWindow(), table->windowHandle()) << row.sketch << " " << when;
      Activate(*main);
      QTest::mouseClick(MainScreen(), Qt::LeftButton, {}, Centre(Widget(row.sketch)));
      ASSERT_EQ(QApplication::activeWindow(), binding.WidgetOf(*main));
    }
  }
  QTest::mouseClick(MainScreen(), Qt::LeftButton, {}, Centre(Widget("总在前")));
  ASSERT_FALSE(main->Topmost());
  for (const auto& window : desktop.Windows()) {
    EXPECT_FALSE(
        binding.WidgetOf(*window)->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint))
        << window->Name();
  }
}

// The label of a menu item without its mnemonic and shortcut: "撤消(&U)\tCtrl+Z" gives "撤消".
QString MenuLabel(const QAction* action) {
  QString label = action->text().section(QLatin1Char('\t'), 0, 0);
  label.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
  return label.remove(QLatin1Char('&'));
}

QAction* ActionWithShortcut(const QMenu& menu, QKeySequence::StandardKey key) {
  const QString shortcut = QKeySequence(key).toString(QKeySequence::NativeText);
  for (QAction* action : menu.actions()) {
    if (action->text().section(QLatin1Char('\t'), 1) == shortcut) return action;
  }
  return nullptr;
}

// Opens an edit box's menu with a right click; the menu is a popup that stays open.
QMenu* OpenMenu(QWidget* field) {
  QTest::mouseClick(field->window()->windowHandle(), Qt::RightButton, {},
                    field->mapTo(field->window(), field->rect().center()));
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

void ClickItem(QMenu* menu, QAction* action) {
  QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {},
                    menu->actionGeometry(action).center());
}

// The edit box's menu speaks Chinese, and its Undo is enabled exactly when Ctrl+Z acts and does
// what Ctrl+Z does; Redo, which nothing could enable, is not offered. A message box's button is
// Chinese too.
TEST_F(RealInputTest, AnEditBoxMenuIsChineseAndUndoesAsCtrlZDoes) {
  ShowPage(7);
  TypeInto("钢D", "12");
  QMenu* menu = OpenMenu(Widget("钢D"));
  ASSERT_NE(menu, nullptr);
  for (const QAction* action : menu->actions()) {
    if (action->isSeparator()) continue;
    EXPECT_FALSE(MenuLabel(action).contains(QRegularExpression(QStringLiteral("[A-Za-z]"))))
        << action->text().toStdString();
  }
  EXPECT_EQ(ActionWithShortcut(*menu, QKeySequence::Redo), nullptr);
  QAction* undo = ActionWithShortcut(*menu, QKeySequence::Undo);
  ASSERT_NE(undo, nullptr);
  EXPECT_TRUE(undo->isEnabled());
  ClickItem(menu, undo);
  EXPECT_EQ(Get("钢D").Text(), "");  // the text before the typing
  Activate(*main);  // the offscreen platform gives the activation back to no window
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Get("钢D").Text(), "12");
  menu = OpenMenu(Widget("钢D"));
  ASSERT_NE(menu, nullptr);
  ClickItem(menu, ActionWithShortcut(*menu, QKeySequence::Undo));
  EXPECT_EQ(Get("钢D").Text(), "");
  Activate(*main);

  // A field the user has not edited: nothing to undo, by the menu or by Ctrl+Z.
  TypeInto("钢长度", "");
  menu = OpenMenu(Widget("钢长度"));
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(ActionWithShortcut(*menu, QKeySequence::Undo)->isEnabled());
  const QPointer<QMenu> closed(menu);
  QTest::keyClick(menu, Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(closed.isNull()) << "each right click would leave a menu behind";
  Activate(*main);
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Get("钢长度").Text(), "");

  QMessageBox box(QMessageBox::NoIcon, QString(), QString(), QMessageBox::Ok);
  EXPECT_EQ(box.button(QMessageBox::Ok)->text(), QStringLiteral("确定"));
}

// A result field's menu is Qt's own for a read-only field, which has no Undo to fit: its 全选
// selects the whole result and its 复制 then copies it.
TEST_F(RealInputTest, AReadOnlyFieldsMenuSelectsAllAndCopies) {
  ShowPage(7);
  TypeInto("钢D", "12");
  QWidget* result = Widget("钢面积");
  ASSERT_TRUE(Get("钢面积").ReadOnly());
  ASSERT_EQ(Get("钢面积").Text(), "1.131");
  QMenu* menu = OpenMenu(result);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(ActionWithShortcut(*menu, QKeySequence::Undo), nullptr);
  QAction* selectAll = ActionWithShortcut(*menu, QKeySequence::SelectAll);
  ASSERT_NE(selectAll, nullptr);
  ASSERT_TRUE(selectAll->isEnabled());
  ClickItem(menu, selectAll);
  Activate(*main);
  EXPECT_EQ(LineEdit(result)->selectedText(), QStringLiteral("1.131"));
  menu = OpenMenu(result);
  ASSERT_NE(menu, nullptr);
  QAction* copy = ActionWithShortcut(*menu, QKeySequence::Copy);
  ASSERT_NE(copy, nullptr);
  ASSERT_TRUE(copy->isEnabled());
  QApplication::clipboard()->clear();
  ClickItem(menu, copy);
  Activate(*main);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("1.131"));
  EXPECT_EQ(Get("钢面积").Text(), "1.131");
}

// Should a Qt connect its menu's Undo and Redo to other slots than today's, the first two items
// of a writable field's menu are taken for them, with one warning for the program's run: Undo
// still does what Ctrl+Z does and Qt's own Undo and Redo never run.
TEST_F(RealInputTest, AMenuWhoseUndoIsNotFoundTakesItsFirstTwoItems) {
  ShowPage(7);
  TypeInto("钢D", "12");
  auto* edit = static_cast<ui::EditBox*>(Widget("钢D"));
  static QStringList warnings;
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtWarningMsg) warnings << text;
      });
  for (const char* undone : {"", "12"}) {
    QMenu menu;
    int qtsOwnRan = 0;
    QAction* undo = menu.addAction(QStringLiteral("撤消"), [&qtsOwnRan] { ++qtsOwnRan; });
    QAction* redo = menu.addAction(QStringLiteral("重做"), [&qtsOwnRan] { ++qtsOwnRan; });
    menu.addSeparator();
    QAction* copy = menu.addAction(QStringLiteral("复制"));
    edit->FitMenu(menu);
    EXPECT_FALSE(menu.actions().contains(redo));
    EXPECT_TRUE(menu.actions().contains(copy));
    EXPECT_TRUE(undo->isEnabled());
    undo->trigger();
    EXPECT_EQ(qtsOwnRan, 0);
    EXPECT_EQ(Get("钢D").Text(), undone);
  }
  qInstallMessageHandler(previous);
  EXPECT_EQ(warnings.size(), 1) << warnings.join(QLatin1Char('\n')).toStdString();
}

// A run of typed characters, with the selection it replaced, is undone at once, by Ctrl+Z and by
// the menu's Undo alike, and a second undo brings it back; a character outside the basic plane
// is typed as one. Anything else the user does to the field ends the run, a key that the page
// takes for itself too: the next typing is an edit of its own. A modifier pressed alone does not.
TEST_F(RealInputTest, UndoTakesBackARunOfTyping) {
  ShowPage(7);
  auto* edit = LineEdit(Widget("钢D"));
  const auto menuUndo = [this, edit] {
    QMenu* menu = OpenMenu(edit);
    ASSERT_NE(menu, nullptr);
    ClickItem(menu, ActionWithShortcut(*menu, QKeySequence::Undo));
    Activate(*main);
  };
  const auto ctrlZ = [this] { Key(Qt::Key_Z, Qt::ControlModifier); };
  TypeInto("钢D", "100");
  TypeInto("钢长度", "");
  TypeInto("钢D", "12.5");  // over the whole "100", selected by the focusing click
  ctrlZ();
  EXPECT_EQ(Get("钢D").Text(), "100");
  ctrlZ();
  EXPECT_EQ(Get("钢D").Text(), "12.5");
  menuUndo();
  EXPECT_EQ(Get("钢D").Text(), "100");
  EXPECT_EQ(edit->text(), QStringLiteral("100"));

  struct Field {
    int page;
    const char* name;
    const char* other;  // a field of the same page, which takes the focus first
  };
  const Field steelD{7, "钢D", "钢长度"};
  const Field expression{9, "计算式", "短边"};
  struct Ender {
    const char* what;
    Field field;
    const char* typed;
    std::function<void()> act;
    const char* before;  // the text that the undo after the next typing brings back
  };
  const Ender enders[] = {
      {"Left", steelD, "12", [this] { Key(Qt::Key_Left); }, "12"},
      {"Backspace", steelD, "12", [this] { Key(Qt::Key_Backspace); }, "1"},
      {"a click at the caret's place", steelD, "12",
       [this, edit] { QTest::mouseClick(MainScreen(), Qt::LeftButton, {}, CaretPoint(edit, 2)); },
       "12"},
      {"a paste", steelD, "12",
       [this] {
         QApplication::clipboard()->setText(QStringLiteral("4"));
         Key(Qt::Key_V, Qt::ControlModifier);
       },
       "124"},
      {"a cut of nothing", steelD, "12", [this] { Key(Qt::Key_X, Qt::ControlModifier); }, "12"},
      {"an undo and its redo", steelD, "12", [ctrlZ] { ctrlZ(), ctrlZ(); }, "12"},
      {"a program write", steelD, "12", [this] { Get("钢D").SetText("7"); }, "7"},
      {"the activation lost and regained", steelD, "12",
       [this] {
         QApplication::setActiveWindow(nullptr);
         QApplication::processEvents();
         Activate(*main);
       },
       "12"},
      {"Return, which the field leaves alone", steelD, "12", [this] { Key(Qt::Key_Return); }, "12"},
      {"Return, which the page takes and computes on", expression, "1+2",
       [this] {
         Key(Qt::Key_Return);
         EXPECT_EQ(Get("计算结果").Text(), "3");
       },
       "1+2"},
  };
  for (const Ender& ender : enders) {
    if (Get("选择夹1").CurrentPage() != ender.field.page) ShowPage(ender.field.page);
    TypeInto(ender.field.other, "");
    TypeInto(ender.field.name, ender.typed);
    ender.act();
    Type(QStringLiteral("3"));
    ctrlZ();
    EXPECT_EQ(Get(ender.field.name).Text(), ender.before) << ender.what;
    EXPECT_EQ(LineEdit(Widget(ender.field.name))->text().toStdString(), ender.before) << ender.what;
  }

  ShowPage(7);
  TypeInto("钢长度", "");
  TypeInto("钢D", "1");
  Key(Qt::Key_E, Qt::ShiftModifier);  // Shift goes down and up on its own around it
  Type(QStringLiteral("2"));
  ASSERT_EQ(Get("钢D").Text(), "1e2");
  menuUndo();
  EXPECT_EQ(Get("钢D").Text(), "12");

  // A character outside the basic plane comes as one key with its surrogate pair for text.
  for (const char32_t* outside : {U"\U00020000", U"\U0002B820"}) {
    const QString character = QString::fromUcs4(outside);
    TypeInto("钢长度", "");
    TypeInto("钢D", "a");
    QTest::sendKeyEvent(QTest::Click, QApplication::focusWindow(), Qt::Key_unknown, character, {});
    Type(QStringLiteral("b"));
    ASSERT_EQ(edit->text(), QStringLiteral("a") + character + QStringLiteral("b"));
    ctrlZ();
    EXPECT_EQ(Get("钢D").Text(), "12") << character.toStdString();
  }
}

// A program write into a field leaves nothing for Ctrl+Z or the menu's Undo to bring back, also
// where it writes the text the field shows: the user's older text stays gone, and with it the
// total it would give (12 m of I14 weigh 202.68 kg).
TEST_F(RealInputTest, AProgramWriteLeavesNothingToUndo) {
  const auto backspace = [this] { Key(Qt::Key_Backspace); };
  const auto ctrlZ = [this] { Key(Qt::Key_Z, Qt::ControlModifier); };
  const auto clickRow = [this](const char* name, int index) {
    return [this, name, index] {
      QTest::mouseClick(MainScreen(), Qt::LeftButton, {},
                        RowPoint(qobject_cast<QListWidget*>(Widget(name)), index));
    };
  };
  struct Row {
    const char* what;
    int page;
    std::function<void()> before;  // brings the page to where the typing starts
    const char* field;
    std::function<void()> edit;   // an edit of its own after typing 12
    std::function<void()> write;  // a user action after which the page empties the field
    const char* total = nullptr;  // a total that 12 in the field drives, and its text then
    const char* totalFor12 = nullptr;
  };
  const Row rows[] = {
      {"a row click after Backspace", 2, clickRow("普工表", 2), "计算长度I", backspace,
       clickRow("普工表", 2), "重量总计I", "202.68"},
      {"a row click after Ctrl+Z", 2, clickRow("普工表", 2), "计算长度I", ctrlZ,
       clickRow("普工表", 2), "重量总计I", "202.68"},
      {"the opening of 规格's list", 0, [this] { model::ChooseItem(Get("规格"), 6); }, "计算长度",
       backspace,
       [this] {
         QTest::mouseClick(MainScreen(), Qt::LeftButton, {}, Centre(Widget("规格")));
         QTest::keyClick(QApplication::activePopupWidget()->windowHandle(), Qt::Key_Escape);
         Activate(*main);
       }},
      {"a turn of the checker-plate tabs", 5, [] {}, "花纹宽", backspace,
       [this] { ClickTab(Get("花纹钢板夹"), 1); }},
  };
  for (const Row& row : rows) {
    ShowPage(row.page);
    row.before();
    TypeInto(row.field, "12");
    if (row.total != nullptr) {
      EXPECT_EQ(Get(row.total).Text(), row.totalFor12) << row.what;
    }
    row.edit();
    auto* edit = static_cast<ui::EditBox*>(Widget(row.field));
    ASSERT_TRUE(edit->CanUndoLastEdit()) << row.what;
    row.write();
    ASSERT_EQ(Get(row.field).Text(), "") << row.what;
    TypeInto(row.field, "");
    ctrlZ();
    EXPECT_EQ(Get(row.field).Text(), "") << row.what;
    EXPECT_EQ(edit->text().toStdString(), "") << row.what;
    if (row.total != nullptr) {
      EXPECT_NE(Get(row.total).Text(), row.totalFor12) << row.what;
    }
    QMenu* menu = OpenMenu(edit);
    ASSERT_NE(menu, nullptr) << row.what;
    EXPECT_FALSE(ActionWithShortcut(*menu, QKeySequence::Undo)->isEnabled()) << row.what;
    QTest::keyClick(menu, Qt::Key_Escape);
    Activate(*main);
  }
}

// The arrow keys in a radio group click the radio they move to, going round the group, the
// keypad's arrows with NumLock off too: the welded H's mode switch shows its other sketch, the
// I-beam series switch enables its other list.
TEST_F(RealInputTest, ArrowsInARadioGroupClickTheRadioTheyMoveTo) {
  struct Row {
    int page;
    const char* first;
    const char* second;
    const char* shownBySecond;  // a control the second radio's click shows or enables
  };
  for (const Row row :
       {Row{1, "对称H框", "不对称H框", "不对称H"}, Row{2, "普工", "轻工", "轻工表"}}) {
    ShowPage(row.page);
    QTest::mouseClick(MainScreen(), Qt::LeftButton, {}, Centre(Widget(row.first)));
    ASSERT_EQ(FocusControl(), &Get(row.first)) << row.first;
    const auto shown = [&] {
      const Control& c = Get(row.shownBySecond);
      return c.Visible() && c.Enabled();
    };
    ASSERT_FALSE(shown()) << row.shownBySecond;
    struct Press {
      Qt::Key key;
      Qt::KeyboardModifiers modifiers;
      const char* checked;
    };
    for (const Press press :
         {Press{Qt::Key_Right, {}, row.second}, Press{Qt::Key_Down, {}, row.first},
          Press{Qt::Key_Left, {}, row.second}, Press{Qt::Key_Up, Qt::KeypadModifier, row.first},
          Press{Qt::Key_Right, Qt::KeypadModifier, row.second},
          Press{Qt::Key_Down, Qt::KeypadModifier, row.first}}) {
      Key(press.key, press.modifiers);
      EXPECT_TRUE(Get(press.checked).Checked()) << press.checked << " by " << press.key;
      EXPECT_EQ(FocusControl(), &Get(press.checked)) << press.checked;
      EXPECT_EQ(shown(), press.checked == std::string_view(row.second)) << press.checked;
    }
  }
}

// A drag in an edit box that has not the focus selects what it passes over, from where it
// began; a plain click selects the whole text; a middle click puts the caret at the pointer, so
// that its paste (X11) lands there.
TEST_F(RealInputTest, ADragInAFieldWithoutTheFocusSelectsTheDraggedRange) {
  struct Row {
    int page;
    const char* field;
    const char* other;  // a field that takes the focus first
    const char* typed;
    int from;
    int to;
    const char* selected;
  };
  for (const Row row : {Row{7, "钢D", "钢长度", "1234", 3, 1, "23"},
                        Row{10, "球直径", "空心球直径", "123456", 3, 6, "456"}}) {
    ShowPage(row.page);
    TypeInto(row.field, row.typed);
    auto* edit = LineEdit(Widget(row.field));
    const QPoint from = CaretPoint(edit, row.from);
    const QPoint to = CaretPoint(edit, row.to);
    ASSERT_GE((to - from).manhattanLength(), QApplication::startDragDistance()) << row.field;
    TypeInto(row.other, "");
    QTest::mousePress(MainScreen(), Qt::LeftButton, {}, from);
    QTest::mouseMove(MainScreen(), to);
    QTest::mouseRelease(MainScreen(), Qt::LeftButton, {}, to);
    EXPECT_EQ(edit->selectedText().toStdString(), row.selected) << row.field;

    TypeInto(row.other, "");
    QTest::mouseClick(MainScreen(), Qt::LeftButton, {}, from);
    EXPECT_EQ(edit->selectedText().toStdString(), row.typed) << row.field;

    TypeInto(row.other, "");
    QTest::mouseClick(MainScreen(), Qt::MiddleButton, {}, from);
    EXPECT_EQ(edit->cursorPosition(), row.from) << row.field;
    EXPECT_FALSE(edit->hasSelectedText()) << row.field;
  }
  // Typing over the dragged range replaces just that range: 1[23]4 with 9 is 194.
  ShowPage(7);
  TypeInto("钢D", "1234");
  auto* edit = LineEdit(Widget("钢D"));
  const QPoint from = CaretPoint(edit, 3);
  const QPoint to = CaretPoint(edit, 1);
  TypeInto("钢长度", "");
  QTest::mousePress(MainScreen(), Qt::LeftButton, {}, from);
  QTest::mouseMove(MainScreen(), to);
  QTest::mouseRelease(MainScreen(), Qt::LeftButton, {}, to);
  Type(QStringLiteral("9"));
  EXPECT_EQ(Get("钢D").Text(), "194");
}

// A hand moves a pixel or two during a click: as long as the pointer stays within the drag
// distance of the press, the click that gives the field the focus selects the whole text, and
// the next key replaces all of it.
TEST_F(RealInputTest, AClickThatTremblesWithinTheDragDistanceSelectsTheWholeText) {
  ShowPage(7);
  const int near = QApplication::startDragDistance() - 1;
  for (const QPoint tremor : {QPoint(1, 0), QPoint(near, 0), QPoint(-near, 0), QPoint(1, 1),
                              QPoint(near / 2, near - near / 2)}) {
    TypeInto("钢长度", "");
    TypeInto("钢D", "1234");
    auto* edit = LineEdit(Widget("钢D"));
    const QPoint at = CaretPoint(edit, 3);
    TypeInto("钢长度", "");
    QTest::mousePress(MainScreen(), Qt::LeftButton, {}, at);
    QTest::mouseMove(MainScreen(), at + tremor / 2);
    QTest::mouseMove(MainScreen(), at + tremor);
    QTest::mouseRelease(MainScreen(), Qt::LeftButton, {}, at + tremor);
    EXPECT_EQ(edit->selectedText(), QStringLiteral("1234")) << tremor.x() << "," << tremor.y();
    Type(QStringLiteral("9"));
    EXPECT_EQ(Get("钢D").Text(), "9") << tremor.x() << "," << tremor.y();
  }
}

// A double-click selects what it selects in a field that has the focus, also right after the
// click that gave the focus and when its own first click gives it, and so when the hand moves a
// pixel while its second click is down: nothing of the focusing press outlives its release.
TEST_F(RealInputTest, ADoubleClickAfterTheFocusingClickSelectsAsInAFocusedField) {
  ShowPage(10);
  auto* edit = LineEdit(Widget("球直径"));
  // The middle of the character at `index`, where a double-click leaves no doubt which word it
  // is on.
  const auto characterPoint = [&](int index) {
    return (CaretPoint(edit, index) + CaretPoint(edit, index + 1)) / 2;
  };
  const auto doubleClickAt = [&](QPoint at) {
    QTest::mouseDClick(MainScreen(), Qt::LeftButton, {}, at);
    return edit->selectedText();
  };
  TypeInto("球直径", "12 345");
  const QPoint onWord = characterPoint(4);
  const QString inFocusedField = doubleClickAt(onWord);
  ASSERT_EQ(inFocusedField, QStringLiteral("345"));

  TypeInto("空心球直径", "");
  QTest::mouseClick(MainScreen(), Qt::LeftButton, {}, onWord);
  ASSERT_EQ(edit->selectedText(), QStringLiteral("12 345"));
  EXPECT_EQ(doubleClickAt(onWord), inFocusedField);
  QTest::mouseMove(MainScreen(), onWord + QPoint(1, 0));
  EXPECT_EQ(edit->selectedText(), inFocusedField);
  Type(QStringLiteral("9"));
  EXPECT_EQ(Get("球直径").Text(), "12 9");

  TypeInto("空心球直径", "");
  TypeInto("球直径", "12 345");
  TypeInto("空心球直径", "");
  EXPECT_EQ(doubleClickAt(onWord), inFocusedField);

  // The same with the hand moving a pixel while the second click is down.
  const auto doubleClickWithTremor = [&] {
    QTest::mouseClick(MainScreen(), Qt::LeftButton, {}, onWord);
    QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;  // the next press comes at once
    QTest::mousePress(MainScreen(), Qt::LeftButton, {}, onWord);
    QTest::mouseMove(MainScreen(), onWord + QPoint(1, 0));
    QTest::mouseRelease(MainScreen(), Qt::LeftButton, {}, onWord + QPoint(1, 0));
    return edit->selectedText();
  };
  const QString trembledInFocusedField = doubleClickWithTremor();
  ASSERT_FALSE(trembledInFocusedField.isEmpty());
  TypeInto("空心球直径", "");
  QTest::mouseClick(MainScreen(), Qt::LeftButton, {}, onWord);
  EXPECT_EQ(doubleClickWithTremor(), trembledInFocusedField);
  TypeInto("空心球直径", "");
  EXPECT_EQ(doubleClickWithTremor(), trembledInFocusedField);  // its first click gives the focus
}

// A second double-click on a sketch brings its minimised table back as well as to the front.
TEST_F(RealInputTest, ASecondDoubleClickRestoresAMinimisedTable) {
  ShowPage(6);
  QTest::mouseDClick(MainScreen(), Qt::LeftButton, {}, Centre(Widget("矩管")));
  model::Window* table = desktop.FindWindow(forms::kRectTubeTableWindow);
  ASSERT_NE(table, nullptr);
  QWidget* top = binding.WidgetOf(*table);
  top->showMinimized();
  ASSERT_TRUE(top->isMinimized());
  Activate(*main);
  QTest::mouseDClick(MainScreen(), Qt::LeftButton, {}, Centre(Widget("矩管")));
  EXPECT_FALSE(top->isMinimized());
  EXPECT_TRUE(top->isVisible());
  EXPECT_EQ(desktop.FindWindow(forms::kRectTubeTableWindow), table);
}

// The about text keeps its one size: Ctrl+wheel scrolls it as the wheel does.
TEST_F(RealInputTest, CtrlWheelScrollsTheAboutTextWithoutZooming) {
  ShowPage(10);
  auto* about = qobject_cast<QPlainTextEdit*>(Widget("关于手册"));
  ASSERT_NE(about, nullptr);
  const qreal size = about->font().pointSizeF();
  const QPoint at = Centre(about);
  for (const Qt::KeyboardModifiers modifiers :
       {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers(Qt::NoModifier)}) {
    about->verticalScrollBar()->setValue(0);
    for (int turn = 0; turn < 3; ++turn) {
      QWheelEvent wheel(QPointF(at), QPointF(about->window()->mapToGlobal(at)), QPoint(),
                        QPoint(0, -120), Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
      QApplication::sendEvent(MainScreen(), &wheel);
    }
    EXPECT_EQ(about->font().pointSizeF(), size) << modifiers;
    EXPECT_GT(about->verticalScrollBar()->value(), 0) << modifiers;
  }
}

}  // namespace
