#include "forms/clock_line.h"

#include "calendar/clock_line.h"
#include "calendar/lunar_calendar.h"
#include "model/desktop.h"

namespace forms {

void UpdateClockLine(model::Control& line) {
  model::Platform& platform = line.GetWindow().GetDesktop().GetPlatform();
  const calendar::Clock clock = [&platform] { return platform.Now(); };
  line.SetText(calendar::BuildClockLine(clock));
  // A modal box at every tick would stack up: the refusal is the line's tooltip instead.
  const bool inRange = calendar::IsInLunarRange(clock());
  line.SetToolTip(inRange ? std::string_view() : calendar::LunarRangeMessage);
}

}  // namespace forms
