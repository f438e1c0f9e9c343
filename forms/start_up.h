#pragma once
// The program's start-up before any window exists, shared by the window program and the
// headless runners.

namespace forms {

// In this order: the floating-point state of the arithmetic model, the calendar tables created
// empty, their release registered for the end of the program, the tables filled.
void PrepareStart();

}  // namespace forms
