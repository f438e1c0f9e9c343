#include "tests/ui/event_fuzzer.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QUrl>
#include <QWindow>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <utility>
#include <vector>

#include "forms/main_window.h"
#include "tests/fuzz/clock_moments.h"
#include "tests/fuzz/invariants.h"
#include "tests/fuzz/user_texts.h"
#include "tests/support/headless_program.h"
#include "tests/ui/control_lookup.h"
#include "tests/ui/fuzz_clock.h"
#include "tests/ui/fuzz_input.h"
#include "tests/ui/intent_check.h"
#include "tests/ui/run_undo.h"
#include "tests/ui/window_comparison.h"
#include "ui/binding.h"

namespace support {

namespace {

using namespace std::chrono_literals;

// The user's pause after every action, in parts, after each of which Qt runs what has fallen
// due: long enough for a mnemonic's click to land in the action of its key, short enough that a
// press soon after a double-click can make a triple click.
constexpr int kPauseParts = 3;
constexpr std::chrono::nanoseconds kPausePart = 50ms;
// Before every program's start, a minute in parts, longer than any of Qt's delays and their
// sequels (a tooltip shown for ten seconds, then two before the next one comes at once), so that
// nothing an earlier program started is still to come.
constexpr int kRestartGapParts = 6;
constexpr std::chrono::nanoseconds kRestartGapPart = 10s;

std::string Str(const QString& text) {
  return text.toStdString();
}

std::string PointText(QPoint at) {
  return std::to_string(at.x()) + "," + std::to_string(at.y());
}

}  // namespace

struct EventFuzzer::Session {
  HeadlessProgram program;
  ui::Binding binding{program.desktop};
  IntentCheck intents{program.desktop, binding};
};

EventFuzzer::EventFuzzer(std::uint64_t seed)
    : m_random(seed),
      m_programSeed(seed),
      m_menus(
          m_random, [this](std::string_view line) { Note(line); }, [this] { AwayAndBack(); }) {
  fuzz_clock::CheckQtRunsOnIt();
  QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "OpenUrl");
  StartProgram();
  m_log.BeginProgram(0);  // as after a fresh start, whatever the start noted is the run's
}

EventFuzzer::~EventFuzzer() {
  QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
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

std::uint64_t EventFuzzer::ProgramFingerprint() const {
  return fuzz::RunFingerprint(m_log.ProgramFingerprint(), m_session->program.desktop);
}

std::vector<EventFuzzer::ProgramSummary> EventFuzzer::Programs() const {
  std::vector<ProgramSummary> programs = m_endedPrograms;
  programs.push_back({m_programSeed, m_actions - m_programStart, ProgramFingerprint()});
  return programs;
}

// Every program starts alike: the first of a new process, a fresh one after an exit and the
// first of a fuzzer that follows another in this process, so that each replays in a new process
// as it ran. What an earlier program left is put back as a new process has it: nothing of Qt's
// still due, no button held, QTest's mouse times from zero, the clock on a whole second, an
// empty clipboard, no other program's window. A button still down is let go over a window
// outside the program, which goes with it. By its first input the main window is shown and
// active, the window system's answers to that are delivered, and the pointer rests in its corner,
// where nothing stands, so that Qt knows the pointer at the same place however the last program
// left it.
void EventFuzzer::StartProgram() {
  m_session.reset();
  m_otherProgram.reset();
  m_lastDoubleClick = {};
  {
    QWindow elsewhere;
    elsewhere.setGeometry(600, 400, 200, 100);
    LetGoOfButtons(&elsewhere);
  }
  QTest::lastMouseTimestamp = 0;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  for (int part = 0; part < kRestartGapParts; ++part) {
    fuzz_clock::Advance(kRestartGapPart);
    QApplication::processEvents();
  }
  fuzz_clock::ToWholeSecond();
  m_session = std::make_unique<Session>();
  QWidget* main = m_session->binding.WidgetOf(*m_session->program.main);
  QApplication::setActiveWindow(main);
  QApplication::processEvents();
  QTest::mouseMove(main->windowHandle(), QPoint(main->width() - 1, main->height() - 1));
  QApplication::clipboard()->clear();
}

// The program that ended is summed up as it was after its last action; the line that starts the
// fresh one is the run's, not the fresh program's, whose replay starts with no such line.
void EventFuzzer::StartFresh() {
  m_endedPrograms.push_back({m_programSeed, m_actions - m_programStart, ProgramFingerprint()});
  StartProgram();
  m_programSeed = m_random.Next();
  m_random = fuzz::Random(m_programSeed);
  m_programStart = m_actions;
  ++m_freshStarts;
  Note("# a fresh program and main window, seed " + std::to_string(m_programSeed));
  m_log.BeginProgram(m_programStart);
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
    fuzz_clock::Advance(kPausePart);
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
      Action{&EventFuzzer::Key, 230, "key"},
      Action{&EventFuzzer::AltLetter, 15, "Alt and a letter"},
      Action{&EventFuzzer::TabWalk, 30, "Tab walk"},
      Action{&EventFuzzer::Type, 100, "type"},
      Action{&EventFuzzer::TypeThenUndo, 15, "type, then undo"},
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

QPoint EventFuzzer::PickWheelPoint(QWidget* window) {
  std::vector<QWidget*> takers;
  for (QWidget* child : window->findChildren<QWidget*>()) {
    const bool takes = qobject_cast<QComboBox*>(child) != nullptr ||
                       qobject_cast<QAbstractScrollArea*>(child) != nullptr;
    if (takes && child->isVisible() && child->window() == window) takers.push_back(child);
  }
  if (takers.empty()) return PickPoint(window);
  const QWidget* taker = m_random.Pick(takers);
  return taker->mapTo(window, QPoint(m_random.Between(0, taker->width() - 1),
                                     m_random.Between(0, taker->height() - 1)));
}

// "MainWindow 120,45 on 规格": the window, the point and the control under it.
std::string EventFuzzer::Describe(QWidget* window, QPoint at) const {
  std::string name = IsQtsOwn(*window) ? "the open " + Str(window->metaObject()->className()) : "";
  for (const auto& open : m_session->program.desktop.Windows()) {
    if (m_session->binding.WidgetOf(*open) == window) name = open->Name();
  }
  const std::string text = name + " " + PointText(at);
  const model::Control* under = ControlAround(m_session->binding, window->childAt(at));
  return under != nullptr ? text + " on " + under->Name() : text;
}

bool EventFuzzer::Mouse() {
  QWidget* window = PickWindow();
  if (window == nullptr) return false;
  const QPoint at = PickPoint(window);
  const NamedButton& button = PickWeighted(m_random, kButtons);
  const Qt::KeyboardModifiers modifiers =
      m_random.OneIn(10) ? PickWeighted(m_random, kModifiers).value : Qt::NoModifier;
  const MouseAction& action = PickWeighted(m_random, kMouseActions);
  Note("# " + std::string(button.name) + " " + action.name + " at " + Describe(window, at));
  Activate(window);
  // A click that closes the window is safe: QTest delivers all its events before Qt deletes
  // anything, and holds the window in a QPointer.
  QWindow* handle = window->windowHandle();
  if (action.value == QTest::MouseDClick && button.value == Qt::LeftButton) {
    m_lastDoubleClick = {window->childAt(at), at};
  }
  QTest::mouseEvent(action.value, handle, button.value, modifiers, at);
  return true;
}

// Half the turns go to what takes the wheel, a drop-down list, a list or the about text.
bool EventFuzzer::Wheel() {
  QWidget* window = PickWindow();
  if (window == nullptr) return false;
  const QPoint at = m_random.OneIn(2) ? PickPoint(window) : PickWheelPoint(window);
  const int delta = m_random.OneIn(2) ? 120 : -120;
  const bool vertical = !m_random.OneIn(5);
  const Modifiers& modifiers = PickWeighted(m_random, kWheelModifiers);
  Note("# " + std::string(modifiers.name) + "wheel " + std::to_string(delta) +
       (vertical ? "" : " sideways") + " at " + Describe(window, at));
  Activate(window);
  TurnWheel(window, at, vertical ? QPoint(0, delta) : QPoint(delta, 0), modifiers.value);
  return true;
}

// The control with the focus, or else the title of the window the keys go to.
std::string EventFuzzer::KeysGoTo(const QWindow& target) const {
  const model::Control* focus = m_session->binding.ControlOf(QApplication::focusWidget());
  return focus != nullptr ? focus->Name() : Str(target.title());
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
  const std::string to = KeysGoTo(*target);
  if (const QWidget* popup = QApplication::activePopupWidget();
      popup != nullptr && qobject_cast<const QMenu*>(popup) == nullptr && !m_random.OneIn(4)) {
    const ListKey& key = PickWeighted(m_random, kOpenListKeys);
    const model::Control* owner = ControlAround(m_session->binding, popup);
    Note("# key " + std::string(key.name) + " in the open list of " +
         (owner != nullptr ? owner->Name() : ""));
    ClickKey(target, key.value, Qt::NoModifier);
    return true;
  }
  const NamedKey& key = m_random.Pick(kKeys);
  const Modifiers& modifiers = PickWeighted(m_random, kModifiers);
  Note("# key " + std::string(modifiers.name) + key.name + " to " + to);
  ClickKey(target, key.key, modifiers.value | key.keypad);
  return true;
}

// Alt, or Alt and Shift, with a letter: a mnemonic where a caption has it, else a key that must
// do nothing. Q, the main window's exit, is left to the exits.
bool EventFuzzer::AltLetter() {
  QWindow* target = TypingWindow();
  if (target == nullptr) return false;
  const auto letter = static_cast<char>('A' + m_random.Below(26));
  if (letter == 'Q') return false;
  const bool shift = m_random.OneIn(4);
  Note(std::string("# key Alt+") + (shift ? "Shift+" : "") + letter + " to " + KeysGoTo(*target));
  ClickKey(target, static_cast<Qt::Key>(letter),
           shift ? Qt::AltModifier | Qt::ShiftModifier : Qt::AltModifier);
  return true;
}

bool EventFuzzer::Type() {
  QWindow* target = TypingWindow();
  if (target == nullptr) return false;
  const std::string text = fuzz::TypedText(m_random);
  Note("# type " + fuzz::Escaped(text) + " into " + KeysGoTo(*target));
  TypeText(QString::fromStdString(text));
  return true;
}

// A run of typed characters in the focused field, one of the ends of a run, a second run, then
// Ctrl+Z twice (run_undo.h): the first must hand the model the text from before the second run,
// the second that run's text again.
bool EventFuzzer::TypeThenUndo() {
  auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  if (field == nullptr || !field->isEnabled() || field->isReadOnly() || TypingWindow() == nullptr) {
    return false;
  }
  // Printable characters only, judged whole, so that one outside the basic plane stays in.
  const auto printable = [this] {
    QString text;
    for (const char32_t character : QString::fromStdString(fuzz::TypedText(m_random)).toUcs4()) {
      if (QChar::isPrint(character)) text += QString::fromUcs4(&character, 1);
    }
    return text;
  };
  const QString earlier = printable();
  const QString run = printable();
  if (run.isEmpty()) return false;
  const RunEnd end = m_random.Pick(RunEndsFor(*field, m_session->binding));
  const model::Control* control = m_session->binding.ControlOf(field);
  Note("# type " + fuzz::Escaped(Str(earlier)) + " into " +
       (control != nullptr ? control->Name() : "a field") + ", " + RunEndName(end) + ", type " +
       fuzz::Escaped(Str(run)) + ", then Ctrl+Z twice");
  m_fault = TypeEndRunUndo(*field, m_session->binding, earlier, end, run, m_random).fault;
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
  std::vector<QPoint> moves;
  for (int count = m_random.Between(1, 3); count > 0; --count)
    moves.push_back(m_random.OneIn(2) ? NearMove(from) : PickPoint(window));
  for (QPoint& at : moves)
    at = QPoint(std::clamp(at.x(), 0, window->width() - 1),
                std::clamp(at.y(), 0, window->height() - 1));
  const NamedButton& button =
      m_random.OneIn(8) ? PickWeighted(m_random, kButtons) : kButtons.front();
  std::string path = PointText(from);
  for (const QPoint& at : moves)
    path += " to " + PointText(at);
  Note("# " + std::string(button.name) + " drag " + path + " from " + Describe(window, from));
  m_fault = DragAlong(window, button.value, from, moves, m_session->binding,
                      m_session->program.desktop, m_lastDoubleClick);
  return true;
}

// A move of the pointer from the press within the drag distance, mostly, or exactly at its edge:
// one pixel short of it, at it or one pixel beyond, so that both sides of the edge are tried.
QPoint EventFuzzer::NearMove(QPoint from) {
  const int distance = QApplication::startDragDistance();
  const int length =
      m_random.OneIn(2) ? m_random.Between(0, distance - 1) : distance + m_random.Between(-1, 1);
  const int dx = m_random.Between(0, length);
  const int dy = length - dx;
  return from + QPoint(m_random.OneIn(2) ? dx : -dx, m_random.OneIn(2) ? dy : -dy);
}

// The program loses the activation to another program's window, or to none, and gets it back:
// with whatever has the focus then, a field, a list, a button or an open list, or from an open
// menu (MenuAnswerer).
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
    LetGoOfButtons(handle);
    QTest::mousePress(handle, Qt::LeftButton, {}, at, QTest::mouseDoubleClickInterval + 1);
    if (handle != nullptr) {
      QCoreApplication::postEvent(handle, new QCloseEvent);
      QTest::mouseRelease(handle, Qt::LeftButton, {}, at);
    }
  }
  return true;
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
