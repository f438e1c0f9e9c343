#include "forms/start_up.h"

#include <cstdlib>

#include "core/fp_state.h"
#include "data/calendar_tables.h"

namespace forms {

void PrepareStart() {
  core::ResetFloatingPointState();
  data::CreateCalendarArrays();
  std::atexit(data::FreeCalendarArrays);
  data::FillCalendarArrays();
}

}  // namespace forms
