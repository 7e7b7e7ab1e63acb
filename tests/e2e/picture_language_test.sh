#!/usr/bin/env bash
# The menu's pictures speak the player's language: asked for German (LANGUAGE=de
# on a system without a language) the real program shows the German PLAY GAME
# button, asked for English on a German system the English one, each told apart
# on the screen by comparing the shot with the button's picture of either
# language laid over the menu's.
set -uo pipefail
zelvo=$1
resources=$2 # the generator's output: English pictures, and de/ beside them

source "$(dirname "$0")/lib.sh"
on_virtual_display 200 1024x768x24 "$@"

begin_session

# PLAY GAME's face on the menu, inside the focus ring and clear of the
# neighbouring buttons; the same part of the button's own picture.
face_on_screen=110x90+49+217
face_in_picture=110x90+27+47

# The button as the menu should show it in one language ($1: "" or "de/").
expected_button() {
  convert "$resources/${1}JPEG/280.jpg" -crop 165x185+22+170 +repage \
    "$resources/${1}TIFF/282.tif" -composite -crop "$face_in_picture" +repage "$work/$2.png" ||
    fail "no picture $2"
}

# The button on the screen of a program started under the locale $1 with the
# languages $2 asked for.
shown_button() {
  start_program env -u LC_ALL -u LC_MESSAGES LANG="$1" LANGUAGE="$2" "$zelvo"
  wait_for_intro
  click 268 60
  wait_for_menu
  settle "menu-$3"
  convert "$work/menu-$3.png" -crop "$face_on_screen" +repage "$work/$3.png" || fail "no crop $3"
  end_program
}

expected_button "" want-en
expected_button de/ want-de
count_differing want-en want-de 10%
[ "$pixels" -gt 500 ] || fail "the German and English buttons are alike ($pixels pixels)"

for language in de en; do
  case $language in
  de) shown_button C.UTF-8 de shown-de ;;
  en) shown_button de_DE.UTF-8 en shown-en ;;
  esac
  other=$([ "$language" = de ] && echo en || echo de)
  count_differing "shown-$language" "want-$language" 10%
  near=$pixels
  count_differing "shown-$language" "want-$other" 10%
  far=$pixels
  [ $((near * 4)) -lt "$far" ] ||
    fail "under $language the button is not that language's ($near pixels from it, $far from $other)"
done
echo "picture language test passed"
