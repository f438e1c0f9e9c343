#include "forms/clock_line.h"

#include "calendar/clock_line.h"
#include "calendar/lunar_calendar.h"
#include "model/desktop.h"

namespace forms {

void UpdateClockLine(model::Window& main) {
  model::Platform& platform = main.GetDesktop().GetPlatform();
  const calendar::Clock clock = [&platform] { return platform.Now(); };
  model::Control& line = main.Get("时间");
  line.SetText(calendar::BuildClockLine(clock));
  // A modal box at every tick would stack up: the refusal is the line's tooltip instead.
  const bool inRange = calendar::IsInLunarRange(clock());
  line.SetToolTip(inRange ? std::string_view() : calendar::LunarRangeMessage);
}

}  // namespace forms
