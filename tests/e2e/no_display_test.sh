#!/usr/bin/env bash
# Without any display the program says so on one line and ends with code 1,
# instead of aborting or waiting for a window that cannot exist.
set -uo pipefail
zelvo=$1
source "$(dirname "$0")/lib.sh"
speak_english # the message is read in English, whatever the system's language
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 30 "$zelvo" 2>&1)
rc=$?
[ "$rc" -eq 1 ] || { echo "FAIL: exit code $rc, output: $out" >&2; exit 1; }
grep -q '^zelvo: cannot open the game window: no display$' <<<"$out" ||
  { echo "FAIL: unexpected output: $out" >&2; exit 1; }
echo "no-display test passed"
