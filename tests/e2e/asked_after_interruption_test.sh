#!/usr/bin/env bash
# A start that asks for something (`zelvo --game CODE`, `zelvo picture.png`)
# while a killed game waits: the question about the killed game comes first,
# alone. No, and the code's game starts; Yes, and the killed game goes on with
# no picture dialog left open.
set -uo pipefail
zelvo=$1

source "$(dirname "$0")/lib.sh"
on_virtual_display 220 1024x768x24 "$@"
speak_english

begin_session
conf=$XDG_CONFIG_HOME/Vantrope/Zelvo.conf
code=1EMS-1TVS-MAZ4
picture=$work/picture.png
convert -size 64x64 xc:'#e01ea0' "$picture" || fail "no picture made"



# A level-table game started and killed: kept on disk, the first level. The
# settings start afresh, so that no earlier kept game is asked about.
kill_a_started_game() {
  write_settings AlwaysShowHelp=0 Animation=0
  start_program "$zelvo"
  start_first_level
  for _ in $(seq 1 100); do
    [ "$(kept_value Table)" = 1 ] && break
    sleep 0.1
  done
  [ "$(kept_value Table)" = 1 ] || fail "the started game was never kept"
  kill -9 "$pid"
  wait "$pid" 2>/dev/null
  pid=""
}

# Past the intro: the one window besides the game's must be the question.
expect_question_first() {
  wait_for_intro
  click 268 60
  wait_for_dialog "$1: the killed game was not asked about"
  local dialogs
  dialogs=$(other_windows)
  [ "$(wc -l <<<"$dialogs")" -eq 1 ] || fail "$1: more than the question is open"
  [ "$(xdotool getwindowname "$dialogs")" = "Continue game?" ] ||
    fail "$1: \"$(xdotool getwindowname "$dialogs")\" came before the question"
}

# --- A game code: No forgets the killed game and starts the code's.
kill_a_started_game
start_program "$zelvo" --game "$code"
expect_question_first "--game"
xdotool key Escape # No
wait_until_menu_gone
settle coded
[ -z "$(other_windows)" ] || fail "--game: a window stayed open after No"
click 195 246
wait_for_change coded coded-started 1000 "a click did not start the code's game" board
for _ in $(seq 1 100); do
  [ "$(kept_value Table)" = 0 ] && break
  sleep 0.1
done
[ "$(kept_value Table)" = 0 ] || fail "--game: the code's custom game is not the one kept"
end_program

# --- A picture: Yes goes on with the killed game; PLAY LEVEL never opens.
kill_a_started_game
start_program "$zelvo" "$picture"
expect_question_first "picture"
xdotool key Return # Yes
wait_until_menu_gone
settle resumed
[ -z "$(other_windows)" ] || fail "picture: \"$(xdotool getwindowname "$(other_windows | head -n 1)")\" is open over the game"
[ "$(kept_value Table)" = 1 ] || fail "picture: the killed game is no longer kept"
end_program
echo "asked after interruption test passed"
