#pragma once

#include "model/window.h"

namespace forms {

// Tick of 时钟1: rebuilds the whole clock line in 时间 from the current local date and time.
// While today lies outside the lunar table's range, the line's tooltip says so.
void UpdateClockLine(model::Window& main);

}  // namespace forms
