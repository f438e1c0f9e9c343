#!/usr/bin/env bash
# Sets up the machine, builds the handbook and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DHANDBOOK_BUILD_TESTS=OFF -DHANDBOOK_BUILD_BENCHMARKS=OFF
cmake --build build/release

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a build/release/app/steel-handbook
fi
exec build/release/app/steel-handbook
