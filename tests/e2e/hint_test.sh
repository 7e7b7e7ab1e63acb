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
sleep 1
xdotool key Return # Yes to the question before the level's first hint
sleep 0.5
shot hinted
play_area before
play_area hinted
# The board dims around the lit line: most of its pixels change, not all.
changed=$(differing before-board hinted-board)
[ "$changed" -gt 30000 ] || fail "H lit no line (only $changed pixels changed)"
[ "$changed" -lt 110000 ] || fail "H dimmed the whole board ($changed pixels changed)"
# It goes out after two seconds.
out=""
for _ in $(seq 1 40); do
  sleep 0.25
  alive
  shot unlit
  play_area unlit
  [ "$(differing before-board unlit-board)" -eq 0 ] && out=1 && break
done
[ -n "$out" ] || fail "the hint did not go out"

xdotool key s
sleep 1
xdotool key Return # Yes, the default answer
# The solution plays move by move, then the screen rests on the completion picture.
sleep 1
settle solved
play_area solved
convert "$work/solved.png" -crop 300x64+45+332 +repage "$work/solved-notes.png"
convert "$work/before.png" -crop 300x64+45+332 +repage "$work/before-notes.png"
[ "$(differing before-notes solved-notes)" -gt 3000 ] || fail "no note on the completion picture"
# The completion picture and the note below it cover the board's middle.
[ "$(differing before-board solved-board)" -gt 20000 ] || fail "no completion picture"

end_program
echo "hint test passed"
