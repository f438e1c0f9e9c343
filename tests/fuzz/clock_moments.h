#pragma once
// Moments a system clock could show, and the tick of the program's timers, for the fuzzers
// that move the program's clock.

#include <string>

#include "core/local_date_time.h"
#include "model/desktop.h"
#include "tests/fuzz/random_source.h"

namespace fuzz {

// Mostly near today, also at the lunar table's edges, on 29 February, at month ends and at
// midnight, and far in the past or future.
core::LocalDateTime RandomMoment(Random& random);

// As a scenario's `now` line writes it: YYYY-MM-DD HH:MM:SS.
std::string MomentText(const core::LocalDateTime& moment);

// One tick of every timer of every open window; a tick that closes a window ends the round.
void TickEveryTimer(model::Desktop& desktop);

}  // namespace fuzz
