// Random user actions on the headless main window, for a time or as a replay (fuzz_main.h):
//   model_action_fuzz SECONDS
//   model_action_fuzz --seed N --actions K
// After every action the invariants are checked (tests/fuzz/invariants.h).

#include "forms/start_up.h"
#include "tests/fuzz/action_fuzzer.h"
#include "tests/fuzz/fuzz_main.h"

int main(int argc, char** argv) {
  forms::PrepareStart();
  return fuzz::FuzzMain(
      argc, argv, [](std::uint64_t seed) { return std::make_unique<fuzz::ActionFuzzer>(seed); });
}
