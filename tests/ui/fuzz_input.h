#pragma once
// The window fuzzer's input as a user's hand makes it: the buttons, keys and modifiers it draws
// from, the events of a click, a key or a typed text, which enter through the window system's
// entry, so that Qt itself finds the widget under the pointer, the focus widget and the
// shortcuts, and a wheel turn, which goes to the window.

#include <QPoint>
#include <QString>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <array>
#include <cstddef>

#include "tests/fuzz/random_source.h"
#include "tests/ui/mouse_buttons.h"

namespace support {

// A choice drawn by weight, named for the log.
template <class Value>
struct Weighted {
  Value value;
  int weight;
  const char* name;
};

template <class Table>
const auto& PickWeighted(fuzz::Random& random, const Table& table) {
  int total = 0;
  for (const auto& entry : table)
    total += entry.weight;
  int draw = static_cast<int>(random.Below(static_cast<std::size_t>(total)));
  for (const auto& entry : table) {
    if (draw < entry.weight) return entry;
    draw -= entry.weight;
  }
  return table.front();
}

// What a mouse action does with its button; QTest::mouseEvent sends it.
using MouseAction = Weighted<QTest::MouseAction>;
inline constexpr std::array kMouseActions = {
    MouseAction{QTest::MouseClick, 11, "click"}, MouseAction{QTest::MouseDClick, 3, "double-click"},
    MouseAction{QTest::MousePress, 3, "press"}, MouseAction{QTest::MouseRelease, 3, "release"}};

struct NamedKey {
  Qt::Key key;
  const char* name;
  Qt::KeyboardModifiers keypad = Qt::NoModifier;  // the keypad's own keys come with its modifier
};

// Keys that move, edit, press, choose and close, and a few that type; K, U and Y for the line
// deletes and the redo that Ctrl gives them on some desktops. The keypad's Enter, its arrows (as
// Num Lock off gives them) and its digits (Num Lock on) come as X11 sends them, with the keypad
// modifier.
inline constexpr std::array kKeys = {
    NamedKey{Qt::Key_Tab, "Tab"},
    NamedKey{Qt::Key_Backtab, "Shift+Tab"},
    NamedKey{Qt::Key_Left, "Left"},
    NamedKey{Qt::Key_Right, "Right"},
    NamedKey{Qt::Key_Up, "Up"},
    NamedKey{Qt::Key_Down, "Down"},
    NamedKey{Qt::Key_Home, "Home"},
    NamedKey{Qt::Key_End, "End"},
    NamedKey{Qt::Key_PageUp, "PageUp"},
    NamedKey{Qt::Key_PageDown, "PageDown"},
    NamedKey{Qt::Key_Return, "Return"},
    NamedKey{Qt::Key_Enter, "keypad Enter", Qt::KeypadModifier},
    NamedKey{Qt::Key_Left, "keypad Left", Qt::KeypadModifier},
    NamedKey{Qt::Key_Right, "keypad Right", Qt::KeypadModifier},
    NamedKey{Qt::Key_Up, "keypad Up", Qt::KeypadModifier},
    NamedKey{Qt::Key_Down, "keypad Down", Qt::KeypadModifier},
    NamedKey{Qt::Key_0, "keypad 0", Qt::KeypadModifier},
    NamedKey{Qt::Key_3, "keypad 3", Qt::KeypadModifier},
    NamedKey{Qt::Key_7, "keypad 7", Qt::KeypadModifier},
    NamedKey{Qt::Key_Period, "keypad .", Qt::KeypadModifier},
    NamedKey{Qt::Key_Escape, "Escape"},
    NamedKey{Qt::Key_Space, "Space"},
    NamedKey{Qt::Key_Backspace, "Backspace"},
    NamedKey{Qt::Key_Delete, "Delete"},
    NamedKey{Qt::Key_F4, "F4"},
    NamedKey{Qt::Key_Insert, "Insert"},
    NamedKey{Qt::Key_A, "A"},
    NamedKey{Qt::Key_C, "C"},
    NamedKey{Qt::Key_E, "E"},
    NamedKey{Qt::Key_K, "K"},
    NamedKey{Qt::Key_Q, "Q"},
    NamedKey{Qt::Key_U, "U"},
    NamedKey{Qt::Key_V, "V"},
    NamedKey{Qt::Key_X, "X"},
    NamedKey{Qt::Key_Y, "Y"},
    NamedKey{Qt::Key_Z, "Z"},
    NamedKey{Qt::Key_1, "1"},
    NamedKey{Qt::Key_5, "5"},
    NamedKey{Qt::Key_0, "0"},
    NamedKey{Qt::Key_Period, "."},
    NamedKey{Qt::Key_Minus, "-"},
};

// Mostly none; Ctrl and Alt reach the shortcuts and the mnemonics (退出&Q, 退出&E).
using Modifiers = Weighted<Qt::KeyboardModifiers>;
inline constexpr std::array kModifiers = {
    Modifiers{Qt::NoModifier, 14, ""}, Modifiers{Qt::ControlModifier, 3, "Ctrl+"},
    Modifiers{Qt::AltModifier, 2, "Alt+"}, Modifiers{Qt::ShiftModifier, 1, "Shift+"}};

// Keys in an open drop-down list: those that choose, close or leave it come often, so that
// every drop-down meets them.
using ListKey = Weighted<Qt::Key>;
inline constexpr std::array kOpenListKeys = {
    ListKey{Qt::Key_Escape, 4, "Escape"},
    ListKey{Qt::Key_Tab, 3, "Tab"},
    ListKey{Qt::Key_Backtab, 1, "Backtab"},
    ListKey{Qt::Key_Return, 3, "Return"},
    ListKey{Qt::Key_Enter, 1, "keypad Enter"},
    ListKey{Qt::Key_Down, 3, "Down"},
    ListKey{Qt::Key_Up, 2, "Up"},
    ListKey{Qt::Key_PageDown, 1, "PageDown"},
    ListKey{Qt::Key_End, 1, "End"},
    ListKey{Qt::Key_F4, 1, "F4"},
    ListKey{Qt::Key_Space, 1, "Space"},
    ListKey{Qt::Key_H, 1, "H"},
};

// Modifiers held while the wheel turns: Ctrl zooms and Shift scrolls sideways in Qt's widgets.
inline constexpr std::array kWheelModifiers = {
    Modifiers{Qt::NoModifier, 6, ""}, Modifiers{Qt::ControlModifier, 2, "Ctrl+"},
    Modifiers{Qt::ShiftModifier, 1, "Shift+"}, Modifiers{Qt::AltModifier, 1, "Alt+"}};

// A window the platform draws for Qt itself: a list's popup, a menu, a tooltip.
bool IsQtsOwn(const QWidget& top);

// A click makes its window the active one, as the desktop does; the list or menu a popup shows
// is active already.
void Activate(QWidget* window);

// The window that keys go to: the focus window, unless it is hidden or minimised, when the keys
// reach no window of the program.
QWindow* TypingWindow();

// The events of QTest::keyClick, one at a time: each modifier's press, the key's press and
// release, the modifiers' releases. The key may close its window (Shift+Space on an exit
// button), and the releases after it go, as an X server sends them, to the window that has the
// focus then; to none when no window has it. The key's text is what QTest gives it, as X11 gives
// it with Num Lock on: a carriage return for Return and the keypad's Enter, the digit or point for
// one of the keypad's; Enter, which only the keypad has, always comes with the keypad modifier.
void ClickKey(QWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers);

// Characters typed into the window with the focus, one after another, each a key press and
// release through the window system's entry as ClickKey's keys are, so that every press comes
// after its shortcut override. The key is what a keyboard gives for a Latin-1 character; another
// character, which QTest's own typing cannot give, goes as its text with Qt::Key_unknown. The
// typing stops when no window has the focus.
void TypeText(const QString& text);

// The wheel goes to the window, which hands it to the widget under the pointer.
void TurnWheel(QWidget* window, QPoint at, QPoint angle, Qt::KeyboardModifiers modifiers);

// Buttons still held from a press of an earlier step are let go in the window's corner, where
// nothing stands: a hand presses a button only once.
void LetGoOfButtons(QWindow* window);

}  // namespace support
