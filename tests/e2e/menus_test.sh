#!/usr/bin/env bash
# A player's path through the real program on a virtual display: the intro,
# a click, the main menu, PLAY GAME, the help screen, a click, the game screen
# scrambling its board; then a second run, which offers the killed game and
# whose menu quit ends with code 0.
set -uo pipefail
zelvo=$1

source "$(dirname "$0")/lib.sh"
on_virtual_display 170 1024x768x24 "$@"

begin_session

start() {
  start_program "$zelvo"
}

skip_intro() {
  wait_for_intro
  menu_showing && fail "the menu showed before the intro was skipped"
  click 268 60
  wait_for_menu
  cp "$work/menu.png" "$work/menu-seen.png"
}

# --- First run: to the game.
start
skip_intro
click 105 262 # PLAY GAME
for _ in $(seq 1 100); do
  menu_showing || break
  sleep 0.2
done
menu_showing && fail "PLAY GAME did not leave the menu"
settle help
count_differing menu-seen help 8%
[ "$pixels" -gt 50000 ] || fail "the help screen looks like the menu"

click 268 237
changes=0
shot game0
play_area game0
for i in $(seq 1 300); do
  sleep 0.2
  alive
  shot "game$i"
  play_area "game$i"
  count_differing "game$((i - 1))-board" "game$i-board" 8%
  [ "$pixels" -gt 200 ] && changes=$((changes + 1))
  [ "$changes" -ge 3 ] && break
done
[ "$changes" -ge 3 ] || fail "the board never moved after the help screen"
settle scrambled
count_differing help scrambled 8%
[ "$pixels" -gt 50000 ] || fail "the game screen looks like the help screen"
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
pid=""

# --- Second run: the killed game is offered after the intro; No, then the menu's quit.
start
wait_for_intro
click 268 60
wait_for_dialog "the killed game was not offered"
xdotool key Escape
wait_for_menu
click 488 389
wait_for_exit "$pid"
rc=$?
[ "$rc" -ne 124 ] || fail "quit did not end the program"
pid=""
[ "$rc" -eq 0 ] || fail "exit code $rc after quit"
echo "menus test passed"
