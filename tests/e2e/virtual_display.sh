#!/usr/bin/env bash
# Runs a command on a private virtual X display of the given screen size:
#   virtual_display.sh 1024x768x24 command args...
# Xvfb picks a free display number itself, so tests started together, or a
# display left behind by an earlier run, can never hand two tests one display.
set -uo pipefail
screen=$1
shift

log=$(mktemp)
# -noreset: by default the server resets when its last client goes, and a
# program started again in that moment finds no display.
coproc XVFB { exec Xvfb -displayfd 1 -screen 0 "$screen" -nolisten tcp -noreset 2>"$log"; }
xvfb_pid=$XVFB_PID
trap 'kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; rm -f "$log"' EXIT

if ! read -r -t 30 -u "${XVFB[0]}" number || [ -z "$number" ]; then
  echo "FAIL: the virtual display did not start" >&2
  cat "$log" >&2
  exit 1
fi
DISPLAY=:$number "$@"
status=$?
# A failed test says whether its display was still there, and what it logged.
if [ "$status" -ne 0 ]; then
  kill -0 "$xvfb_pid" 2>/dev/null || echo "the virtual display :$number had ended" >&2
  tail -n 20 "$log" >&2
fi
exit "$status"
