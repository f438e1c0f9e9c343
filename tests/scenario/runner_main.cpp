// scenario-runner FILE...: replays each scenario file against a fresh headless main window,
// prints every mismatch with its file and line, and exits 0 only when every line passed.

#include <cstdio>
#include <string>

#include "forms/start_up.h"
#include "tests/scenario/scenario.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: scenario-runner FILE...\n");
    return 2;
  }
  forms::PrepareStart();
  int passed = 0;
  int failed = 0;
  for (int i = 1; i < argc; ++i) {
    const scenario::FileResult result = scenario::RunFile(argv[i]);
    passed += result.passed;
    failed += static_cast<int>(result.failures.size());
    for (const std::string& failure : result.failures)
      scenario::WriteLine(stdout, failure);
  }
  std::printf("%d passed, %d failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}
