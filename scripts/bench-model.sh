#!/usr/bin/env bash
# bench-model.sh [BENCHMARK OPTION...]: builds the Google Benchmark programs in Release in
# build/bench and runs them: a keystroke to its total on a page of each kind and the clock tick
# in the model alone (handbook_bench), then the clock tick through the Qt binding on the
# offscreen platform (handbook_ui_bench). Options go to both, e.g. --benchmark_filter=Keystroke.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DHANDBOOK_BUILD_UI=ON \
  -DHANDBOOK_BUILD_TESTS=ON -DHANDBOOK_BUILD_BENCHMARKS=ON >/dev/null
cmake --build build/bench -j "${BENCH_BUILD_JOBS:-$(nproc)}" \
  --target handbook_bench handbook_ui_bench >/dev/null

build/bench/tests/bench/handbook_bench "$@"
QT_QPA_PLATFORM=offscreen build/bench/tests/bench/handbook_ui_bench "$@"
