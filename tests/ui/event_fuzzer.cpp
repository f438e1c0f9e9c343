#include "tests/ui/event_fuzzer.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include "forms/main_window.h"
#include "tests/fuzz/clock_moments.h"
#include "tests/fuzz/invariants.h"
#include "tests/fuzz/user_texts.h"
#include "tests/support/headless_program.h"
#include "tests/ui/intent_check.h"
#include "tests/ui/window_comparison.h"
#include "ui/binding.h"
#include "ui/widgets.h"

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

// The window that keys go to: the focus window, unless it is hidden or minimised, when the keys
// reach no window of the program.
QWindow* TypingWindow() {
  QWindow* window = QApplication::focusWindow();
  if (window == nullptr || !window->isVisible() ||
      window->windowStates().testFlag(Qt::WindowMinimized)) {
    return nullptr;
  }
  return window;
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
  IntentCheck intents{program.desktop, binding};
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
  LetGoOfButtons(m_session->binding.WidgetOf(*m_session->program.main));
  QApplication::clipboard()->clear();
  m_programSeed = m_random.Next();
  m_random = fuzz::Random(m_programSeed);
  m_programStart = m_actions;
  ++m_freshStarts;
  Note("# a fresh program and main window, seed " + std::to_string(m_programSeed));
}

std::string EventFuzzer::Step() {
  ++m_actions;
  m_session->intents.BeginStep();
  while (!Perform()) {
  }
  Pause();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  NoteMessages();
  std::string fault = m_session->intents.Fault();
  if (fault.empty()) fault = std::exchange(m_fault, {});
  if (fault.empty()) fault = Check();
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
  using Action = Weighted<bool (EventFuzzer::*)()>;
  // Per thousand. Exits end the program and a fresh one costs a new window: they stay rare, so
  // that a run goes deep.
  static constexpr std::array kActions = {
      Action{&EventFuzzer::Mouse, 400, "mouse"},
      Action{&EventFuzzer::Drag, 60, "drag"},
      Action{&EventFuzzer::Wheel, 60, "wheel"},
      Action{&EventFuzzer::Key, 245, "key"},
      Action{&EventFuzzer::TabWalk, 30, "Tab walk"},
      Action{&EventFuzzer::Type, 110, "type"},
      Action{&EventFuzzer::Paste, 40, "paste"},
      Action{&EventFuzzer::MoveClock, 20, "clock"},
      Action{&EventFuzzer::AwayAndBack, 15, "activation away and back"},
      Action{&EventFuzzer::MinimiseOrRestore, 8, "minimise or restore"},
      Action{&EventFuzzer::ExitThenClose, 2, "exit and close request"},
      Action{&EventFuzzer::CloseByTitleBar, 10, "close request"},
  };
  return (this->*PickWeighted(m_random, kActions).value)();
}

std::vector<std::pair<model::Window*, QWidget*>> EventFuzzer::ShownWindows() const {
  std::vector<std::pair<model::Window*, QWidget*>> shown;
  for (const auto& window : m_session->program.desktop.Windows()) {
    if (QWidget* top = m_session->binding.WidgetOf(*window); top != nullptr && top->isVisible()) {
      shown.emplace_back(window.get(), top);
    }
  }
  return shown;
}

QWidget* EventFuzzer::PickWindow() {
  if (QWidget* popup = QApplication::activePopupWidget(); popup && !m_random.OneIn(4)) {
    return popup;
  }
  std::vector<QWidget*> windows;
  QWidget* main = nullptr;
  for (const auto& [window, top] : ShownWindows()) {
    if (top->isMinimized()) continue;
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
  if (kind >= 11 && kind < 14 && button.value == Qt::LeftButton) {
    m_lastDoubleClick = {window->childAt(at), at};
  }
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
  QWindow* target = TypingWindow();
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
  QWindow* target = TypingWindow();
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
    QPointer<QWindow> window = TypingWindow();
    if (window == nullptr) break;
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QKeyEvent key(type, KeyOf(character), Qt::NoModifier, character);
      if (window != nullptr) QApplication::sendEvent(window, &key);
    }
  }
  return true;
}

bool EventFuzzer::Paste() {
  QWindow* target = TypingWindow();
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

// Tab again and again, so that the focus reaches every tab stop of a page in time.
bool EventFuzzer::TabWalk() {
  if (TypingWindow() == nullptr) return false;
  const int presses = m_random.Between(2, 20);
  const bool back = m_random.OneIn(4);
  Note("# " + std::string(back ? "Shift+Tab" : "Tab") + " " + std::to_string(presses) + " times");
  for (int press = 0; press < presses; ++press) {
    ClickKey(TypingWindow(), back ? Qt::Key_Backtab : Qt::Key_Tab,
             back ? Qt::ShiftModifier : Qt::NoModifier);
  }
  return true;
}

namespace {

// What a drag may start on.
enum class DragStart { Field, List, Tab, Sketch, Anything };

bool DragsOver(const QWidget& widget, DragStart start) {
  switch (start) {
    case DragStart::Field:
      return qobject_cast<const QLineEdit*>(&widget) != nullptr;
    case DragStart::List:
      return qobject_cast<const QListWidget*>(&widget) != nullptr;
    case DragStart::Tab:
      return qobject_cast<const QToolButton*>(&widget) != nullptr;
    case DragStart::Sketch:
      return dynamic_cast<const ui::PictureBox*>(&widget) != nullptr;
    case DragStart::Anything:
      return true;
  }
  return true;
}

// Whether the whole text shows in the field, so that a point gives the same caret before and
// after the field scrolls.
bool TextFits(const QLineEdit& edit) {
  return edit.fontMetrics().horizontalAdvance(edit.text()) + 8 < edit.contentsRect().width();
}

}  // namespace

// A press, one to three moves, some within the drag distance of the press and some beyond it,
// and a release where the pointer ended, over a field, a list, a tab or a sketch.
bool EventFuzzer::Drag() {
  if (QApplication::activePopupWidget() != nullptr) return false;
  QWidget* window = PickWindow();
  if (window == nullptr) return false;
  static constexpr std::array kStarts = {DragStart::Field, DragStart::List, DragStart::Tab,
                                         DragStart::Sketch, DragStart::Anything};
  const DragStart start = m_random.Pick(kStarts);
  std::vector<QWidget*> targets;
  for (QWidget* child : window->findChildren<QWidget*>()) {
    if (child->isVisible() && child->window() == window && DragsOver(*child, start)) {
      targets.push_back(child);
    }
  }
  if (targets.empty()) return false;
  QWidget* target = m_random.Pick(targets);
  const QRect area(target->mapTo(window, QPoint(0, 0)), target->size());
  const QPoint from(area.left() + m_random.Between(0, area.width() - 1),
                    area.top() + m_random.Between(0, area.height() - 1));
  const int near = QApplication::startDragDistance() - 1;
  std::vector<QPoint> moves;
  for (int count = m_random.Between(1, 3); count > 0; --count) {
    if (m_random.OneIn(2)) {
      const int dx = m_random.Between(-near, near);
      const int rest = near - std::abs(dx);
      moves.push_back(from + QPoint(dx, m_random.Between(-rest, rest)));
    } else {
      moves.push_back(PickPoint(window));
    }
  }
  for (QPoint& at : moves)
    at = QPoint(std::clamp(at.x(), 0, window->width() - 1),
                std::clamp(at.y(), 0, window->height() - 1));
  const Button& button = m_random.OneIn(8) ? PickWeighted(m_random, kButtons) : kButtons.front();
  std::string path = PointText(from);
  for (const QPoint& at : moves)
    path += " to " + PointText(at);
  Note("# " + std::string(button.name) + " drag " + path + " from " + Describe(window, from));
  DragAlong(window, button.value, from, moves);
  return true;
}

namespace {

// The press and the moves of a drag that reached the field, in its own coordinates: Qt may keep
// a move from the field (when another widget's timer ended the grab), and the field answers
// only what reached it.
class DragSeen : public QObject {
 public:
  explicit DragSeen(QWidget* field) : m_field(field) { field->installEventFilter(this); }
  ~DragSeen() override {
    if (m_field != nullptr) m_field->removeEventFilter(this);
  }
  bool pressed = false;
  std::vector<QPoint> moves;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress) pressed = true;
    if (event->type() == QEvent::MouseMove) {
      moves.push_back(static_cast<QMouseEvent*>(event)->position().toPoint());
    }
    return false;
  }

 private:
  QPointer<QWidget> m_field;
};

}  // namespace

// The drag itself. A left drag in a field whose text shows whole is checked against the desktop's
// rule: the whole text stays selected when the press gave the field the focus and the pointer
// stayed within the drag distance; otherwise the selection runs from the caret of the press to
// the caret where the pointer ended.
void EventFuzzer::DragAlong(QWidget* window, Qt::MouseButton button, QPoint from,
                            const std::vector<QPoint>& moves) {
  QPointer<QLineEdit> edit = qobject_cast<QLineEdit*>(window->childAt(from));
  const model::Control* control = m_session->binding.ControlOf(edit);
  const bool checked = button == Qt::LeftButton && control != nullptr && edit->isEnabled() &&
                       TextFits(*edit) && !NearLastDoubleClick(edit, from);
  // The press gives the focus when the field is not the program's focus: also the field of an
  // inactive window that gets the focus back when the click activates it has it already.
  const bool hadFocus = checked && m_session->program.desktop.Focus() == control;
  Activate(window);
  LetGoOfButtons(window);
  const QPointer<QWindow> handle = window->windowHandle();
  std::optional<DragSeen> seen;
  if (checked) seen.emplace(edit);
  // Time enough since any earlier press that the press starts no double-click.
  QTest::mousePress(handle, button, {}, from, QTest::mouseDoubleClickInterval + 1);
  for (const QPoint& at : moves) {
    if (handle == nullptr) return;
    QTest::mouseMove(handle, at);
  }
  if (handle == nullptr) return;
  QTest::mouseRelease(handle, button, {}, moves.back());
  if (!checked || edit == nullptr || !seen->pressed || !edit->hasFocus()) return;
  CheckDragSelection(*edit, edit->mapFrom(window, from), seen->moves, hadFocus);
}

// The moves are those the field got, in its coordinates.
void EventFuzzer::CheckDragSelection(QLineEdit& edit, QPoint press,
                                     const std::vector<QPoint>& moves, bool hadFocus) {
  const int distance = QApplication::startDragDistance();
  // The caret a pointer stands for, as the desktop's line edit has it: the start of the text when
  // the pointer is more than the drag distance above the press, the end when it is as far below,
  // else the caret under the pointer.
  const auto caretAt = [&](QPoint at) {
    const int rise = press.y() - at.y();
    if (rise > distance) return 0;
    if (-rise > distance) return static_cast<int>(edit.text().size());
    return edit.cursorPositionAt(at);
  };
  const bool beyond = std::any_of(moves.begin(), moves.end(), [&](QPoint at) {
    return (at - press).manhattanLength() >= distance;
  });
  const int pressCaret = caretAt(press);
  const int endCaret = moves.empty() ? pressCaret : caretAt(moves.back());
  const model::Control* control = m_session->binding.ControlOf(&edit);
  const bool wholeText = !hadFocus && !beyond && control != nullptr && control->AllSelected();
  const int start = wholeText ? 0 : std::min(pressCaret, endCaret);
  const int length =
      wholeText ? static_cast<int>(edit.text().size()) : std::abs(endCaret - pressCaret);
  const int shownStart = edit.hasSelectedText() ? edit.selectionStart() : edit.cursorPosition();
  const int shownLength = static_cast<int>(edit.selectedText().size());
  if ((shownStart == start || length == 0) && shownLength == length) return;
  m_fault = "a left drag in " + control->GetWindow().Name() + "." + control->Name() +
            " from caret " + std::to_string(pressCaret) + " to caret " + std::to_string(endCaret) +
            (hadFocus ? ", which had the focus," : ", which the press gave the focus,") +
            (beyond ? " beyond" : " within") + " the drag distance selected " +
            std::to_string(shownLength) + " characters from " + std::to_string(shownStart) +
            "; the desktop selects " + std::to_string(length) + " from " + std::to_string(start);
}

// Buttons still held from a press of an earlier step are let go in the window's corner, where
// nothing stands: a hand presses a button only once.
void EventFuzzer::LetGoOfButtons(QWidget* window) {
  const QPoint corner(window->width() - 1, window->height() - 1);
  for (const Button& held : kButtons) {
    if (QTestPrivate::qtestMouseButtons.testFlag(held.value) && window->windowHandle() != nullptr) {
      QTest::mouseRelease(window->windowHandle(), held.value, {}, corner);
    }
  }
}

bool EventFuzzer::NearLastDoubleClick(const QWidget* widget, QPoint at) const {
  // A press near the last double-click in a field is the third click of a triple click, which
  // selects the whole text by a timer of its own.
  return m_lastDoubleClick.widget == widget &&
         (at - m_lastDoubleClick.at).manhattanLength() < QApplication::startDragDistance();
}

// The program loses the activation to another program's window, or to none, and gets it back:
// with whatever has the focus then, a field, a list, a button or an open list, or from an open
// menu (AnswerMenu).
bool EventFuzzer::AwayAndBack() {
  QWidget* active = QApplication::activeWindow();
  const bool toOther = m_random.OneIn(2);
  Note(std::string("# the activation goes to ") +
       (toOther ? "another program's window" : "no window") + " and back");
  if (toOther) {
    if (m_otherProgram == nullptr) {
      m_otherProgram = std::make_unique<QWidget>();
      m_otherProgram->setWindowTitle(QStringLiteral("another program"));
      m_otherProgram->setGeometry(600, 400, 200, 100);
    }
    m_otherProgram->show();
    Activate(m_otherProgram.get());
  } else {
    QApplication::setActiveWindow(nullptr);
  }
  QApplication::processEvents();
  if (m_otherProgram != nullptr) m_otherProgram->hide();
  // Back by a click on the window that was active, or on another, or on the main window's
  // button in the task bar when all are minimised.
  if (active == nullptr || IsQtsOwn(*active) || !active->isVisible() || active->isMinimized()) {
    active = PickWindow();
  }
  if (active == nullptr || IsQtsOwn(*active)) {
    active = m_session->binding.WidgetOf(*m_session->program.main);
    active->showNormal();
  }
  Activate(active);
  return true;
}

// Minimises an open window, which gives the activation to the next one; or restores a minimised
// one, which comes back active.
bool EventFuzzer::MinimiseOrRestore() {
  const std::vector<std::pair<model::Window*, QWidget*>> windows = ShownWindows();
  if (windows.empty()) return false;
  const auto& [window, top] = m_random.Pick(windows);
  if (top->isMinimized()) {
    Note("# " + window->Name() + " restored");
    top->showNormal();
    Activate(top);
    return true;
  }
  Note("# " + window->Name() + " minimised");
  top->showMinimized();
  if (QApplication::activeWindow() == top) {
    QWidget* next = PickWindow();
    QApplication::setActiveWindow(next != nullptr && !IsQtsOwn(*next) ? next : nullptr);
  }
  return true;
}

// An exit button's click or mnemonic with the window system's close request for its window
// queued right behind it, as a user who clicks 退出 and the close box at once sends both.
bool EventFuzzer::ExitThenClose() {
  std::vector<const model::Control*> exits;
  for (const auto& window : m_session->program.desktop.Windows()) {
    for (const auto& control : window->Controls()) {
      if (control->GetKind() == model::Kind::PushButton && control->Caption().starts_with("退出") &&
          MnemonicOf(control->Caption()) != 0 && control->Visible() && control->Enabled()) {
        exits.push_back(control.get());
      }
    }
  }
  if (exits.empty()) return false;
  const model::Control& exit = *m_random.Pick(exits);
  QWidget* button = m_session->binding.WidgetOf(exit);
  QWidget* window = button != nullptr ? button->window() : nullptr;
  if (window == nullptr || window->isMinimized()) return false;
  const bool byMnemonic = m_random.OneIn(2);
  Note("# " + exit.Caption() + (byMnemonic ? " by its mnemonic" : " clicked") +
       " with a close request for " + exit.GetWindow().Name() + " behind it");
  Activate(window);
  const QPointer<QWindow> handle = window->windowHandle();
  const QPoint at = button->mapTo(window, button->rect().center());
  if (byMnemonic) {
    ClickKey(handle, static_cast<Qt::Key>(MnemonicOf(exit.Caption())), Qt::AltModifier);
    if (handle != nullptr) QCoreApplication::postEvent(handle, new QCloseEvent);
  } else {
    LetGoOfButtons(window);
    QTest::mousePress(handle, Qt::LeftButton, {}, at, QTest::mouseDoubleClickInterval + 1);
    if (handle != nullptr) {
      QCoreApplication::postEvent(handle, new QCloseEvent);
      QTest::mouseRelease(handle, Qt::LeftButton, {}, at);
    }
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
  const QPointer<QMenu> menu = static_cast<QMenu*>(widget);
  // Now and then the program loses the activation while its menu is open.
  if (m_random.OneIn(4)) {
    AwayAndBack();
    if (menu == nullptr || !menu->isVisible()) return;
  }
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
