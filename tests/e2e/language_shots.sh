#!/usr/bin/env bash
# Screenshots for review, in one language: the menu, the help screen, the game
# screen with its start notice, the level in play with its status panel, the
# options dialog and the completion picture, into the folder $3 as menu.png,
# help.png, game.png, playing.png, options.png and solved.png, each named with
# the prefix $4 ("pictures-" unless given).
# Usage: language_shots.sh ZELVO LANG FOLDER [PREFIX]
# (LANG as the locale names it: de_DE.UTF-8).
set -uo pipefail
zelvo=$1
locale=$2
folder=$3
prefix=${4:-pictures-}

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
xdotool key o
wait_for_dialog "no options dialog"
options=$(other_windows | head -n 1)
# Shot again until the dialog has painted more than its background.
for _ in $(seq 1 50); do
  import -silent -window "$options" "$work/options.png" || fail "no options shot"
  [ "$(convert "$work/options.png" -format '%[fx:standard_deviation > 0.02]' info:)" = 1 ] && break
  sleep 0.2
done
xdotool key Escape
for _ in $(seq 1 100); do
  [ -z "$(other_windows)" ] && break
  sleep 0.2
done
[ -z "$(other_windows)" ] || fail "the options dialog stayed"
xdotool windowfocus --sync "$wid"
xdotool key s
wait_for_dialog "no question before the solution"
xdotool key Return
xdotool windowfocus --sync "$wid"
wait_for_change before solved 20000 "the solution did not end on the completion picture" board
cp "$work/menu-seen.png" "$folder/${prefix}menu.png" || fail "no menu shot"
cp "$work/before.png" "$folder/${prefix}playing.png" || fail "no playing shot"
for name in help game options solved; do
  cp "$work/$name.png" "$folder/${prefix}$name.png" || fail "no $name shot"
done
end_program
