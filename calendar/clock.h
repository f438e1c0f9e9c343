#pragma once
// The local date and time as the clock line reads it, and the clock it reads it from: the
// window passes the platform's local clock, tests pass a settable one.

#include <functional>

#include "core/local_date_time.h"

namespace calendar {

using core::LocalDateTime;

// Each call is one reading of the current local date and time.
using Clock = std::function<LocalDateTime()>;

}  // namespace calendar
