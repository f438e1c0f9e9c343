#pragma once
// Random real input to the real window (offscreen): mouse presses, releases, clicks,
// double-clicks, drags (with moves on both sides of the drag distance) and wheel turns (with and
// without modifiers) with any button at any point of an open window or of an open list, keys with
// and without modifiers, Escape, Tab and the choosing keys in open lists, Alt with any letter,
// walks of the Tab key, typed texts, runs of typing undone after one of the ways a run ends
// (run_undo.h), pastes, moves of the clock, and what
// the window system sends: close requests (some right behind an exit button's click), the
// activation lost to another program and regained, minimised and restored windows. Mouse and keys
// enter through the window system's entry, so that Qt itself finds the widget under the pointer,
// the focus widget and the shortcuts, as for a user; a context menu that opens is answered with
// one of its items or Escape. After every event the window must show what the model holds
// (window_comparison.h), no window may be on the screen that the model has not open, and the
// model must keep the invariants of tests/fuzz/invariants.h; every action the window passed to
// the model must have been caused by the input being delivered, and every input that always acts
// must have passed its action (intent_check.h); a field dragged in must show the selection the
// desktop makes, and Ctrl+Z must take a run of typing back whole and a second Ctrl+Z bring it
// again.
// Time passes only in a fixed pause after each action: Qt's timers, the program's clock among
// them, read a clock of the fuzzer's own (fuzz_clock.h), so that a run depends on its seed
// alone, not on the machine's speed. When the main window has been exited, the next event goes to a
// fresh program, which draws from a seed of its own. Every program, the first of each fuzzer in a
// process too, starts as in a new process: a failure replays from the start of its program, and
// each program's summary (Programs) has a fingerprint that its replay alone gives again.

#include <QObject>
#include <QPoint>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/fuzz/action_log.h"
#include "tests/fuzz/fuzz_main.h"
#include "tests/fuzz/random_source.h"
#include "tests/ui/field_drag.h"
#include "tests/ui/menu_answerer.h"

namespace model {
class Window;
}

namespace support {

class EventFuzzer : public QObject, public fuzz::Fuzzer {
  Q_OBJECT

 public:
  explicit EventFuzzer(std::uint64_t seed);
  ~EventFuzzer() override;

  std::string Step() override;
  long long Actions() const override { return m_actions; }
  int FreshStarts() const override { return m_freshStarts; }
  const fuzz::ActionLog& Log() const override { return m_log; }
  std::uint64_t Fingerprint() const override;
  ReplayPoint Replay(std::uint64_t runSeed) const override;
  std::vector<ProgramSummary> Programs() const override;

 private slots:
  // The contact link hands its address to the desktop; here it is only noted.
  void OpenUrl(const QUrl& url);

 private:
  struct Session;  // the program, its window and their binding

  void Note(std::string_view line);
  void NoteMessages();
  void StartProgram();
  // The program after an exit, with a seed of its own.
  void StartFresh();
  std::uint64_t ProgramFingerprint() const;
  bool Perform();
  // The user's pause after an action; the program's timers and Qt's run what falls due in it.
  void Pause();
  // The program's open windows on the screen, minimised ones too, with their widgets.
  std::vector<std::pair<model::Window*, QWidget*>> ShownWindows() const;
  // An open window, or the open list or menu a user would most likely go on with.
  QWidget* PickWindow();
  // Mostly a point on one of the window's visible widgets, sometimes anywhere in it.
  QPoint PickPoint(QWidget* window);
  QPoint NearMove(QPoint from);
  // A point on a widget that takes the wheel, or else anywhere PickPoint picks.
  QPoint PickWheelPoint(QWidget* window);
  std::string Describe(QWidget* window, QPoint at) const;
  std::string KeysGoTo(const QWindow& target) const;
  std::string Check() const;

  bool Mouse();
  bool Drag();
  bool Wheel();
  bool Key();
  bool AltLetter();
  bool TabWalk();
  bool Type();
  bool TypeThenUndo();
  bool Paste();
  bool MoveClock();
  bool AwayAndBack();
  bool MinimiseOrRestore();
  bool ExitThenClose();
  bool CloseByTitleBar();

  fuzz::Random m_random;
  std::uint64_t m_programSeed;   // the seed the current program draws from
  long long m_programStart = 0;  // the actions performed before it
  std::vector<ProgramSummary> m_endedPrograms;
  std::unique_ptr<Session> m_session;
  fuzz::ActionLog m_log;
  long long m_actions = 0;
  int m_freshStarts = 0;
  std::string m_fault;  // what the step's own checks found
  DoubleClickSpot m_lastDoubleClick;
  std::unique_ptr<QWidget> m_otherProgram;  // a window outside the program, to activate
  MenuAnswerer m_menus;
};

}  // namespace support
