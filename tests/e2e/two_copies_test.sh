#!/usr/bin/env bash
# Two copies of the real program on one settings file. The first plays and
# keeps a move; a second, started meanwhile, must not offer that game as
# interrupted, and its own play and chosen leave must neither overwrite nor
# clear it. Then the first is killed with SIGKILL: the next start offers its
# game, and Yes shows the same board and counter.
set -uo pipefail
zelvo=$1

source "$(dirname "$0")/lib.sh"
on_virtual_display 220 1024x768x24 "$@"
speak_english

begin_session
write_settings AlwaysShowHelp=0 Animation=0
conf=$XDG_CONFIG_HOME/Vantrope/Zelvo.conf
first=""
trap '[ -n "$first" ] && kill "$first" 2>/dev/null; [ -n "$pid" ] && kill "$pid" 2>/dev/null; [ -n "${ZELVO_E2E_KEEP:-}" ] && cp "$work"/*.png "$ZELVO_E2E_KEEP"/; rm -rf "$work"' EXIT




# The copy started last is on top, so its window is found by its process.
start_another() {
  "$zelvo" &
  pid=$!
  wid=""
  for _ in $(seq 1 300); do
    wid=$(xdotool search --all --onlyvisible --pid "$pid" --name '^zelvo v1\.0$' 2>/dev/null | head -n 1)
    [ -n "$wid" ] && break
    alive
    sleep 0.2
  done
  [ -n "$wid" ] || fail "no window of the copy $pid"
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  wx=$X wy=$Y
}

# --- The first copy keeps a move.
start_program "$zelvo"
start_first_level
drag 69 400 321 400
wait_for_change before moved 1000 "the first copy's drag made no move" board
for _ in $(seq 1 100); do
  [ "$(kept_value Moves)" = 1 ] && break
  sleep 0.1
done
[ "$(kept_value Moves)" = 1 ] || fail "the first copy's move was never kept"
settle moved
layout=$(kept_value Layout)
first=$pid

# --- A second copy: no question, a move of its own, then a chosen leave and quit.
no_question() {
  local dialog
  dialog=$(other_windows | head -n 1)
  [ -z "$dialog" ] || fail "the second copy asked \"$(xdotool getwindowname "$dialog")\""
}
start_another
wait_for_intro
click 268 60
for _ in $(seq 1 100); do
  no_question
  menu_showing && break
  sleep 0.2
done
click 105 262 # PLAY GAME: a question would hold the menu
wait_until_menu_gone
no_question
settle second-scrambled
click 195 246
wait_for_change second-scrambled second-started 1000 "a click did not start the second copy's level" board
drag 120 300 300 300
wait_for_change second-started second-moved 1000 "the second copy's drag made no move" board
xdotool windowfocus --sync "$wid"
xdotool key Escape
wait_for_dialog "the second copy's leave asked nothing"
xdotool key Return # Yes, quit
wait_for_dialog "the second copy did not offer to save"
xdotool key Escape # No
wait_for_menu
click 488 389
wait_for_exit "$pid"
[ $? -eq 0 ] || fail "the second copy did not end with 0"
pid=""
[ "$(kept_value Moves)" = 1 ] && [ "$(kept_value Layout)" = "$layout" ] ||
  fail "the second copy changed the first copy's kept game (Moves=$(kept_value Moves))"

# --- The first copy is killed; the next start offers its game.
kill -9 "$first"
wait "$first" 2>/dev/null
first=""
start_program "$zelvo"
wait_for_intro
click 268 60
wait_for_dialog "the killed first copy's game was not offered"
dialog=$(other_windows | head -n 1)
[ "$(xdotool getwindowname "$dialog")" = "Continue game?" ] ||
  fail "the question was \"$(xdotool getwindowname "$dialog")\""
xdotool key Return
wait_until_menu_gone
settle resumed-start
click 195 246
wait_for_change resumed-start resumed 1000 "a click did not start the kept game" board
same_play_area moved resumed || fail "the first copy's board or counter differ"
end_program
echo "two copies test passed"
