#!/usr/bin/env bash
# Sets up the machine, checks the formatting and the layers, builds everything with warnings as
# errors and runs every test: once in a normal build, once under AddressSanitizer and
# UndefinedBehaviorSanitizer. The Qt binding tests run on the offscreen platform in both.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh

echo "== formatting"
git ls-files -- '*.h' '*.cpp' | xargs clang-format --dry-run -Werror

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

echo "== build and test"
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHANDBOOK_WERROR=ON
cmake --build build/test -j "$jobs"
ctest --test-dir build/test --output-on-failure -j "$jobs" --timeout 300

echo "== build and test under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHANDBOOK_SANITIZE=ON \
  -DHANDBOOK_WERROR=ON -DHANDBOOK_BUILD_BENCHMARKS=OFF
cmake --build build/sanitize -j "$jobs"
ctest --test-dir build/sanitize --output-on-failure -j "$jobs" --timeout 300
