#!/usr/bin/env bash
# Starts the real program on a fresh virtual display with an empty home, checks
# its window (mapped, titled "zelvo v1.0", client area 537 x 474 that cannot be
# resized), closes it as a window manager would and expects exit code 0.
set -uo pipefail
zelvo=$1
close_window=$2

source "$(dirname "$0")/lib.sh"
on_virtual_display 150 1024x768x24 "$@"


fail() { echo "FAIL: $*" >&2; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null; exit 1; }

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/.config

"$zelvo" &
pid=$!

wid=$(find_game_window "$pid") || fail "no visible window titled \"zelvo v1.0\""

info=$(xwininfo -id "$wid")
grep -q 'Map State: IsViewable' <<<"$info" || fail "window not mapped: $info"
grep -q 'Width: 537$' <<<"$info" || fail "client width is not 537: $info"
grep -q 'Height: 474$' <<<"$info" || fail "client height is not 474: $info"

hints=$(xprop -id "$wid" WM_NORMAL_HINTS)
grep -q 'minimum size: 537 by 474' <<<"$hints" || fail "no minimum size 537 x 474: $hints"
grep -q 'maximum size: 537 by 474' <<<"$hints" || fail "no maximum size 537 x 474: $hints"

"$close_window" "$wid" || fail "could not ask the window to close"
wait_for_exit "$pid"
rc=$?
[ "$rc" -ne 124 ] || fail "the program did not end after its window was closed"
[ "$rc" -eq 0 ] || fail "exit code $rc after closing the window"
echo "window test passed"
