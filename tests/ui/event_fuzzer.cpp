#include "tests/ui/event_fuzzer.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWheelEvent>
#include <QWindow>
#include <array>
#include <vector>

#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include "forms/main_window.h"
#include "tests/fuzz/clock_moments.h"
#include "tests/fuzz/invariants.h"
#include "tests/fuzz/user_texts.h"
#include "tests/support/headless_program.h"
#include "tests/ui/window_comparison.h"
#include "ui/binding.h"

namespace {

constexpr long long kNanosecondsPerSecond = 1'000'000'000;
constexpr long long kNanosecondsPerMillisecond = 1'000'000;

// The monotonic clock of the thread that runs the actions, in nanoseconds (clock_gettime below).
// It starts on a whole second, and so does every fresh program (EventFuzzer::StartFresh): Qt
// places a coarse timer's expiry by the time within the second, and a fresh program's timers must
// fall as they do in its replay, a new process.
long long fuzzerClock = 3600 * kNanosecondsPerSecond;

}  // namespace

// Qt's timers, its elapsed-time checks and the times of its key events all read the monotonic
// clock, which would tie what a run does to the machine's speed: a mnemonic's click 100 ms after
// its key, a list's popup that ignores a release soon after it opened, a triple click, a scroll
// bar's repeat, the program's own clock. This definition, in the program itself, comes before
// the C library's for every caller. On the thread that runs the actions it reads the fuzzer's
// clock, which stands still while an action's events are delivered and moves on only in the
// pause after each action (EventFuzzer::Pause); every other clock and thread read the system's.
extern "C" int clock_gettime(clockid_t clock, timespec* now) noexcept {
  thread_local const bool actionThread = gettid() == getpid();
  if (clock != CLOCK_MONOTONIC || !actionThread) {
    return static_cast<int>(syscall(SYS_clock_gettime, clock, now));
  }
  now->tv_sec = fuzzerClock / kNanosecondsPerSecond;
  now->tv_nsec = fuzzerClock % kNanosecondsPerSecond;
  return 0;
}

namespace support {

namespace {

// The user's pause after every action, in parts, after each of which Qt runs what has fallen
// due: long enough for a mnemonic's click to land in the action of its key, short enough that a
// press soon after a double-click can make a triple click.
constexpr int kPauseParts = 3;
constexpr long long kPausePart = 50 * kNanosecondsPerMillisecond;
// Between a program's exit and the next one's start, a minute in parts, longer than any of Qt's
// delays and their sequels (a tooltip shown for ten seconds, then two before the next one comes at
// once), so that nothing the old program started is still to come.
constexpr int kRestartGapParts = 6;
constexpr long long kRestartGapPart = 10 * kNanosecondsPerSecond;

// A choice drawn by weight, named for the log.
template <class Value>
struct Weighted {
  Value value;
  int weight;
  const char* name;
};

using Button = Weighted<Qt::MouseButton>;
constexpr std::array kButtons = {
    Button{Qt::LeftButton, 14, "left"}, Button{Qt::RightButton, 3, "right"},
    Button{Qt::MiddleButton, 2, "middle"}, Button{Qt::BackButton, 1, "back"}};

struct NamedKey {
  Qt::Key key;
  const char* name;
};

// Keys that move, edit, press, choose and close, and a few that type.
constexpr std::array kKeys = {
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
    NamedKey{Qt::Key_Enter, "Enter"},
    NamedKey{Qt::Key_Escape, "Escape"},
    NamedKey{Qt::Key_Space, "Space"},
    NamedKey{Qt::Key_Backspace, "Backspace"},
    NamedKey{Qt::Key_Delete, "Delete"},
    NamedKey{Qt::Key_F4, "F4"},
    NamedKey{Qt::Key_Insert, "Insert"},
    NamedKey{Qt::Key_A, "A"},
    NamedKey{Qt::Key_C, "C"},
    NamedKey{Qt::Key_E, "E"},
    NamedKey{Qt::Key_Q, "Q"},
    NamedKey{Qt::Key_V, "V"},
    NamedKey{Qt::Key_X, "X"},
    NamedKey{Qt::Key_Z, "Z"},
    NamedKey{Qt::Key_1, "1"},
    NamedKey{Qt::Key_5, "5"},
    NamedKey{Qt::Key_0, "0"},
    NamedKey{Qt::Key_Period, "."},
    NamedKey{Qt::Key_Minus, "-"},
};

// Mostly none; Ctrl and Alt reach the shortcuts and the mnemonics (退出&Q, 退出&E).
using Modifiers = Weighted<Qt::KeyboardModifiers>;
constexpr std::array kModifiers = {
    Modifiers{Qt::NoModifier, 14, ""}, Modifiers{Qt::ControlModifier, 3, "Ctrl+"},
    Modifiers{Qt::AltModifier, 2, "Alt+"}, Modifiers{Qt::ShiftModifier, 1, "Shift+"}};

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

std::string Str(const QString& text) {
  return text.toStdString();
}

std::string PointText(QPoint at) {
  return std::to_string(at.x()) + "," + std::to_string(at.y());
}

// A window the platform draws for Qt itself: a list's popup, a menu, a tooltip.
bool IsQtsOwn(const QWidget& top) {
  const Qt::WindowType type = top.windowType();
  return type == Qt::Popup || type == Qt::ToolTip;
}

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
  QWindow* target = window != nullptr ? window.data() : QGuiApplication::focusWindow();
  if (target != nullptr) QTest::simulateEvent(target, press, key, modifiers, text, false);
}

// The events of QTest::keyClick, one at a time: each modifier's press, the key's press and
// release, the modifiers' releases. The key may close its window (Shift+Space on an exit
// button), and the releases after it must not go to the freed window.
void ClickKey(QWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  const QPointer<QWindow> target(window);
  Qt::KeyboardModifiers held;
  for (const ModifierKey& modifier : kModifierKeys) {
    if (!modifiers.testFlag(modifier.modifier)) continue;
    SendKey(target, true, modifier.key, held);
    held |= modifier.modifier;
  }
  const char ascii = QTest::keyToAscii(key);
  const QString text = ascii != 0 ? QString(QChar::fromLatin1(ascii)) : QString();
  SendKey(target, true, key, modifiers, text);
  SendKey(target, false, key, modifiers, text);
  for (auto modifier = kModifierKeys.rbegin(); modifier != kModifierKeys.rend(); ++modifier) {
    if (!modifiers.testFlag(modifier->modifier)) continue;
    SendKey(target, false, modifier->key, held);
    held &= ~modifier->modifier;
  }
}

// A click makes its window the active one, as the desktop does; the list or menu a popup shows
// is active already.
void Activate(QWidget* window) {
  if (!IsQtsOwn(*window) && QApplication::activeWindow() != window) {
    QApplication::setActiveWindow(window);
  }
}

}  // namespace

struct EventFuzzer::Session {
  HeadlessProgram program;
  ui::Binding binding{program.desktop};
};

EventFuzzer::EventFuzzer(std::uint64_t seed) : m_random(seed), m_programSeed(seed) {
  if (QDeadlineTimer::current().deadlineNSecs() != fuzzerClock) {
    qFatal("Qt does not read the fuzzer's clock: a run would depend on the machine's speed");
  }
  qApp->installEventFilter(this);
  QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "OpenUrl");
  OpenProgram();
}

EventFuzzer::~EventFuzzer() {
  QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
  qApp->removeEventFilter(this);
}

void EventFuzzer::Note(std::string_view line) {
  m_log.Add(m_actions, line);
}

// Every message box was answered at once; the log keeps what it said.
void EventFuzzer::NoteMessages() {
  auto& platform = m_session->program.platform;
  for (const auto& message : platform.messages)
    Note("# message box " + message.title + ": " + fuzz::Escaped(message.text));
  platform.messages.clear();
}

void EventFuzzer::OpenUrl(const QUrl& url) {
  Note("# the link hands " + Str(url.toString()) + " to the desktop");
}

std::uint64_t EventFuzzer::Fingerprint() const {
  return fuzz::RunFingerprint(m_log, m_session->program.desktop);
}

EventFuzzer::ReplayPoint EventFuzzer::Replay(std::uint64_t) const {
  return {m_programSeed, m_actions - m_programStart};
}

// The main window shown and active, and the window system's answers to that delivered, as a
// new process has them by its first input; the first program and every fresh one start alike.
void EventFuzzer::OpenProgram() {
  m_session = std::make_unique<Session>();
  QApplication::setActiveWindow(m_session->binding.WidgetOf(*m_session->program.main));
  QApplication::processEvents();
}

// What outlives a program in this process is put back as a new process has it: nothing of Qt's
// still due, the clock on a whole second, no button held, an empty clipboard. A button still
// down is let go in the new window's corner, where nothing stands; QTest then also leaves time
// enough that no press makes a double-click with an old one.
void EventFuzzer::StartFresh() {
  m_session.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  for (int part = 0; part < kRestartGapParts; ++part) {
    fuzzerClock += kRestartGapPart;
    QApplication::processEvents();
  }
  fuzzerClock = fuzzerClock / kNanosecondsPerSecond * kNanosecondsPerSecond;
  OpenProgram();
  QWidget* main = m_session->binding.WidgetOf(*m_session->program.main);
  const QPoint corner(main->width() - 1, main->height() - 1);
  for (const Button& button : kButtons) {
    if (QTestPrivate::qtestMouseButtons.testFlag(button.value)) {
      QTest::mouseRelease(main->windowHandle(), button.value, {}, corner);
    }
  }
  QApplication::clipboard()->clear();
  m_programSeed = m_random.Next();
  m_random = fuzz::Random(m_programSeed);
  m_programStart = m_actions;
  ++m_freshStarts;
  Note("# a fresh program and main window, seed " + std::to_string(m_programSeed));
}

std::string EventFuzzer::Step() {
  ++m_actions;
  while (!Perform()) {
  }
  Pause();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  NoteMessages();
  const std::string fault = Check();
  if (fault.empty() && m_session->program.desktop.FindWindow(forms::kMainWindowName) == nullptr) {
    StartFresh();
  }
  return fault;
}

void EventFuzzer::Pause() {
  for (int part = 0; part < kPauseParts; ++part) {
    QApplication::processEvents();
    fuzzerClock += kPausePart;
  }
  QApplication::processEvents();
}

bool EventFuzzer::Perform() {
  const std::size_t draw = m_random.Below(100);
  if (draw < 45) return Mouse();
  if (draw < 52) return Wheel();
  if (draw < 80) return Key();
  if (draw < 92) return Type();
  if (draw < 96) return Paste();
  if (draw < 99) return MoveClock();
  return CloseByTitleBar();
}

QWidget* EventFuzzer::PickWindow() {
  if (QWidget* popup = QApplication::activePopupWidget(); popup && !m_random.OneIn(4)) {
    return popup;
  }
  std::vector<QWidget*> windows;
  QWidget* main = nullptr;
  for (const auto& window : m_session->program.desktop.Windows()) {
    QWidget* top = m_session->binding.WidgetOf(*window);
    if (top == nullptr || !top->isVisible()) continue;
    windows.push_back(top);
    if (window->IsMain()) main = top;
  }
  if (windows.empty()) return nullptr;
  return main != nullptr && m_random.OneIn(2) ? main : m_random.Pick(windows);
}

QPoint EventFuzzer::PickPoint(QWidget* window) {
  QRect area = window->rect();
  if (!m_random.OneIn(4)) {
    std::vector<QWidget*> shown;
    for (QWidget* child : window->findChildren<QWidget*>()) {
      if (child->isVisible() && child->window() == window) shown.push_back(child);
    }
    if (!shown.empty()) {
      const QWidget* child = m_random.Pick(shown);
      area = QRect(child->mapTo(window, QPoint(0, 0)), child->size()) & window->rect();
    }
  }
  if (area.isEmpty()) area = window->rect();
  return {area.left() + static_cast<int>(m_random.Below(static_cast<std::size_t>(area.width()))),
          area.top() + static_cast<int>(m_random.Below(static_cast<std::size_t>(area.height())))};
}

// "MainWindow 120,45 on 规格": the window, the point and the control under it.
std::string EventFuzzer::Describe(QWidget* window, QPoint at) const {
  std::string name = IsQtsOwn(*window) ? "the open " + Str(window->metaObject()->className()) : "";
  for (const auto& open : m_session->program.desktop.Windows()) {
    if (m_session->binding.WidgetOf(*open) == window) name = open->Name();
  }
  std::string text = name + " " + PointText(at);
  for (QWidget* under = window->childAt(at); under != nullptr; under = under->parentWidget()) {
    if (const model::Control* control = m_session->binding.ControlOf(under)) {
      return text + " on " + control->Name();
    }
  }
  return text;
}

bool EventFuzzer::Mouse() {
  QWidget* window = PickWindow();
  if (window == nullptr) return false;
  const QPoint at = PickPoint(window);
  const Button& button = PickWeighted(m_random, kButtons);
  const Qt::KeyboardModifiers modifiers =
      m_random.OneIn(10) ? PickWeighted(m_random, kModifiers).value : Qt::NoModifier;
  const std::size_t kind = m_random.Below(20);
  const char* what = kind < 11   ? "click"
                     : kind < 14 ? "double-click"
                     : kind < 17 ? "press"
                                 : "release";
  Note("# " + std::string(button.name) + " " + what + " at " + Describe(window, at));
  Activate(window);
  // A click that closes the window is safe: QTest delivers all its events before Qt deletes
  // anything, and holds the window in a QPointer.
  QWindow* handle = window->windowHandle();
  if (kind < 11) {
    QTest::mouseClick(handle, button.value, modifiers, at);
  } else if (kind < 14) {
    QTest::mouseDClick(handle, button.value, modifiers, at);
  } else if (kind < 17) {
    QTest::mousePress(handle, button.value, modifiers, at);
  } else {
    QTest::mouseRelease(handle, button.value, modifiers, at);
  }
  return true;
}

// The wheel goes to the window, which hands it to the widget under the pointer.
bool EventFuzzer::Wheel() {
  QWidget* window = PickWindow();
  if (window == nullptr) return false;
  const QPoint at = PickPoint(window);
  const int delta = m_random.OneIn(2) ? 120 : -120;
  const bool vertical = !m_random.OneIn(5);
  Note("# wheel " + std::to_string(delta) + (vertical ? "" : " sideways") + " at " +
       Describe(window, at));
  Activate(window);
  QWheelEvent wheel(QPointF(at), QPointF(window->mapToGlobal(at)), QPoint(),
                    vertical ? QPoint(0, delta) : QPoint(delta, 0), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(window->windowHandle(), &wheel);
  return true;
}

// A key goes to the window with the focus; with no such window, the user first clicks one.
bool EventFuzzer::Key() {
  QWindow* target = QApplication::focusWindow();
  if (target == nullptr) {
    QWidget* window = PickWindow();
    if (window == nullptr) return false;
    Activate(window);
    target = window->windowHandle();
  }
  const NamedKey& key = m_random.Pick(kKeys);
  const Modifiers& modifiers = PickWeighted(m_random, kModifiers);
  const model::Control* focus = m_session->binding.ControlOf(QApplication::focusWidget());
  Note("# key " + std::string(modifiers.name) + key.name + " to " +
       (focus != nullptr ? focus->Name() : Str(target->title())));
  ClickKey(target, key.key, modifiers.value);
  return true;
}

// Characters typed into the window with the focus, a key press and release each. QTest types
// Latin-1 only; the key code here is what a keyboard gives for the character.
bool EventFuzzer::Type() {
  QWindow* target = QApplication::focusWindow();
  if (target == nullptr) return false;
  const std::string text = fuzz::TypedText(m_random);
  const model::Control* focus = m_session->binding.ControlOf(QApplication::focusWidget());
  Note("# type " + fuzz::Escaped(text) + " into " +
       (focus != nullptr ? focus->Name() : Str(target->title())));
  const QString typed = QString::fromStdString(text);
  for (int i = 0; i < typed.size(); ++i) {
    const int length = typed[i].isHighSurrogate() && i + 1 < typed.size() ? 2 : 1;
    const QString character = typed.mid(i, length);
    i += length - 1;
    QPointer<QWindow> window = QApplication::focusWindow();
    if (window == nullptr) break;
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QKeyEvent key(type, KeyOf(character), Qt::NoModifier, character);
      if (window != nullptr) QApplication::sendEvent(window, &key);
    }
  }
  return true;
}

bool EventFuzzer::Paste() {
  QWindow* target = QApplication::focusWindow();
  if (target == nullptr) return false;
  const std::string text = fuzz::PastedText(m_random);
  Note("# Ctrl+V of " + fuzz::Escaped(text));
  QApplication::clipboard()->setText(QString::fromStdString(text));
  ClickKey(target, Qt::Key_V, Qt::ControlModifier);
  return true;
}

bool EventFuzzer::MoveClock() {
  core::LocalDateTime& now = m_session->program.platform.now;
  now = fuzz::RandomMoment(m_random);
  Note("now " + fuzz::MomentText(now));
  return true;
}

// Close requests as the window system sends them: for one window, sometimes twice at once (a
// double-click on its close button), and now and then for every window in turn, the main window
// first (a log-out). The main window's rarely, so that a run goes deep.
bool EventFuzzer::CloseByTitleBar() {
  const model::Desktop& desktop = m_session->program.desktop;
  std::vector<QPointer<QWindow>> requests;
  const auto request = [&](const model::Window& window) {
    requests.emplace_back(m_session->binding.WidgetOf(window)->windowHandle());
  };
  if (m_random.OneIn(40)) {
    Note("# a close request for every window in turn");
    for (const auto& window : desktop.Windows())
      request(*window);
  } else {
    std::vector<model::Window*> windows;
    for (const auto& window : desktop.Windows()) {
      if (!window->IsMain() || m_random.OneIn(20)) windows.push_back(window.get());
    }
    if (windows.empty()) return false;
    const model::Window& window = *m_random.Pick(windows);
    request(window);
    if (m_random.OneIn(3)) request(window);
    Note("# " + std::to_string(requests.size()) + " close request(s) for " + window.Name());
  }
  for (const QPointer<QWindow>& target : requests) {
    QCloseEvent close;
    if (target) QApplication::sendEvent(target, &close);
  }
  return true;
}

bool EventFuzzer::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show) {
    if (auto* menu = qobject_cast<QMenu*>(watched)) {
      // The menu runs an event loop of its own: answer it from there.
      QTimer::singleShot(0, menu, [this, menu] { AnswerMenu(menu); });
    }
  }
  return QObject::eventFilter(watched, event);
}

// One of the menu's items, chosen by keyboard, or Escape.
void EventFuzzer::AnswerMenu(QWidget* widget) {
  auto* menu = static_cast<QMenu*>(widget);
  std::vector<QAction*> items;
  for (QAction* action : menu->actions()) {
    if (action->isEnabled() && action->isVisible() && !action->isSeparator()) {
      items.push_back(action);
    }
  }
  if (items.empty() || m_random.OneIn(3)) {
    Note("# Escape closes the menu");
    QTest::keyClick(menu, Qt::Key_Escape);
    return;
  }
  QAction* item = m_random.Pick(items);
  Note("# menu item " + Str(item->text()));
  menu->setActiveAction(item);
  QTest::keyClick(menu, Qt::Key_Return);
}

std::string EventFuzzer::Check() const {
  const model::Desktop& desktop = m_session->program.desktop;
  if (std::string fault = fuzz::FirstViolation(desktop); !fault.empty()) return fault;
  const std::vector<std::string> differences = WindowDifferences(desktop, m_session->binding);
  if (!differences.empty()) {
    const std::size_t more = differences.size() - 1;
    return differences.front() + (more > 0 ? " (and " + std::to_string(more) + " more)" : "");
  }
  // Of the program's controls; the inside of a list's popup is Qt's own.
  const QWidget* focus = QApplication::focusWidget();
  if (const model::Control* control = m_session->binding.ControlOf(focus);
      control != nullptr && !focus->isVisible()) {
    return "the keys go to " + control->Name() + ", which is not on the screen";
  }
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (!top->isVisible() || IsQtsOwn(*top)) continue;
    bool open = false;
    for (const auto& window : desktop.Windows())
      open = open || m_session->binding.WidgetOf(*window) == top;
    if (!open) return "the window \"" + Str(top->windowTitle()) + "\" is shown, but not open";
  }
  return {};
}

}  // namespace support
