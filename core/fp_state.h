#pragma once

namespace core {

// Puts the floating-point unit into the state the arithmetic model rests on: round to nearest,
// 64-bit significand for x87 operations, every exception masked. Called once at start-up.
void ResetFloatingPointState();

}  // namespace core
