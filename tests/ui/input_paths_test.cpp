// What reaches the program through the window besides the mouse and the keys on its controls
// (the clock line's timer, the message box of the real platform, answered as a user answers it),
// and the arrows' direction in a radio group of three.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/clock_line.h"
#include "core/local_date_time.h"
#include "forms/main_window.h"
#include "model/desktop.h"
#include "model/user_actions.h"
#include "tests/ui/real_input.h"
#include "ui/binding.h"
#include "ui/qt_platform.h"

namespace {

using support::RealInputTest;

// The clock line is empty until the timer first fires; then every tick shows the platform's
// time. The test waits for the ticks as long as they may take on a busy machine.
TEST_F(RealInputTest, TheClockLineTicksWithThePlatformClock) {
  auto* line = qobject_cast<QLabel*>(Widget("时间"));
  ASSERT_NE(line, nullptr);
  for (const core::LocalDateTime moment :
       {core::LocalDateTime{2009, 7, 15, 14, 5, 9}, core::LocalDateTime{2009, 7, 15, 14, 5, 10},
        core::LocalDateTime{2024, 3, 1, 8, 0, 0}}) {
    platform.now = moment;
    const QString shown =
        QString::fromStdString(calendar::BuildClockLine([moment] { return moment; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return line->text() == shown; }, 10000))
        << "the clock line reads \"" << line->text().toStdString() << "\", not \""
        << shown.toStdString() << "\"";
  }
}

// The handbook on the real platform: a refusal shows a modal message box over the window the user
// works in.
class MessageBoxTest : public testing::Test {
 protected:
  MessageBoxTest() {
    forms::RegisterMainWindow(desktop);
    main = &forms::LoadMainWindow(desktop);
    QWidget* top = binding.WidgetOf(*main);
    top->activateWindow();
    QApplication::setActiveWindow(top);
    QApplication::processEvents();
  }

  QWidget* Widget(const char* name) const { return binding.WidgetOf(main->Get(name)); }
  QWindow* MainScreen() const { return binding.WidgetOf(*main)->windowHandle(); }
  static QPoint Centre(const QWidget* widget) {
    return widget->mapTo(widget->window(), widget->rect().center());
  }

  void Click(QWidget* widget) const {
    QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, {}, Centre(widget));
  }

  static void Type(const QString& text) {
    for (const QChar character : text)
      QTest::keyClick(QApplication::focusWindow(), character.toLatin1());
  }

  ui::QtPlatform platform;
  model::Desktop desktop{platform};
  ui::Binding binding{desktop};
  model::Window* main = nullptr;
};

// What the user found in the message box, and whether the window behind it took a click.
struct Seen {
  QString title;
  QString text;
  bool overMainWindow = false;
  bool mainWindowTookAClick = false;
};

// A wall thicker than the radius on page 11 is refused with a message box, which waits for the
// user: a click on the window behind it reaches nothing, and the box's one button answers Return,
// the keypad's Enter, Space, Escape and a click alike. Then the page starts again at the diameter.
TEST_F(MessageBoxTest, ARefusalWaitsInAMessageBoxForTheUsersAnswer) {
  struct Row {
    const char* answer;
    std::function<void(QMessageBox&)> give;
  };
  const auto key = [](Qt::Key pressed, Qt::KeyboardModifiers modifiers = {}) {
    return [pressed, modifiers](QMessageBox& box) {
      QTest::keyClick(box.windowHandle(), pressed, modifiers);
    };
  };
  const Row rows[] = {
      {"Return", key(Qt::Key_Return)},
      {"the keypad's Enter", key(Qt::Key_Enter, Qt::KeypadModifier)},
      {"Space", key(Qt::Key_Space)},
      {"Escape", key(Qt::Key_Escape)},
      {"a click on 确定",
       [](QMessageBox& box) {
         QAbstractButton* ok = box.button(QMessageBox::Ok);
         QTest::mouseClick(box.windowHandle(), Qt::LeftButton, {},
                           ok->mapTo(&box, ok->rect().center()));
       }},
  };
  model::ShowPage(main->Get("选择夹1"), 10);
  for (const Row& row : rows) {
    Click(Widget("空心球直径"));
    Type(QStringLiteral("100"));
    Click(Widget("空心球厚"));
    Type(QStringLiteral("6"));
    std::optional<Seen> seen;
    // Runs in the box's own event loop, once the box is shown.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      seen = Seen{box->windowTitle(), box->text(), box->parentWidget() == binding.WidgetOf(*main)};
      Click(Widget("退出"));
      seen->mainWindowTookAClick = desktop.FindWindow(forms::kMainWindowName) == nullptr;
      box->activateWindow();
      QApplication::setActiveWindow(box);
      row.give(*box);
    });
    Type(QStringLiteral("0"));  // 60 mm against a radius of 50 mm
    ASSERT_TRUE(seen.has_value()) << row.answer << ": no message box";
    EXPECT_EQ(seen->title.toStdString(), "错误信息") << row.answer;
    EXPECT_EQ(seen->text.toStdString(), "壁厚不能大于半径！") << row.answer;
    EXPECT_TRUE(seen->overMainWindow) << row.answer;
    ASSERT_FALSE(seen->mainWindowTookAClick) << row.answer;
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << row.answer;
    EXPECT_EQ(main->Get("空心球直径").Text(), "") << row.answer;
    EXPECT_EQ(main->Get("空心球厚").Text(), "") << row.answer;
    EXPECT_EQ(desktop.Focus(), &main->Get("空心球直径")) << row.answer;
    QWidget* top = binding.WidgetOf(*main);
    top->activateWindow();
    QApplication::setActiveWindow(top);
    QApplication::processEvents();
  }
}

// The arrows step a radio group in their direction, going round it: Right and Down to the next
// radio, Left and Up to the one before, the keypad's arrows alike. The program's own groups have
// two radios, where either way reaches the same one; this window has three.
TEST(RadioGroupArrowTest, ArrowsStepAGroupOfThreeInTheirDirection) {
  model::RecordingPlatform platform;
  model::Desktop desktop{platform};
  const char* const names[] = {"甲", "乙", "丙"};
  desktop.RegisterWindowKind(
      {.name = "ThreeRadios", .caption = "档位", .geometry = {40, 40, 200, 110}},
      [&names](model::Window& window) {
        for (int i = 0; i < 3; ++i) {
          window.Add({.name = names[i],
                      .kind = model::Kind::RadioButton,
                      .geometry = {10, 10 + 30 * i, 120, 20},
                      .caption = names[i],
                      .tabStop = true,
                      .checked = i == 0,
                      .group = "档"});
        }
      });
  ui::Binding binding{desktop};
  model::Window* window = desktop.OpenWindow("ThreeRadios");
  QWidget* top = binding.WidgetOf(*window);
  top->activateWindow();
  QApplication::setActiveWindow(top);
  QApplication::processEvents();
  QWidget* first = binding.WidgetOf(window->Get("甲"));
  QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {},
                    first->mapTo(top, first->rect().center()));
  ASSERT_EQ(QApplication::focusWidget(), first);
  struct Press {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* checked;
  };
  for (const Press press :
       {Press{Qt::Key_Down, {}, "乙"}, Press{Qt::Key_Right, {}, "丙"},
        Press{Qt::Key_Down, {}, "甲"}, Press{Qt::Key_Up, {}, "丙"}, Press{Qt::Key_Left, {}, "乙"},
        Press{Qt::Key_Up, Qt::KeypadModifier, "甲"}, Press{Qt::Key_Left, Qt::KeypadModifier, "丙"},
        Press{Qt::Key_Right, Qt::KeypadModifier, "甲"}}) {
    QTest::keyClick(top->windowHandle(), press.key, press.modifiers);
    for (const char* name : names) {
      EXPECT_EQ(window->Get(name).Checked(), name == std::string_view(press.checked))
          << name << " after key " << press.key << " with " << press.modifiers;
    }
    EXPECT_EQ(QApplication::focusWidget(), binding.WidgetOf(window->Get(press.checked)));
  }
}

}  // namespace
