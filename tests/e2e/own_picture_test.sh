#!/usr/bin/env bash
# A picture of the player's own, from the command line: `zelvo picture.png`,
# Return past the intro, PLAY LEVEL opens with the picture chosen, Return
# plays it, and the board shows the picture's colours; the framed picture is
# stored as a 336 × 336 PNG in the game's data folder.
set -uo pipefail
zelvo=$1

source "$(dirname "$0")/lib.sh"
on_virtual_display 170 1024x768x24 "$@"

begin_session
write_settings AlwaysShowHelp=0 Animation=0

# Magenta beside cyan: colours none of the game's own boards is made of.
picture=$work/picture.png
convert -size 160x320 xc:'#e01ea0' -size 160x320 xc:'#10c8c8' +append "$picture" ||
  fail "no picture made"

"$zelvo" "$picture" &
pid=$!
wid=$(find_game_window "$pid") || fail "no window"
eval "$(xdotool getwindowgeometry --shell "$wid")"
wx=$X wy=$Y
xdotool windowfocus --sync "$wid"

wait_for_intro
xdotool key Return # past the intro
wait_for_dialog "PLAY LEVEL did not open with the picture"
xdotool key Return # Play
wait_until_menu_gone
settle board
play_area board

# Per mille of the board's pixels near each colour of the picture: the
# triangles leave the board's corners black and the start picture covers its middle.
share_of() {
  convert "$work/board-board.png" -fuzz 10% -fill white -opaque "$1" -fill black +opaque white \
    -format '%[fx:int(1000*mean)]' info: || fail "no colours read from the board"
}
magenta=$(share_of '#e01ea0')
cyan=$(share_of '#10c8c8')
[ "$magenta" -gt 100 ] && [ "$cyan" -gt 100 ] && [ $((magenta + cyan)) -gt 300 ] ||
  fail "the board shows the picture's colours in only $magenta and $cyan of 1000 pixels"

stored=("$HOME"/.local/share/Vantrope/Zelvo/pictures/*.png)
[ -f "${stored[0]}" ] || fail "no stored picture"
[ "$(identify -format '%wx%h' "${stored[0]}")" = 336x336 ] || fail "the stored picture is not 336 x 336"

end_program
echo "own picture test passed ($magenta and $cyan of 1000 board pixels in its two colours)"
