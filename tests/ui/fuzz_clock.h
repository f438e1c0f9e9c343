#pragma once
// The monotonic clock that Qt reads on the thread that runs the window fuzzer's actions. Qt's
// timers, its elapsed-time checks and the times of its key events all read the monotonic clock,
// which would tie what a run does to the machine's speed: a mnemonic's click 100 ms after its
// key, a list's popup that ignores a release soon after it opened, a triple click, a scroll bar's
// repeat, the program's own clock. This clock stands still while an action's events are
// delivered and moves only when the fuzzer moves it, so that a run depends on its seed alone.
// Every other clock, and every other thread, reads the system's.

#include <chrono>

namespace support::fuzz_clock {

std::chrono::nanoseconds Now();
void Advance(std::chrono::nanoseconds step);
// Back to the start of the current second. Qt places a coarse timer's expiry by the time within
// the second, so a program that starts on a whole second has its timers fall as in a new process.
void ToWholeSecond();
// Stops the process when Qt does not read this clock: a run would depend on the machine's speed.
void CheckQtReadsIt();

}  // namespace support::fuzz_clock
