#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The trading days of the Linux edition, from the build in ./build: 100,000
# clicks and more through the real windows after a warm-up, offscreen and on
# a private Xvfb (real X input), memory read before and after; then the
# figures each printed.
set -euo pipefail
cd "$(dirname "$0")/../build"
ctest -L long --output-on-failure --timeout 1200
grep -h ' clicks, .* prompts answered' Testing/Temporary/LastTest.log || true
