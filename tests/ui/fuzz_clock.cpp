#include "tests/ui/fuzz_clock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>
#include <QTimer>
#include <QtGlobal>

#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

constexpr long long kNanosecondsPerSecond = 1'000'000'000;

long long SystemMonotonic() {
  timespec now{};
  syscall(SYS_clock_gettime, CLOCK_MONOTONIC, &now);
  return now.tv_sec * kNanosecondsPerSecond + now.tv_nsec;
}

// The reading, in nanoseconds. It starts from the system's time, so that a deadline that Qt
// hands to the kernel (a timed wait for a thread or a condition) lies near the kernel's time
// early in a run; the clock runs ahead of it later, by the fuzzer's pauses.
long long& Reading() {
  static long long reading = SystemMonotonic() / kNanosecondsPerSecond * kNanosecondsPerSecond;
  return reading;
}

// The thread that runs the actions is the process's main thread.
bool OnActionThread() {
  thread_local const bool actionThread = gettid() == getpid();
  return actionThread;
}

}  // namespace

// These definitions, in the program itself, come before the C library's for every caller.

extern "C" int clock_gettime(clockid_t clock, timespec* now) noexcept {
  if (clock != CLOCK_MONOTONIC || !OnActionThread()) {
    return static_cast<int>(syscall(SYS_clock_gettime, clock, now));
  }
  now->tv_sec = Reading() / kNanosecondsPerSecond;
  now->tv_nsec = Reading() % kNanosecondsPerSecond;
  return 0;
}

// A sleep on the action thread moves the clock on by as much, so that a wait that sleeps between
// its looks at the clock, as QTest::qWait does, ends after the time it asked for.
extern "C" int nanosleep(const timespec* duration, timespec* remaining) {
  if (OnActionThread()) Reading() += duration->tv_sec * kNanosecondsPerSecond + duration->tv_nsec;
  return static_cast<int>(syscall(SYS_nanosleep, duration, remaining));
}

namespace support::fuzz_clock {

std::chrono::nanoseconds Now() {
  return std::chrono::nanoseconds(Reading());
}

void Advance(std::chrono::nanoseconds step) {
  Reading() += step.count();
}

void ToWholeSecond() {
  const long long withinSecond = Reading() % kNanosecondsPerSecond;
  if (withinSecond != 0) Reading() += kNanosecondsPerSecond - withinSecond;
}

void CheckQtRunsOnIt() {
  if (QDeadlineTimer::current().deadlineNSecs() != Reading()) {
    qFatal("Qt does not read the fuzzer's clock: a run would depend on the machine's speed");
  }
  bool fired = false;
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, [&fired] { fired = true; });
  timer.start(10ms);
  QCoreApplication::processEvents();
  if (fired) qFatal("a 10 ms timer fired while the fuzzer's clock stood still");
  Advance(11ms);
  QCoreApplication::processEvents();
  if (!fired) qFatal("a 10 ms timer did not fire when the fuzzer's clock had moved 11 ms");
  const std::chrono::nanoseconds beforeSleep = Now();
  QTest::qSleep(1);
  if (Now() - beforeSleep != 1ms) {
    qFatal("a sleep does not move the fuzzer's clock: QTest::qWait would never return");
  }
  const std::chrono::nanoseconds beforeWait = Now();
  QTest::qWait(20);
  if (Now() - beforeWait < 20ms) qFatal("QTest::qWait(20) returned before 20 ms had passed");
}

}  // namespace support::fuzz_clock
