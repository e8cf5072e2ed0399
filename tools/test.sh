#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One command for a newcomer and for CI: install what is missing, then build
# and check everything. Widget tests run on Qt's offscreen platform, so no
# display is needed.
#
#   tools/test.sh          every check below (what CI runs)
#   tools/test.sh --quick  only the warning-free build and the test suite
set -euo pipefail
cd "$(dirname "$0")/.."
quick=false
[ "${1:-}" = "--quick" ] && quick=true

# Each step prints the seconds the run has taken so far, so a slow step shows.
step() { printf '\n==== [%d s] %s\n' "$SECONDS" "$*"; }
trap 'printf "\n==== [%d s] end\n" "$SECONDS"' EXIT

tools/install-deps.sh

step "build with warnings as errors, and the test suite"
tools/build.sh -DSTOCKCALC_WERROR=ON -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
(cd build && ctest -LE long --output-on-failure --timeout 300)
$quick && exit 0

# Two lanes run beside the checks below, each into a log of its own shown at
# the end: the trading days (mostly waiting for the X server) and the Windows
# edition (its tests under Wine mostly wait for messages between processes),
# so that the waiting of one lane is the working time of another. Each lane
# is a job of its own (set -m), so that a failure can end it with everything
# it started, Wine's processes and the Xvfb servers included.
lane_pids=()
lane_logs=()
start_lane() {
  local log=$1
  shift
  set -m
  "$@" >"$log" 2>&1 &
  lane_pids+=($!)
  lane_logs+=("$log")
  set +m
}
end_lanes() {
  local pid
  for pid in "${lane_pids[@]}"; do kill -TERM -- "-$pid" 2>/dev/null || true; done
}
trap 'end_lanes; printf "\n==== [%d s] end\n" "$SECONDS"' EXIT
start_lane build/trading-days.log tools/trading-days.sh
start_lane build/windows-checks.log tools/check-windows.sh

step "clang-tidy"
run-clang-tidy -quiet -p build -j "$(nproc)" '/src/' >build/clang-tidy.log 2>&1 || { cat build/clang-tidy.log; exit 1; }
if grep -E '(warning|error):' build/clang-tidy.log; then exit 1; fi
echo "clang-tidy: no findings in src/"

step "fuzz smoke: each target for 60 seconds"
fuzz/run.sh 60

step "Debian package: build it, check it with apt and lintian, start the program unpacked from it"
deb=$(tools/package.sh build)
tools/check-package.sh "$deb"

step "the package is reproducible: built again from a clean clone in another folder, the same bytes"
tools/reproducible.sh "$deb"

step "benchmarks, each once briefly (they measure; nothing here asserts a time)"
build/micro_bench --benchmark_min_time=0.001 >build/bench.log
echo "micro_bench: $(grep -c '^BM_' build/bench.log) results"
build/widget_bench --benchmark_min_time=0.001 | grep '^BM_'
bench/startup/run.sh 1

step "the test suite again under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSTOCKCALC_WERROR=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" >/dev/null
cmake --build build-asan --parallel
(cd build-asan && ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest -LE long --output-on-failure --timeout 600)

# The lanes, in the order they started: each one's log, and the first
# failure ends the run.
lane_titles=(
  "trading days (run beside the steps above): 100,000 clicks and more through the real windows after a warm-up, offscreen and on a private Xvfb (real X input), memory read before and after"
  "Windows edition (run beside the steps above): build, tests under Wine (a trading day among them), import check, reproducible exe, zip and installer built twice and installed, start-up"
)
for i in "${!lane_pids[@]}"; do
  status=0
  wait "${lane_pids[$i]}" || status=$?
  step "${lane_titles[$i]}"
  cat "${lane_logs[$i]}"
  if [ "$status" -ne 0 ]; then
    echo "this lane failed (exit status $status)" >&2
    exit "$status"
  fi
done
