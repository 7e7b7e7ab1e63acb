#!/usr/bin/env bash
# The kept game at the edges of play, with real signals and a real window:
# a SIGKILL while a continued game fades in leaves its record as it was; a
# coded game killed before its scramble is done comes back on the code's
# board; closing the window notes the level as left in the history.
set -uo pipefail
zelvo=$1
close_window=$2

source "$(dirname "$0")/lib.sh"
on_virtual_display 280 1024x768x24 "$@"

begin_session
# Animated, so that the fade-in and the scramble take a while.
write_settings AlwaysShowHelp=0 Animation=1
conf=$XDG_CONFIG_HOME/Vantrope/Zelvo.conf
history=$HOME/.local/share/Vantrope/Zelvo/history.txt
code=1EMS-1TVS-MAZ4 # Extra Large squares on Ruins

kept_group() {
  awk '/^\[/ {inside = ($0 == "[KeptGame]")} inside' "$conf"
}
kept_value() {
  kept_group | awk -F= -v name="$1" '$1 == name {print substr($0, length(name) + 2)}'
}
# Waits until the kept value $1 reads $2 (a pattern for grep -x).
wait_for_kept() {
  for _ in $(seq 1 150); do
    kept_value "$1" | grep -qx -- "$2" && return 0
    alive
    sleep 0.1
  done
  fail "the kept $1 never read $2 (it reads \"$(kept_value "$1")\")"
}
kill_now() {
  kill -9 "$pid"
  wait "$pid" 2>/dev/null
  pid=""
}
drag() {
  xdotool mousemove --window "$wid" "$1" "$2" mousedown 1
  sleep 0.3
  xdotool mousemove --window "$wid" "$3" "$4"
  sleep 0.3
  xdotool mouseup 1
}
# Past the intro, Yes (Return) to the question after it; the game screen shows.
continue_kept_game() {
  local dialog="" name
  start_program "$zelvo"
  wait_for_intro
  click 268 60
  for _ in $(seq 1 100); do
    alive
    dialog=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -vx "$wid" | head -n 1)
    [ -n "$dialog" ] && break
    sleep 0.2
  done
  [ -n "$dialog" ] || fail "no question after the intro"
  name=$(xdotool getwindowname "$dialog")
  [ "$name" = "Continue game?" ] || fail "the question was \"$name\""
  xdotool windowfocus --sync "$dialog"
  xdotool key Return
  wait_until_menu_gone
}

# --- A continued game killed while it fades in.
start_program "$zelvo"
start_first_level
drag 69 400 321 400
wait_for_kept Moves 1
settle moved
kill_now
before=$(kept_group)

continue_kept_game
sleep 0.5 # well inside the fade-in; any moment must keep the same record
kill_now
after=$(kept_group)
[ "$after" = "$before" ] || fail "the kill during the fade-in changed the kept game:
$before
---
$after"

# --- A coded game killed before its scramble is done.
start_program "$zelvo" --game "$code"
settle coded-waiting
click 195 246
wait_for_change coded-waiting coded 1000 "a click did not start the coded game" board
end_program

start_program "$zelvo" --game "$code"
wait_for_kept Layout ''
kill_now

continue_kept_game
settle continued-waiting
click 195 246
wait_for_change continued-waiting continued 1000 "a click did not start the continued game" board
same_play_area coded continued || fail "the coded game came back on another board"
[ "$(kept_value Code)" = "$code" ] || fail "the continued game keeps no code"

# --- The window closed, and Yes to the question: the level is noted as left.
"$close_window" "$wid" || fail "could not ask the window to close"
wait_for_dialog "no quit question"
xdotool key Return
wait_for_exit "$pid" || fail "the program did not end after Yes"
pid=""
tail -n 1 "$history" | grep -q ' left$' || fail "no left line: $(tail -n 2 "$history" 2>&1)"
grep -q '^\[KeptGame\]' "$conf" && fail "the chosen leave did not forget the kept game"

echo "kept paths test passed"
