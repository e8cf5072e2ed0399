#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every check of the Windows edition, one after the other: the build and its
# tests under Wine (a trading day among them), the import check, the exe
# built twice to the same bytes, the zip and the installer built twice to the
# same bytes and then installed, started and uninstalled, and its start-up
# measured once. tools/test.sh runs this beside the Linux checks.
set -euo pipefail
cd "$(dirname "$0")/.."

part() { printf '\n---- [%d s] %s\n' "$SECONDS" "$*"; }

part "build, tests under Wine, import check"
tools/test-windows.sh
part "reproducible exe"
tools/reproducible-windows.sh build-win/stockcalc.exe
part "zip and installer built twice, the same bytes"
tools/package-windows.sh --check build-win
part "installed, started and uninstalled under Wine"
tools/test-windows-package.sh build-win
part "start-up, once (it measures; nothing here asserts a time)"
bench/startup/run-windows.sh 1
part "end"
