#!/usr/bin/env bash
# Starts the real program on a fresh virtual display with an empty home, checks
# its window (mapped, titled "zelvo v1.0", client area 537 x 474 that cannot be
# resized), closes it as a window manager would and expects exit code 0.
# Then a close request during a game, answered.
set -uo pipefail
zelvo=$1
close_window=$2

source "$(dirname "$0")/lib.sh"
on_virtual_display 200 1024x768x24 "$@"
speak_english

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
# A close request in a game, still with no window manager (so no active
# window): the game asks; No plays on, Yes and No to saving ends with 0.
rm -rf "$home"
begin_session
write_settings AlwaysShowHelp=0 Animation=0
start_program "$zelvo"
start_first_level
quit_question() {
  wait_for_dialog "$1"
  local dialog
  dialog=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -vx "$wid" | head -n 1)
  [ "$(xdotool getwindowname "$dialog")" = "$2" ] || fail "$1: \"$(xdotool getwindowname "$dialog")\""
}
"$close_window" "$wid" || fail "could not ask the game to close"
quit_question "a close in the game asked nothing" "Quit zelvo?"
xdotool key Escape # No: the game goes on
for _ in $(seq 1 100); do
  [ -z "$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -vx "$wid")" ] && break
  sleep 0.2
done
alive
"$close_window" "$wid" || fail "could not ask the game to close again"
quit_question "a second close asked nothing" "Quit zelvo?"
xdotool key Return # Yes
quit_question "no offer to save" "Save game?"
xdotool key Escape # No
wait_for_exit "$pid"
rc=$?
[ "$rc" -eq 0 ] || fail "exit code $rc after closing the game"
pid=""
echo "window test passed"
