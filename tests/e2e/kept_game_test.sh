#!/usr/bin/env bash
# The game in play survives an ending the player did not choose: a move is
# made and kept, the program is killed with SIGKILL, started again, and the
# question after the intro answered with Yes: the board and the move counter
# are the same pixels as before. Then the same with SIGTERM, which must end
# the program with status 0 within a second and without a dialog.
set -uo pipefail
zelvo=$1

source "$(dirname "$0")/lib.sh"
on_virtual_display 200 1024x768x24 "$@"

begin_session
write_settings AlwaysShowHelp=0 Animation=0
conf=$XDG_CONFIG_HOME/Vantrope/Zelvo.conf

# A value of the kept game's group in the settings file, or nothing.
kept_value() {
  awk -F= -v name="$1" '/^\[/ {inside = ($0 == "[KeptGame]")} inside && $1 == name {print $2}' "$conf"
}

wait_until_kept() {
  for _ in $(seq 1 100); do
    [ "$(kept_value Moves)" = "$1" ] && return 0
    sleep 0.1
  done
  fail "the move was never kept (Moves=$(kept_value Moves))"
}

drag() {
  xdotool mousemove --window "$wid" "$1" "$2" mousedown 1
  sleep 0.3
  xdotool mousemove --window "$wid" $(((${1} + ${3}) / 2)) $(((${2} + ${4}) / 2))
  sleep 0.3
  xdotool mousemove --window "$wid" "$3" "$4"
  sleep 0.3
  xdotool mouseup 1
}

# Past the intro, the question answered with Return (Yes is its default),
# and a click on the start picture.
continue_kept_game() {
  local dialog name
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
  shot question
  xdotool windowfocus --sync "$dialog"
  xdotool key Return
  wait_until_menu_gone
  settle resumed-start
  click 195 246
  wait_for_change resumed-start "$1" 1000 "a click did not start the kept game" board
}

# --- SIGKILL after a kept move.
start_program "$zelvo"
start_first_level # leaves the started board in "before"
drag 69 400 321 400
wait_for_change before moved 1000 "the drag made no move" board
wait_until_kept 1
settle moved
kill -9 "$pid"
wait "$pid" 2>/dev/null
pid=""

continue_kept_game resumed
same_play_area moved resumed || fail "the board or the counter differ after SIGKILL"

# --- SIGTERM: kept at once, status 0 within a second, no dialog.
drag 120 300 300 300
wait_for_change resumed moved2 1000 "the second drag made no move" board
settle moved2
kill -TERM "$pid"
ended=""
for _ in $(seq 1 10); do
  sleep 0.1
  kill -0 "$pid" 2>/dev/null || { ended=1; break; }
done
[ -n "$ended" ] || fail "SIGTERM did not end the program within a second"
wait "$pid"
status=$?
pid=""
[ "$status" -eq 0 ] || fail "SIGTERM ended the program with status $status"
[ "$(kept_value Moves)" = 2 ] || fail "SIGTERM did not keep the second move"

continue_kept_game resumed2
same_play_area moved2 resumed2 || fail "the board or the counter differ after SIGTERM"

# --- A leave the player chose forgets it: Escape, Yes to quit, No to saving.
xdotool key Escape
wait_for_dialog "no quit question"
xdotool key Return
wait_for_dialog "no save question"
xdotool key Escape
wait_for_menu
for _ in $(seq 1 50); do
  grep -q '^\[KeptGame\]' "$conf" || break
  sleep 0.1
done
grep -q '^\[KeptGame\]' "$conf" && fail "the leave did not forget the kept game"

end_program
echo "kept game test passed"
