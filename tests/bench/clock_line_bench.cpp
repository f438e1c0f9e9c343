// One rebuild of the clock line, as each 100 ms tick does: three clock readings, date and time
// texts and a lunar conversion walking the year table.

#include <benchmark/benchmark.h>

#include "calendar/clock_line.h"
#include "data/calendar_tables.h"

namespace {

void RebuildClockLine(benchmark::State& state, calendar::LocalDateTime now) {
  data::CreateCalendarArrays();
  data::FillCalendarArrays();
  const calendar::Clock clock = [&now] { return now; };
  for (auto _ : state) {
    std::string line = calendar::BuildClockLine(clock);
    benchmark::DoNotOptimize(line);
  }
  data::FreeCalendarArrays();
}

// 2009 lies 88 lunar years into the table; a date after the range skips the walk.
BENCHMARK_CAPTURE(RebuildClockLine, InRange_2009_07_15,
                  calendar::LocalDateTime{2009, 7, 15, 14, 5, 9});
BENCHMARK_CAPTURE(RebuildClockLine, LastDay_2021_02_08,
                  calendar::LocalDateTime{2021, 2, 8, 23, 59, 59});
BENCHMARK_CAPTURE(RebuildClockLine, OutOfRange_2022_03_01,
                  calendar::LocalDateTime{2022, 3, 1, 10, 0, 0});

}  // namespace
