#pragma once
// What the open windows of the program hold, for the test programs that act on all of them: the
// scenario runner and the fuzzers.

#include "model/desktop.h"

namespace support {

// Whether the control belongs to a window that is open; compares addresses only, so that a
// pointer to a freed control is reported, never read.
bool IsControlOfOpenWindow(const model::Desktop& desktop, const model::Control* control);

// One tick of every timer of every open window; the timers of a window that a tick closed are
// skipped.
void TickEveryTimer(model::Desktop& desktop);

}  // namespace support
