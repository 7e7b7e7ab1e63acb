#!/usr/bin/env bash
# The window at 2× on a virtual display: on a first start on a screen with
# room for it the window opens at 1074 × 948; a drag at doubled coordinates
# moves the same line as the same drag at 1× (the boards, sampled back down,
# agree); Ctrl+- goes back to 1× at once and the choice is kept.
set -uo pipefail
zelvo=$1

source "$(dirname "$0")/lib.sh"
on_virtual_display 200 1600x1200x24 "$@"

work=$(mktemp -d)
pid=""
# ZELVO_E2E_KEEP=folder keeps the screenshots there for looking at.
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; [ -n "${ZELVO_E2E_KEEP:-}" ] && cp "$work"/*.png "$ZELVO_E2E_KEEP"/; rm -rf "$work"' EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
conf=$XDG_CONFIG_HOME/Vantrope/Zelvo.conf


fail() { echo "FAIL: $*" >&2; exit 1; }
alive() { kill -0 "$pid" 2>/dev/null || fail "the program ended early"; }

# Game pixels, multiplied by the zoom $z on the way to the screen.
shot() {
  import -silent -window root -crop "$((537 * z))x$((474 * z))+${wx}+${wy}" +repage "$work/$1.png"
}
board() { convert "$work/$1.png" -crop "$((336 * z))x$((336 * z))+$((27 * z))+$((78 * z))" +repage "$work/$1-board.png"; }
colour_at() {
  convert "$work/$1.png" -format "%[fx:int(255*p{$2,$3}.r)] %[fx:int(255*p{$2,$3}.g)] %[fx:int(255*p{$2,$3}.b)]" info:
}
click() { xdotool mousemove --window "$wid" $(($1 * z)) $(($2 * z)) click 1; }
client_size() { xwininfo -id "$wid" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }

start() {
  "$zelvo" &
  pid=$!
  wid=$(find_game_window "$pid") || fail "no window"
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  wx=$X wy=$Y
}
stop() {
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  pid=""
}

menu_showing() {
  shot menu
  read -r r g b <<<"$(colour_at menu $((105 * z)) $((210 * z)))" # above the words
  [ -n "$b" ] || fail "no colour read from the menu shot"
  [ "$g" -gt $((r + 30)) ] && [ "$g" -gt $((b + 30)) ]
}
to_menu() {
  for _ in $(seq 1 100); do
    shot intro
    [ "$(convert "$work/intro.png" -format '%[fx:int(1000*mean)]' info:)" -gt 5 ] && break
    alive
    sleep 0.1
  done
  click 268 60
  for _ in $(seq 1 100); do
    menu_showing && return 0
    alive
    sleep 0.2
  done
  fail "no menu at ${z}x"
}
# Waits until two shots in a row show the same board (the clock runs on);
# leaves the window in $1 and the board in $1-board.
settle() {
  shot "$1"
  board "$1"
  for _ in $(seq 1 100); do
    sleep 0.2
    alive
    shot settle
    board settle
    count_differing "$1-board" settle-board 8%
    [ "$pixels" -eq 0 ] && return 0
    mv "$work/settle.png" "$work/$1.png"
    mv "$work/settle-board.png" "$work/$1-board.png"
  done
  fail "the board never settled ($1 at ${z}x)"
}

# One run at zoom $z: the first level, its scramble, a click to start, then a
# drag along a row from (100, 310) to (290, 310) in game pixels.
play_one_drag() {
  mkdir -p "$(dirname "$conf")"
  printf '[General]\nAlwaysShowHelp=0\nAnimation=0\nWindowZoom=%s\n' "$z" >"$conf"
  start
  [ "$(client_size)" = "$((537 * z))x$((474 * z))" ] || fail "client area $(client_size) at ${z}x"
  to_menu
  click 105 262 # PLAY GAME, straight to the game: no help screen
  for _ in $(seq 1 100); do
    menu_showing || break
    alive
    sleep 0.2
  done
  menu_showing && fail "PLAY GAME did not leave the menu at ${z}x"
  settle "before$z"
  click 200 250 # starts the clock
  settle "started$z"
  xdotool mousemove --window "$wid" $((100 * z)) $((310 * z)) mousedown 1
  for x in 140 180 220 260 290; do
    sleep 0.1
    xdotool mousemove --window "$wid" $((x * z)) $((310 * z))
  done
  sleep 0.3
  xdotool mouseup 1
  settle "moved$z"
  count_differing "started$z-board" "moved$z-board" 8%
  [ "$pixels" -gt 500 ] || fail "the drag moved nothing at ${z}x"
  stop
}

z=1 play_one_drag
z=2 play_one_drag
z=2 convert "$work/moved2-board.png" -sample 50% "$work/moved2-sampled.png"
count_differing moved1-board moved2-sampled 8%
[ "$pixels" -lt 100 ] || fail "the drag at 2x moved another line than at 1x ($pixels pixels differ)"

# A first start with room for 2× opens at 2×; Ctrl+- shrinks it at once and keeps it.
rm -f "$conf"
z=2
start
[ "$(client_size)" = 1074x948 ] || fail "first start on 1600x1200 opened at $(client_size)"
to_menu
xdotool windowfocus --sync "$wid"
xdotool key ctrl+minus
for _ in $(seq 1 50); do
  [ "$(client_size)" = 537x474 ] && break
  sleep 0.1
done
[ "$(client_size)" = 537x474 ] || fail "Ctrl+- left the window at $(client_size)"
# The save follows the resize; give it a moment.
for _ in $(seq 1 50); do
  grep -q '^WindowZoom=1$' "$conf" && break
  sleep 0.1
done
grep -q '^WindowZoom=1$' "$conf" || fail "the new size was not kept: $(cat "$conf" 2>/dev/null)"
stop
echo "zoom test passed"
