#!/usr/bin/env bash
# Help in the real program: H lights a line on the dimmed board, S and Return
# play the solution to the end, and the completion picture says the solve was helped.
set -uo pipefail
zelvo=$1

if [ -z "${ZELVO_E2E_INNER:-}" ]; then
  ZELVO_E2E_INNER=1 exec timeout 170 xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
fi

work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; [ -n "${ZELVO_E2E_KEEP:-}" ] && cp "$work"/*.png "$ZELVO_E2E_KEEP"/; rm -rf "$work"' EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
mkdir -p "$XDG_CONFIG_HOME/Vantrope"
# Straight to the game, with quick moves and a short scramble.
printf '[General]\nAlwaysShowHelp=0\nAnimation=0\nExtraLargeScrambleCount=4\n' >"$XDG_CONFIG_HOME/Vantrope/Zelvo.conf"

source "$(dirname "$0")/lib.sh"

fail() { echo "FAIL: $*" >&2; exit 1; }
shot() { import -silent -window root -crop "537x474+${wx}+${wy}" +repage "$work/$1.png"; }
# The board and the move counter, the parts that a move and its undo change.
play_area() {
  convert "$work/$1.png" -crop 336x336+27+78 +repage "$work/$1-board.png"
  convert "$work/$1.png" -crop 38x15+440+100 +repage "$work/$1-moves.png"
}
differing() { compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 | cut -d' ' -f1; }
alive() { kill -0 "$pid" 2>/dev/null || fail "the program ended early"; }
click() { xdotool mousemove --window "$wid" "$1" "$2" click 1; }
settle() {
  shot "$1"
  for _ in $(seq 1 150); do
    sleep 0.3
    alive
    shot settle
    [ "$(differing "$1" settle)" -eq 0 ] && return 0
    mv "$work/settle.png" "$work/$1.png"
  done
  fail "the screen never settled ($1)"
}
same_play_area() {
  play_area "$1"
  play_area "$2"
  [ "$(differing "$1-board" "$2-board")" -eq 0 ] && [ "$(differing "$1-moves" "$2-moves")" -eq 0 ]
}

"$zelvo" &
pid=$!
wid=$(find_game_window "$pid") || fail "no window"
eval "$(xdotool getwindowgeometry --shell "$wid")"
wx=$X wy=$Y

sleep 1
click 268 60  # past the intro
sleep 1
click 105 262 # PLAY GAME: Easy Tri Tiles, no help screen
sleep 1
settle scrambled
click 195 246 # the start picture
settle before

xdotool windowfocus --sync "$wid"
xdotool key h
sleep 0.5
shot hinted
play_area before
play_area hinted
# The board dims around the lit line: most of its pixels change, not all.
changed=$(differing before-board hinted-board)
[ "$changed" -gt 30000 ] || fail "H lit no line (only $changed pixels changed)"
[ "$changed" -lt 110000 ] || fail "H dimmed the whole board ($changed pixels changed)"
settle unlit
play_area unlit
[ "$(differing before-board unlit-board)" -eq 0 ] || fail "the hint did not go out"

xdotool key s
sleep 1
xdotool key Return # Yes, the default answer
settle solved
play_area solved
# The completion picture and the note below it cover the board's middle.
[ "$(differing before-board solved-board)" -gt 20000 ] || fail "no completion picture"
convert "$work/solved.png" -crop 300x64+45+332 +repage "$work/solved-notes.png"
convert "$work/before.png" -crop 300x64+45+332 +repage "$work/before-notes.png"
[ "$(differing before-notes solved-notes)" -gt 3000 ] || fail "no note on the completion picture"

kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
pid=""
echo "hint test passed"
