#!/usr/bin/env bash
# Undo and redo in the real program: a move made with the mouse, Ctrl+Z puts
# the board and the move counter back exactly, Ctrl+Shift+Z makes it again.
set -uo pipefail
zelvo=$1

source "$(dirname "$0")/lib.sh"
on_virtual_display 170 1024x768x24 "$@"

begin_session
# Straight to the game, with quick moves.
write_settings AlwaysShowHelp=0 Animation=0
start_program "$zelvo"

start_first_level # leaves the started board in "before"

# Drag along the bottom row, from its first upward tile to its last.
xdotool mousemove --window "$wid" 69 400 mousedown 1
sleep 0.3
xdotool mousemove --window "$wid" 200 400
sleep 0.3
xdotool mousemove --window "$wid" 321 400
sleep 0.3
xdotool mouseup 1
wait_for_change before moved 1000 "the drag made no move" board
same_play_area before moved && fail "the drag made no move"

xdotool windowfocus --sync "$wid"
xdotool key ctrl+z
wait_for_change moved undone 1000 "Ctrl+Z changed nothing" board
same_play_area before undone || fail "Ctrl+Z did not bring back the board and the counter"

xdotool key ctrl+shift+z
wait_for_change undone redone 1000 "Ctrl+Shift+Z changed nothing" board
same_play_area moved redone || fail "Ctrl+Shift+Z did not make the move again"

end_program
echo "undo test passed"
