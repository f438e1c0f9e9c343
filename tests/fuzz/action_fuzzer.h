#pragma once
// Random use of the headless program. Each step is one user action on a control a user could
// reach at that moment (visible and enabled, on the shown page of every tab control above it),
// found afresh from the model: every open window, every control, its kind, items and pages.
// After the action every invariant of invariants.h is checked, and a window the action closed
// by its exit button or title bar must be gone. When the main window has been exited, the next
// step starts on a fresh desktop.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "model/desktop.h"
#include "tests/fuzz/action_log.h"
#include "tests/fuzz/fuzz_main.h"
#include "tests/fuzz/random_source.h"
#include "tests/support/headless_program.h"

namespace fuzz {

enum class ActionKind;  // the kinds of user action, with their weights, in action_fuzzer.cpp

class ActionFuzzer : public Fuzzer {
 public:
  explicit ActionFuzzer(std::uint64_t seed);
  ~ActionFuzzer() override;
  ActionFuzzer(const ActionFuzzer&) = delete;
  ActionFuzzer& operator=(const ActionFuzzer&) = delete;

  std::string Step() override;
  long long Actions() const override { return m_actions; }
  int FreshStarts() const override { return m_freshStarts; }
  const ActionLog& Log() const override { return m_log; }
  std::uint64_t Fingerprint() const override { return RunFingerprint(m_log, Desktop()); }

 private:
  // A window the current action closes: it must be gone when the action has finished.
  struct Closing {
    const model::Window* window = nullptr;
    std::string name;
  };

  model::Desktop& Desktop() const;
  model::Window* MainWindow() const;
  void Note(std::string_view line);
  void ExpectClosed(const model::Window& window);
  std::string ClosingFault() const;
  void StartFresh();

  ActionKind DrawKind();
  // False when no control takes that kind of action now; the step then draws again.
  bool Perform(ActionKind kind);

  model::Control* PickEditBox();
  std::string EditedText(const model::Control& edit);

  bool Type();
  bool Paste();
  bool Keystroke();
  bool Clear();
  bool ClickControl();
  bool OpenList();
  bool ChooseItem(bool byKeyboard);
  bool Wheel();
  bool DoubleClickPicture();
  bool Key();
  bool ShowPage();
  bool Focus();
  bool Tick();
  bool MoveClock();
  bool CloseWindow();
  bool ExitMain();

  Random m_random;
  std::unique_ptr<support::HeadlessProgram> m_session;  // made afresh after an exit
  ActionLog m_log;
  long long m_actions = 0;
  int m_freshStarts = 0;
  std::optional<Closing> m_closing;
};

}  // namespace fuzz
