#!/usr/bin/env bash
# bench-startup.sh [RUNS]: compares the handbook's start-up with a floor, a bare Qt 6 window of
# the same outline (tests/bench/floor_window.cpp). Builds both in Release in build/bench,
# starts a private Xvfb, starts each program RUNS times (7 unless given), the two by turns after
# one unmeasured start of each, and prints the medians for both and the handbook-to-floor ratios:
#   - the time from the launch to the mapping of the first window, and to its first drawing,
#     both seen by tests/bench/launch_probe.cpp from the X server's events;
#   - the resident memory (VmRSS) 2 s after the first drawing;
#   - the CPU used over the next 10 idle seconds, in % of one core (every thread's run time from
#     /proc/PID/task/*/schedstat, in ns; utime + stime from /proc/PID/stat where that is missing),
#     also for the floor with a clock label rewritten every 100 ms, the least a window with the
#     handbook's ticking clock line costs.
# Every wait has a time limit; everything started here is stopped by its process id on exit.
# The figures are only as quiet as the machine: a busy machine moves them, the medians less.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-7}
if ! [[ $runs =~ ^[0-9]+$ ]] || ((runs < 1 || runs > 50)); then
  echo "usage: scripts/bench-startup.sh [RUNS]   (1 to 50, 7 unless given)" >&2
  exit 2
fi
readonly settle_s=2 idle_s=10 launch_timeout_s=30

scripts/setup.sh

build=build/bench
echo "== build (Release) in $build"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DHANDBOOK_BUILD_UI=ON \
  -DHANDBOOK_BUILD_TESTS=ON -DHANDBOOK_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build" -j "${BENCH_BUILD_JOBS:-$(nproc)}" \
  --target steel-handbook floor-window launch-probe >/dev/null
probe=$build/tests/bench/launch-probe
# A command line each; "clock" is the floor with a 10 Hz clock label, measured for its idle CPU.
declare -A program=([floor]=$build/tests/bench/floor-window [handbook]=$build/app/steel-handbook
  [clock]="$build/tests/bench/floor-window --clock")

work=$(mktemp -d)
xvfb_pid=""
probe_pid=""
app_pid=""
sleep_pid=""

# Stops a process started here and waits up to 5 s for it, then kills it.
stop() {
  local pid=$1
  [ -n "$pid" ] || return 0
  kill -TERM "$pid" 2>/dev/null || return 0
  for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null || true
}

cleanup() {
  stop "$app_pid"
  stop "$probe_pid"
  stop "$xvfb_pid"
  stop "$sleep_pid"
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# A display of its own: Xvfb picks a free number and writes it to fd 3 once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.1
done
if ! [ -s "$work/display" ]; then
  echo "Xvfb did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
display=":$(head -n1 "$work/display")"
mkdir -m 700 "$work/runtime"

# A sleep that a signal cuts short, so that the clean-up does not wait for it.
pause() {
  sleep "$1" &
  sleep_pid=$!
  wait "$sleep_pid"
  sleep_pid=""
}

# Nanoseconds of CPU used so far by every thread of the process.
cpu_ns() {
  local pid=$1
  if [ -r "/proc/$pid/schedstat" ]; then
    cat /proc/"$pid"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%d\n", s }'
  else
    # utime and stime, fields 14 and 15, counted after the parenthesised command name.
    sed 's/.*) //' "/proc/$pid/stat" |
      awk -v tick="$(getconf CLK_TCK)" '{ printf "%d\n", ($12 + $13) * 1e9 / tick }'
  fi
}

# launch NAME [measure]: starts the program under the probe in a fixed, clean environment and
# waits for its first drawn window; with "measure", appends one line of figures to
# $work/NAME.runs ("map_ms paint_ms rss_mb cpu_percent") and prints it. Stops the program.
launch() {
  local name=$1 out="$work/probe.out"
  : >"$out"
  env -i PATH=/usr/bin:/bin HOME="$HOME" LANG=C.UTF-8 DISPLAY="$display" QT_QPA_PLATFORM=xcb \
    XDG_RUNTIME_DIR="$work/runtime" \
    "$probe" "$launch_timeout_s" ${program[$name]} >"$out" 2>>"$work/$name.log" &
  probe_pid=$!
  for _ in $(seq $(((launch_timeout_s + 5) * 20))); do
    grep -q '^pid=' "$out" && break
    kill -0 "$probe_pid" 2>/dev/null || break
    sleep 0.05
  done
  local line
  line=$(grep '^pid=' "$out" || true)
  if [ -z "$line" ]; then
    echo "$name: no window (see below)" >&2
    cat "$work/$name.log" >&2
    exit 1
  fi
  local pid map paint
  pid=$(sed -E 's/^pid=([0-9]+).*/\1/' <<<"$line")
  map=$(sed -E 's/.*map_ms=([0-9.]+).*/\1/' <<<"$line")
  paint=$(sed -E 's/.*paint_ms=([0-9.]+).*/\1/' <<<"$line")
  app_pid=$pid

  if [ "${2:-}" = measure ]; then
    pause "$settle_s"
    local rss_kib cpu0 cpu1 t0 t1 rss cpu
    rss_kib=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")
    t0=$(date +%s%N)
    cpu0=$(cpu_ns "$pid")
    pause "$idle_s"
    cpu1=$(cpu_ns "$pid")
    t1=$(date +%s%N)
    local figures
    figures=$(awk -v map="$map" -v paint="$paint" -v rss="$rss_kib" -v c0="$cpu0" -v c1="$cpu1" \
      -v t0="$t0" -v t1="$t1" \
      'BEGIN { printf "%.1f %.1f %.1f %.3f\n", map, paint, rss * 1024 / 1e6, (c1 - c0) * 100 / (t1 - t0) }')
    echo "$figures" >>"$work/$name.runs"
    read -r map paint rss cpu <<<"$figures"
    printf '  %-8s  mapped %7.1f ms  drawn %7.1f ms  %6.1f MB  %6.3f %% CPU\n' \
      "$name" "$map" "$paint" "$rss" "$cpu"
  fi

  stop "$pid"
  app_pid=""
  stop "$probe_pid"
  wait "$probe_pid" 2>/dev/null || true
  probe_pid=""
}

echo "== start-up on the private display $display: $runs runs of each, by turns"
launch floor
launch handbook
for run in $(seq "$runs"); do
  echo " run $run of $runs"
  if ((run % 2)); then
    launch floor measure
    launch handbook measure
  else
    launch handbook measure
    launch floor measure
  fi
  launch clock measure
done

# median FILE COLUMN
median() {
  awk -v c="$2" '{ print $c }' "$1" | sort -g |
    awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

echo
echo "== medians of $runs runs"
printf '%-40s %10s %10s %16s\n' "" floor handbook handbook/floor
row() {
  local title=$1 column=$2 format=$3 f h
  f=$(median "$work/floor.runs" "$column")
  h=$(median "$work/handbook.runs" "$column")
  awk -v t="$title" -v f="$f" -v h="$h" -v fmt="$format" 'BEGIN {
    ratio = f > 0 ? sprintf("%.2f", h / f) : "-"
    printf "%-40s " fmt " " fmt " %16s\n", t, f, h, ratio }'
}
row "first window mapped (ms)" 1 "%10.1f"
row "first window drawn (ms)" 2 "%10.1f"
row "resident ${settle_s} s after drawing (MB)" 3 "%10.1f"
row "CPU over ${idle_s} idle s (% of one core)" 4 "%10.3f"
printf '%-40s %10.3f   (the floor with a clock label rewritten every 100 ms)\n' \
  "CPU over ${idle_s} idle s, floor with clock" "$(median "$work/clock.runs" 4)"
