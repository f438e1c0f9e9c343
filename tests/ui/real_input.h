#pragma once
// The fixture of the tests that use the real window as a desktop user does: mouse and key events
// go in through the window system's entry (QTest on the QWindow), so that Qt finds the widget
// under the pointer, the focus widget and the shortcuts itself. Only the state a test starts
// from is set up through the model.

#include <QApplication>
#include <QTest>
#include <QWindow>
#include <string>

#include "model/desktop.h"
#include "tests/support/main_window_test.h"
#include "ui/binding.h"
#include "ui/widgets.h"

namespace support {

using model::Control;

class RealInputTest : public support::MainWindowTest {
 protected:
  RealInputTest() { Activate(*main); }

  // A click into a window makes it the active one on a desktop; the offscreen platform needs
  // to be told.
  void Activate(const model::Window& window) {
    QWidget* top = binding.WidgetOf(window);
    top->activateWindow();  // also the focus window, which a closing popup leaves empty
    QApplication::setActiveWindow(top);
    QApplication::processEvents();
  }

  QWidget* Widget(const Control& control) const { return binding.WidgetOf(control); }
  QWidget* Widget(const char* name) const { return Widget(Get(name)); }
  QWindow* ScreenOf(const QWidget* widget) const { return widget->window()->windowHandle(); }
  QWindow* MainScreen() const { return binding.WidgetOf(*main)->windowHandle(); }

  // Where the widget's centre lies in its window.
  static QPoint Centre(const QWidget* widget) {
    return widget->mapTo(widget->window(), widget->rect().center());
  }

  ui::MultiRowTabs* Tabs(const Control& tabControl) const {
    return dynamic_cast<ui::MultiRowTabs*>(Widget(tabControl));
  }

  // A click on the tab of page `index` of a tab control.
  void ClickTab(const Control& tabControl, int index) {
    QWidget* tab = Tabs(tabControl)->Tab(index);
    QTest::mouseClick(ScreenOf(tab), Qt::LeftButton, {}, Centre(tab));
  }

  // Shows a page of 选择夹1 by its tab; the first page by way of the second, so that the page
  // rules run and put the focus into its starting control.
  void ShowPage(int index) {
    if (index == Get("选择夹1").CurrentPage()) ClickTab(Get("选择夹1"), index == 0 ? 1 : 0);
    ClickTab(Get("选择夹1"), index);
    ASSERT_EQ(Get("选择夹1").CurrentPage(), index);
  }

  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(QApplication::focusWindow(), key, modifiers);
  }

  // Types plain characters into the window that has the focus, which hands each key to its focus
  // widget, as the keyboard does.
  static void Type(const QString& text) {
    for (const QChar character : text) {
      QWindow* window = QApplication::focusWindow();
      ASSERT_NE(window, nullptr);
      QTest::keyClick(window, character.toLatin1());
    }
  }

  // Moves the focus into `name` with a click, then types the text over its selected content.
  void TypeInto(const char* name, const QString& text) {
    QWidget* field = Widget(name);
    QTest::mouseClick(ScreenOf(field), Qt::LeftButton, {}, Centre(field));
    ASSERT_EQ(QApplication::focusWidget(), field) << name;
    Type(text);
  }

  // Shift+Tab until the tab control has the focus; false when a whole round never reached it.
  bool TabBackTo(const Control& tabControl) {
    for (int press = 0; press < 60; ++press) {
      if (QApplication::focusWidget() == Widget(tabControl)) return true;
      Key(Qt::Key_Backtab);
    }
    return false;
  }

  const Control* FocusControl() const { return binding.ControlOf(QApplication::focusWidget()); }

  ui::Binding binding{desktop};
};

}  // namespace support
