#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a private Xvfb display of its own (1280 x 800, no TCP,
# no window manager) and returns its exit status; the display ends with it.
# CTest runs the X trading day through it: CI has no display.
#   tests/qt/on-xvfb.sh COMMAND ARGS...
set -euo pipefail

log=$(mktemp "${TMPDIR:-/tmp}/stockcalc-xvfb-log.XXXXXX")
fifo=$(mktemp -u "${TMPDIR:-/tmp}/stockcalc-xvfb.XXXXXX")
mkfifo "$fifo"
xvfb=""
command_pid=""
cleanup() {
  [ -n "$command_pid" ] && kill "$command_pid" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -f "$fifo" "$log"
  return 0
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Xvfb picks a free display number itself and writes it to fd 3 once it
# accepts connections.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$fifo" </dev/null >"$log" 2>&1 &
xvfb=$!
number=""
read -r -t 20 number <"$fifo" || true
if [ -z "$number" ]; then
  echo "on-xvfb: Xvfb did not start:" >&2
  cat "$log" >&2
  exit 1
fi

# In the background, so that a signal to this script is acted on at once.
DISPLAY=":$number" "$@" &
command_pid=$!
status=0
wait "$command_pid" || status=$?
command_pid=""
exit "$status"
