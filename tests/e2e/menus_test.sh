#!/usr/bin/env bash
# A player's path through the real program on a virtual display: the intro,
# a click, the main menu, PLAY GAME, the help screen, a click, the game screen
# scrambling its board; then a second run whose menu quit ends with code 0.
set -uo pipefail
zelvo=$1

source "$(dirname "$0")/lib.sh"
on_virtual_display 170 1024x768x24 "$@"

work=$(mktemp -d)
pid=""
# ZELVO_E2E_KEEP=folder keeps the screenshots there for looking at.
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; [ -n "${ZELVO_E2E_KEEP:-}" ] && cp "$work"/*.png "$ZELVO_E2E_KEEP"/; rm -rf "$work"' EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
mkdir -p "$XDG_CONFIG_HOME"


fail() { echo "FAIL: $*" >&2; exit 1; }

# Client pixels are relative to the window; the screen is grabbed whole.
shot() { import -silent -window root -crop "537x474+${wx}+${wy}" +repage "$work/$1.png"; }
board() { convert "$work/$1.png" -crop 336x336+27+78 +repage "$work/$1-board.png"; }
# Pixels that differ by more than a little between two pictures.
differing() { compare -metric AE -fuzz 8% "$work/$1.png" "$work/$2.png" null: 2>&1 | cut -d' ' -f1; }
# Red, green and blue (0..255) of one client pixel of a shot.
colour_at() {
  convert "$work/$1.png" -format "%[fx:int(255*p{$2,$3}.r)] %[fx:int(255*p{$2,$3}.g)] %[fx:int(255*p{$2,$3}.b)]" info:
}
click() { xdotool mousemove --window "$wid" "$1" "$2" click 1; }
alive() { kill -0 "$pid" 2>/dev/null || fail "the program ended early"; }

start() {
  "$zelvo" &
  pid=$!
  wid=$(find_game_window "$pid") || fail "no window"
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  wx=$X wy=$Y
}

# PLAY GAME's green hexagon shows only on the menu.
menu_showing() {
  shot menu
  read -r r g b <<<"$(colour_at menu 105 262)"
  [ "$g" -gt $((r + 30)) ] && [ "$g" -gt $((b + 30)) ]
}

skip_intro() {
  local seen=""
  for _ in $(seq 1 100); do # the intro fades in from black
    shot intro
    [ "$(convert "$work/intro.png" -format '%[fx:int(1000*mean)]' info:)" -gt 5 ] && seen=1 && break
    alive
    sleep 0.1
  done
  [ -n "$seen" ] || fail "the intro never showed"
  menu_showing && fail "the menu showed before the intro was skipped"
  click 268 60
  for _ in $(seq 1 100); do
    menu_showing && cp "$work/menu.png" "$work/menu-seen.png" && return 0
    alive
    sleep 0.2
  done
  fail "no menu after a click on the intro"
}

# Waits until two shots in a row agree; leaves the picture in $1.
settle() {
  shot "$1"
  for _ in $(seq 1 150); do
    sleep 0.2
    alive
    shot settle
    [ "$(differing "$1" settle)" -eq 0 ] && return 0
    mv "$work/settle.png" "$work/$1.png"
  done
  fail "the screen never settled ($1)"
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
[ "$(differing menu-seen help)" -gt 50000 ] || fail "the help screen looks like the menu"

click 268 237
changes=0
shot game0
board game0
for i in $(seq 1 300); do
  sleep 0.2
  alive
  shot "game$i"
  board "game$i"
  [ "$(differing "game$((i - 1))-board" "game$i-board")" -gt 200 ] && changes=$((changes + 1))
  [ "$changes" -ge 3 ] && break
done
[ "$changes" -ge 3 ] || fail "the board never moved after the help screen"
settle scrambled
[ "$(differing help scrambled)" -gt 50000 ] || fail "the game screen looks like the help screen"
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
pid=""

# --- Second run: the menu's quit.
start
skip_intro
click 488 389
wait_for_exit "$pid"
rc=$?
[ "$rc" -ne 124 ] || fail "quit did not end the program"
pid=""
[ "$rc" -eq 0 ] || fail "exit code $rc after quit"
echo "menus test passed"
