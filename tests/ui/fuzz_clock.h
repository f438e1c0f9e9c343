#pragma once
// The monotonic clock that Qt reads on the thread that runs the window fuzzer's actions. Qt's
// timers, its elapsed-time checks and the times of its key events all read the monotonic clock,
// which would tie what a run does to the machine's speed: a mnemonic's click 100 ms after its
// key, a list's popup that ignores a release soon after it opened, a triple click, a scroll bar's
// repeat, the program's own clock. This clock starts at the system's monotonic time on a whole
// second, stands still while an action's events are delivered and moves on only when the fuzzer
// moves it or the thread sleeps, so that a run depends on its seed alone. Every other clock, and
// every other thread, reads the system's.

#include <chrono>

namespace support::fuzz_clock {

std::chrono::nanoseconds Now();
void Advance(std::chrono::nanoseconds step);
// On to the start of the next second, unless the clock is on one. Qt places a coarse timer's
// expiry by the time within the second, so a program that starts on a whole second has its
// timers fall as in a new process.
void ToWholeSecond();
// Stops the process unless Qt runs on this clock: Qt reads it, a 10 ms timer waits while the
// clock stands still and fires once the clock has moved past it, and QTest::qWait returns.
// Without that a run would depend on the machine's speed, or hang.
void CheckQtRunsOnIt();

}  // namespace support::fuzz_clock
