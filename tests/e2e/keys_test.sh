#!/usr/bin/env bash
# Keyboard play in the real program, from the start to a made move with keys
# alone: Return skips the intro, Return presses PLAY GAME, Return leaves the
# help screen, Space starts the clock, Space takes the tile under the cursor,
# a direction key lights a line, Return moves it and the move counter changes.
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
# The help screen on the way, quick moves.
printf '[General]\nAlwaysShowHelp=1\nAnimation=0\n' >"$XDG_CONFIG_HOME/Vantrope/Zelvo.conf"

source "$(dirname "$0")/lib.sh"

fail() { echo "FAIL: $*" >&2; exit 1; }
shot() { import -silent -window root -crop "537x474+${wx}+${wy}" +repage "$work/$1.png"; }
differing() { compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 | cut -d' ' -f1; }
alive() { kill -0 "$pid" 2>/dev/null || fail "the program ended early"; }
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
moves() { convert "$work/$1.png" -crop 38x15+440+100 +repage "$work/$1-moves.png"; }
press() { xdotool key "$1"; sleep 0.5; }

"$zelvo" &
pid=$!
wid=$(find_game_window "$pid") || fail "no window"
eval "$(xdotool getwindowgeometry --shell "$wid")"
wx=$X wy=$Y
xdotool windowfocus --sync "$wid"

sleep 1
shot intro
press Return # past the intro
settle menu
differing intro menu | grep -qx 0 && fail "Return did not skip the intro"
press Return # PLAY GAME
settle help
differing menu help | grep -qx 0 && fail "Return did not press PLAY GAME"
press Return # leaves the help screen
settle scrambled
differing help scrambled | grep -qx 0 && fail "Return did not leave the help screen"
press space # the start picture: the clock starts
settle started
differing scrambled started | grep -qx 0 && fail "Space did not start the level"
moves started
press space # takes the tile under the cursor
settle taken
differing started taken | grep -qx 0 && fail "Space took no tile"
press Left # lights the row through it
settle lit
differing taken lit | grep -qx 0 && fail "Left lit no line"
press Return # the move
settle moved
moves moved
[ "$(differing started-moves moved-moves)" -eq 0 ] && fail "the move counter did not change"

kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
pid=""
echo "keys test passed"
