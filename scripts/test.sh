#!/usr/bin/env bash
# Sets up the machine, checks the formatting of the C++ files, builds everything with warnings as
# errors and runs every CTest test (the layer check among them): once in a normal build, once
# under AddressSanitizer and UndefinedBehaviorSanitizer. The Qt binding tests run on the
# offscreen platform in both.
#   scripts/test.sh           all of it, as CI runs it
#   scripts/test.sh --quick   the normal build and its tests only, for the edit-and-test loop
#   JOBS=N scripts/test.sh    N build and test jobs instead of one per core
set -euo pipefail
cd "$(dirname "$0")/.."

quick=false
case "${1:-}" in
  "") ;;
  --quick) quick=true ;;
  *)
    echo "usage: scripts/test.sh [--quick]" >&2
    exit 2
    ;;
esac

scripts/setup.sh

echo "== formatting"
# New files count before they are added, so the list takes untracked files that git does not
# ignore; a file deleted but not yet committed is still listed, and skipped.
git ls-files -z --cached --others --exclude-standard -- '*.h' '*.cpp' | sort -zu |
  while IFS= read -r -d '' file; do
    if [[ -e $file ]]; then printf '%s\0' "$file"; fi
  done |
  xargs -0 -r clang-format --dry-run -Werror

jobs=${JOBS:-$(nproc)}
export QT_QPA_PLATFORM=offscreen

echo "== build and test"
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHANDBOOK_WERROR=ON
cmake --build build/test -j "$jobs"
ctest --test-dir build/test --output-on-failure -j "$jobs" --timeout 300

if $quick; then exit 0; fi

echo "== build and test under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHANDBOOK_SANITIZE=ON \
  -DHANDBOOK_WERROR=ON -DHANDBOOK_BUILD_BENCHMARKS=OFF
cmake --build build/sanitize -j "$jobs"
ctest --test-dir build/sanitize --output-on-failure -j "$jobs" --timeout 300
