#!/usr/bin/env bash
# Help in the real program: H lights a line on the dimmed board, S and Return
# play the solution to the end, and the completion picture says the solve was helped.
set -uo pipefail
zelvo=$1

source "$(dirname "$0")/lib.sh"
on_virtual_display 170 1024x768x24 "$@"

begin_session
# Straight to the game, with quick moves and a short scramble.
write_settings AlwaysShowHelp=0 Animation=0 ExtraLargeScrambleCount=4
start_program "$zelvo"

start_first_level # leaves the started board in "before"

xdotool windowfocus --sync "$wid"
xdotool key h
wait_for_dialog "no question before the level's first hint"
xdotool key Return # Yes: the level will set no record
xdotool windowfocus --sync "$wid"
# The board dims around the lit line: most of its pixels change, not all.
wait_for_change before hinted 30000 "H lit no line" board
count_differing before-board hinted-board
[ "$pixels" -lt 110000 ] || fail "H dimmed the whole board ($pixels pixels changed)"
# It goes out after two seconds.
out=""
for _ in $(seq 1 40); do
  sleep 0.25
  alive
  shot unlit
  play_area unlit
  count_differing before-board unlit-board
  [ "$pixels" -eq 0 ] && out=1 && break
done
[ -n "$out" ] || fail "the hint did not go out"

xdotool key s
wait_for_dialog "no question before the solution"
xdotool key Return # Yes, the default answer
# The solution plays move by move, then the screen rests on the completion
# picture, whose note covers the board's lower part.
convert "$work/before.png" -crop 300x64+45+332 +repage "$work/before-notes.png"
solved=""
for _ in $(seq 1 150); do
  alive
  shot solved
  convert "$work/solved.png" -crop 300x64+45+332 +repage "$work/solved-notes.png"
  count_differing before-notes solved-notes
  [ "$pixels" -gt 3000 ] && solved=1 && break
  sleep 0.2
done
[ -n "$solved" ] || fail "no note on the completion picture"
settle solved
play_area solved
convert "$work/solved.png" -crop 300x64+45+332 +repage "$work/solved-notes.png"
count_differing before-notes solved-notes
[ "$pixels" -gt 3000 ] || fail "no note on the completion picture"
# The completion picture and the note below it cover the board's middle.
count_differing before-board solved-board
[ "$pixels" -gt 20000 ] || fail "no completion picture"

end_program
echo "hint test passed"
