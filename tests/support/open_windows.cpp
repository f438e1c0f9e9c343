#include "tests/support/open_windows.h"

#include <vector>

#include "model/user_actions.h"

namespace support {

bool IsControlOfOpenWindow(const model::Desktop& desktop, const model::Control* control) {
  for (const auto& window : desktop.Windows()) {
    for (const auto& c : window->Controls()) {
      if (c.get() == control) return true;
    }
  }
  return false;
}

void TickEveryTimer(model::Desktop& desktop) {
  // Gathered first: a tick may close a window and with it the list of its controls.
  std::vector<model::Control*> timers;
  for (const auto& window : desktop.Windows()) {
    for (const auto& control : window->Controls()) {
      if (control->GetKind() == model::Kind::Timer) timers.push_back(control.get());
    }
  }
  for (model::Control* timer : timers) {
    if (!IsControlOfOpenWindow(desktop, timer)) continue;
    model::TimerTick(*timer);
  }
}

}  // namespace support
