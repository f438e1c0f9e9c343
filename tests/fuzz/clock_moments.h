#pragma once
// Moments a system clock could show, for the fuzzers that move the program's clock.

#include <string>

#include "core/local_date_time.h"
#include "tests/fuzz/random_source.h"

namespace fuzz {

// Mostly near today, also at the lunar table's edges, on 29 February, at month ends and at
// midnight, and far in the past or future.
core::LocalDateTime RandomMoment(Random& random);

// As a scenario's `now` line writes it: YYYY-MM-DD HH:MM:SS.
std::string MomentText(const core::LocalDateTime& moment);

}  // namespace fuzz
