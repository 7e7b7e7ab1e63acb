#!/usr/bin/env bash
# Screenshots for review of the screens with words in pictures, in one
# language: the menu, the help screen, the game screen with its start notice
# and the completion picture, into the folder $3 as menu.png, help.png,
# game.png and solved.png, each named with the prefix "pictures-". Usage: language_shots.sh ZELVO LANG FOLDER
# (LANG as the locale names it: de_DE.UTF-8).
set -uo pipefail
zelvo=$1
locale=$2
folder=$3

source "$(dirname "$0")/lib.sh"
on_virtual_display 200 1024x768x24 "$@"

begin_session
mkdir -p "$folder"
write_settings Animation=0 ExtraLargeScrambleCount=4
start_program env -u LC_ALL -u LC_MESSAGES LANG="$locale" LANGUAGE="${locale%%[_.]*}" "$zelvo"
wait_for_intro
click 268 60
wait_for_menu
settle menu-seen # "menu" is the helpers' own, shot again while they wait
click 105 262 # PLAY GAME
wait_until_menu_gone
settle help
click 268 237
wait_for_change help game 50000 "the help screen stayed"
click 195 246
wait_for_change game before 1000 "a click did not start the level" board
xdotool windowfocus --sync "$wid"
xdotool key s
wait_for_dialog "no question before the solution"
xdotool key Return
xdotool windowfocus --sync "$wid"
wait_for_change before solved 20000 "the solution did not end on the completion picture" board
cp "$work/menu-seen.png" "$folder/pictures-menu.png" || fail "no menu shot"
for name in help game solved; do
  cp "$work/$name.png" "$folder/pictures-$name.png" || fail "no $name shot"
done
end_program
