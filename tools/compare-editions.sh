#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The same clicks through the core of each edition: the replay program
# (tests/replay) built for Linux (build/) and for Windows (build-win/, run
# under Wine) replays the window fuzzer's corpus and a generated trading
# session over every window, writing every text after every click. Any
# difference fails, naming the click, the window and both texts.
#
# Usage: tools/compare-editions.sh [CLICKS]   (200000 generated clicks)
# Run inside tools/test-windows.sh's Wine prefix when there is one (it
# exports STOCKCALC_WINEPREFIX), else in a prefix of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
clicks=${1:-200000}
seed=20261211

if [ -f build/build.ninja ]; then
  cmake --build build --target replay >/dev/null
else
  tools/build.sh >/dev/null
fi
[ -f build-win/build.ninja ] || tools/build-windows.sh >/dev/null
cmake --build build-win --target replay >/dev/null

out=build-win/compare-editions
rm -rf "$out"
mkdir -p "$out"
corpus=(fuzz/corpus/windows/*)
status=0
run_both() {
  local name=$1
  shift
  build/tests/replay "$1" "$out/$name-linux.txt" "${@:2}"
  tools/wine-env.sh build-win/tests/replay.exe "$1" "$out/$name-windows.txt" "${@:2}"
  build/tests/replay compare "$out/$name-linux.txt" "$out/$name-windows.txt" || status=1
}
run_both corpus corpus "${corpus[@]}"
run_both session generate "$seed" "$clicks"
if [ $status -ne 0 ]; then
  echo "compare-editions: the two editions wrote different texts (outputs in $out)" >&2
fi
exit $status
