#!/usr/bin/env bash
# Game codes in the real program: `zelvo --game CODE` goes straight to the
# code's game, and two runs of one code show the same board, pixel for pixel,
# once scrambled, and so does the code written with en dashes; another code
# shows another board. A bad code is refused with one line, worded for what
# was typed, and exit status 2, before any window.
set -uo pipefail
zelvo=$1

source "$(dirname "$0")/lib.sh"
on_virtual_display 190 1024x768x24 "$@"
speak_english

code=1EMS-1TVS-MAZ4  # Extra Large squares on Ruins, kept by the play tests too
other=1E05-0000-C4GP # Extra Large squares in colour

begin_session

# The scrambled board of a code with its start picture clicked away, in $1.
# Each run starts from fresh settings: the game an ended run keeps would be
# asked about first.
board_of() {
  write_settings AlwaysShowHelp=0 Animation=0
  start_program "$zelvo" --game "$2"
  settle "$1-waiting"
  menu_showing && fail "--game showed the menu"
  click 195 246
  wait_for_change "$1-waiting" "$1" 1000 "a click did not start the game" board
  end_program
}

board_of first "$code"
board_of second "$(tr 'A-Z' 'a-z' <<<"$code")" # typed in lower case: the same code
same_play_area first second || fail "one code showed two boards"
board_of third "$other"
same_play_area first third && fail "two codes showed one board"
board_of fourth "${code//-/$'\xe2\x80\x93'}" # with the en dashes a copy may give
same_play_area first fourth || fail "a code with en dashes showed another board"

out=$("$zelvo" --game 1EMS-1TVS-MAZ5 2>"$work/err")
status=$?
[ "$status" -eq 2 ] || fail "a bad code ended with $status, not 2"
[ -z "$out" ] || fail "a bad code wrote to standard output: $out"
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "a bad code gave more than one line: $(cat "$work/err")"
grep -q '^zelvo: bad game code: .*mistyped' "$work/err" || fail "unclear message: $(cat "$work/err")"
"$zelvo" --game 1EMS-1TVS-MAZU 2>"$work/err"
[ $? -eq 2 ] || fail "a code with a U was taken"
grep -q '^zelvo: bad game code: A game code never has the letter U\.$' "$work/err" ||
  fail "a U was refused as: $(cat "$work/err")"
"$zelvo" --game 2>/dev/null
[ $? -eq 2 ] || fail "--game with no code did not end with 2"

echo "game code test passed"
