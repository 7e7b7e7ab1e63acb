#!/usr/bin/env bash
# Keyboard play in the real program, from the start to a made move with keys
# alone: Return skips the intro, Return presses PLAY GAME, Return leaves the
# help screen, Space starts the clock, Space takes the tile under the cursor,
# a direction key lights a line, Return moves it and the move counter changes.
set -uo pipefail
zelvo=$1

source "$(dirname "$0")/lib.sh"
on_virtual_display 170 1024x768x24 "$@"

begin_session
# The help screen on the way, quick moves.
write_settings AlwaysShowHelp=1 Animation=0
moves() { convert "$work/$1.png" -crop 38x15+440+100 +repage "$work/$1-moves.png"; }
press() { xdotool key "$1"; sleep 0.5; }

start_program "$zelvo"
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

end_program
echo "keys test passed"
