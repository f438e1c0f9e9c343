#pragma once

#include "model/control.h"

namespace forms {

// Tick of 时钟1: rebuilds the whole clock line in `line` (时间) from the current local date and
// time. While today lies outside the lunar table's range, the line's tooltip says so.
void UpdateClockLine(model::Control& line);

}  // namespace forms
