#include "tests/ui/fuzz_clock.h"

#include <QDeadlineTimer>
#include <QtGlobal>

#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

namespace {

constexpr long long kNanosecondsPerSecond = 1'000'000'000;

// The reading, in nanoseconds; it starts on a whole second.
long long fuzzerClock = 3600 * kNanosecondsPerSecond;

}  // namespace

// This definition, in the program itself, comes before the C library's for every caller. On the
// thread that runs the actions, the main thread, it reads the fuzzer's clock.
extern "C" int clock_gettime(clockid_t clock, timespec* now) noexcept {
  thread_local const bool actionThread = gettid() == getpid();
  if (clock != CLOCK_MONOTONIC || !actionThread) {
    return static_cast<int>(syscall(SYS_clock_gettime, clock, now));
  }
  now->tv_sec = fuzzerClock / kNanosecondsPerSecond;
  now->tv_nsec = fuzzerClock % kNanosecondsPerSecond;
  return 0;
}

namespace support::fuzz_clock {

std::chrono::nanoseconds Now() {
  return std::chrono::nanoseconds(fuzzerClock);
}

void Advance(std::chrono::nanoseconds step) {
  fuzzerClock += step.count();
}

void ToWholeSecond() {
  fuzzerClock = fuzzerClock / kNanosecondsPerSecond * kNanosecondsPerSecond;
}

void CheckQtReadsIt() {
  if (QDeadlineTimer::current().deadlineNSecs() != fuzzerClock) {
    qFatal("Qt does not read the fuzzer's clock: a run would depend on the machine's speed");
  }
}

}  // namespace support::fuzz_clock
