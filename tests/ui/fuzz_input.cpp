/*
 * Turns the fuzzer's input into window-system events: keys go one event at a time through
 * QTest::simulateEvent to a window held by a QPointer, falling back to the focus window once it is
 * gone; typed text is split into characters, each sent as a press and release; wheel turns go to
 * the window's handle; buttons QTest still records as held are let go in the window's corner.
 */
#include "tests/ui/fuzz_input.h"

#include <QApplication>
#include <QPointer>
#include <QWheelEvent>

namespace support {

namespace {

// Expects at least one QChar. A single Latin-1 printable maps to its upper-case code, which is its
// Qt::Key value: 'a' gives 0x41, Qt::Key_A. A surrogate pair or a character above 0xff gives
// Qt::Key_unknown.
Qt::Key KeyOf(const QString& character) {
  const QChar c = character.front();
  if (c == '\t') return Qt::Key_Tab;
  if (c == '\r' || c == '\n') return Qt::Key_Return;
  if (c == '\b') return Qt::Key_Backspace;
  if (character.size() == 1 && c.unicode() >= 0x20 && c.unicode() <= 0xff) {
    return static_cast<Qt::Key>(c.toUpper().unicode());
  }
  return Qt::Key_unknown;
}

struct ModifierKey {
  Qt::KeyboardModifier modifier;
  Qt::Key key;
};

// In the order QTest presses them.
constexpr std::array kModifierKeys = {ModifierKey{Qt::ShiftModifier, Qt::Key_Shift},
                                      ModifierKey{Qt::ControlModifier, Qt::Key_Control},
                                      ModifierKey{Qt::AltModifier, Qt::Key_Alt}};

// One key event through the window system's entry, to the window while it lives and then, as an
// X server does, to the window that has the focus; to none when no window has it.
void SendKey(const QPointer<QWindow>& window, bool press, Qt::Key key,
             Qt::KeyboardModifiers modifiers, const QString& text = {}) {
  // A QPointer reads null once its window is destroyed, so the events after a key that closed it
  // go to the focus window instead.
  QWindow* target = window != nullptr ? window.data() : QGuiApplication::focusWindow();
  if (target != nullptr) QTest::simulateEvent(target, press, key, modifiers, text, false);
}

}  // namespace

bool IsQtsOwn(const QWidget& top) {
  const Qt::WindowType type = top.windowType();
  return type == Qt::Popup || type == Qt::ToolTip;
}

void Activate(QWidget* window) {
  if (!IsQtsOwn(*window) && QApplication::activeWindow() != window) {
    QApplication::setActiveWindow(window);
  }
}

QWindow* TypingWindow() {
  QWindow* window = QApplication::focusWindow();
  if (window == nullptr || !window->isVisible() ||
      window->windowStates().testFlag(Qt::WindowMinimized)) {
    return nullptr;
  }
  return window;
}

void ClickKey(QWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  if (key == Qt::Key_Enter) modifiers |= Qt::KeypadModifier;
  const QPointer<QWindow> target(window);
  Qt::KeyboardModifiers held;
  // Each modifier's press carries those already held: for Ctrl+Alt, Control goes with no modifier,
  // then Alt with Ctrl.
  for (const ModifierKey& modifier : kModifierKeys) {
    if (!modifiers.testFlag(modifier.modifier)) continue;
    SendKey(target, true, modifier.key, held);
    held |= modifier.modifier;
  }
  // Keys without ASCII, such as the arrows, give 0 and so no text.
  const char ascii = QTest::keyToAscii(key);
  const QString text = ascii != 0 ? QString(QChar::fromLatin1(ascii)) : QString();
  SendKey(target, true, key, modifiers, text);
  SendKey(target, false, key, modifiers, text);
  // Released in reverse order, each release still carrying its own modifier, as `held` is cleared
  // only after the release is sent.
  for (auto modifier = kModifierKeys.rbegin(); modifier != kModifierKeys.rend(); ++modifier) {
    if (!modifiers.testFlag(modifier->modifier)) continue;
    SendKey(target, false, modifier->key, held);
    held &= ~modifier->modifier;
  }
}

void TypeText(const QString& text) {
  for (int i = 0; i < text.size(); ++i) {
    // A surrogate pair is taken as one character of length 2; the next line and the loop's ++ step
    // past both halves.
    const int length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QString character = text.mid(i, length);
    i += length - 1;
    // Looked up again for each character, since a key may close or hide the window that had the
    // focus.
    const QPointer<QWindow> window = TypingWindow();
    if (window == nullptr) break;
    SendKey(window, true, KeyOf(character), Qt::NoModifier, character);
    SendKey(window, false, KeyOf(character), Qt::NoModifier, character);
  }
}

void TurnWheel(QWidget* window, QPoint at, QPoint angle, Qt::KeyboardModifiers modifiers) {
  QWheelEvent wheel(QPointF(at), QPointF(window->mapToGlobal(at)), QPoint(), angle, Qt::NoButton,
                    modifiers, Qt::NoScrollPhase, false);
  QApplication::sendEvent(window->windowHandle(), &wheel);
}

void LetGoOfButtons(QWindow* window) {
  const QPointer<QWindow> target(window);
  for (const NamedButton& held : kButtons) {
    // The target is checked on each pass, since a release may close the window.
    if (QTestPrivate::qtestMouseButtons.testFlag(held.value) && target != nullptr) {
      QTest::mouseRelease(target, held.value, {},
                          QPoint(target->width() - 1, target->height() - 1));
    }
  }
}

}  // namespace support
