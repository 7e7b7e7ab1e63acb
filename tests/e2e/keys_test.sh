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

start_program "$zelvo"
xdotool windowfocus --sync "$wid"

# Each key must change what it should within a while; the clock ticks on from
# the start of the level, so from there on only the board is compared.
wait_for_intro
xdotool key Return # past the intro
wait_for_change intro menu 5000 "Return did not skip the intro"
xdotool key Return # PLAY GAME
wait_for_change menu help 5000 "Return did not press PLAY GAME"
xdotool key Return # leaves the help screen
wait_for_change help scrambled 5000 "Return did not leave the help screen"
xdotool key space # the start picture: the clock starts
wait_for_change scrambled started 1000 "Space did not start the level" board
xdotool key space # takes the tile under the cursor
wait_for_change started taken 5000 "Space took no tile" board
xdotool key Left # lights the row through it
wait_for_change taken lit 3000 "Left lit no line" board
xdotool key Return # the move
wait_for_change lit moved 3000 "Return made no move" board
same_play_area started moved && fail "the move changed neither the board nor the counter"
count_differing started-moves moved-moves
[ "$pixels" -gt 0 ] || fail "the move counter did not change"

end_program
echo "keys test passed"
