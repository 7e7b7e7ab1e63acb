#!/usr/bin/env bash
# The kept game at the edges of play, with real signals and a real window:
# a SIGKILL while a continued game fades in leaves its record as it was; a
# coded game killed before its scramble is done comes back on the code's
# board; closing the window notes the level as left in the history.
set -uo pipefail
zelvo=$1
close_window=$2

source "$(dirname "$0")/lib.sh"
on_virtual_display 280 1024x768x24 "$@"
speak_english

begin_session
# Animation is set per part: on where a fade-in must last a while.
write_settings AlwaysShowHelp=0 Animation=1
conf=$XDG_CONFIG_HOME/Vantrope/Zelvo.conf
history=$HOME/.local/share/Vantrope/Zelvo/history.txt
code=1EMS-1TVS-MAZ4 # Extra Large squares on Ruins

# Waits until the kept value $1 reads $2 (a whole-line extended pattern).
wait_for_kept() {
  for _ in $(seq 1 150); do
    kept_value "$1" | grep -qxE -- "$2" && return 0
    alive
    sleep 0.1
  done
  fail "the kept $1 never read $2 (it reads \"$(kept_value "$1")\")"
}
forget_kept_game() {
  awk '/^\[/ {inside = ($0 == "[KeptGame]")} !inside' "$conf" >"$conf.new" && mv "$conf.new" "$conf"
}
kill_now() {
  kill -9 "$pid"
  wait "$pid" 2>/dev/null
  pid=""
}
# Past the intro, Yes (Return) to the question after it; the game screen shows.
continue_kept_game() {
  wait_for_kept_question
  xdotool windowfocus --sync "$dialog"
  xdotool key Return
  wait_until_menu_gone
}

# Once the level is set up its scrambled board is kept: then the start picture
# shows and a click starts the level.
click_start() {
  wait_for_kept Layout '.+'
  shot "$1-waiting"
  click 195 246
  wait_for_change "$1-waiting" "$1" 1000 "a click did not start the level ($1)" board
}

# --- A continued game killed while it fades in.
sed -i 's/^Animation=.*/Animation=0/' "$conf"
start_program "$zelvo"
wait_for_intro
click 268 60
wait_for_menu
click 105 262
click_start first
drag 69 400 321 400
wait_for_kept Moves 1
kill_now
before=$(kept_group)

sed -i 's/^Animation=.*/Animation=1/' "$conf" # a fade-in of seconds
continue_kept_game
sleep 0.5 # well inside the fade-in; at any moment the record must be the same
kill_now
after=$(kept_group)
[ "$after" = "$before" ] || fail "the kill during the fade-in changed the kept game:
$before
---
$after"

# --- A coded game killed before its scramble is done comes back on its board.
# Each coded start begins with no kept game: one would be asked about first.
forget_kept_game
start_program "$zelvo" --game "$code"
wait_for_kept Code "$code"
wait_for_kept Layout '.+'
board=$(kept_value Layout)
end_program

forget_kept_game
start_program "$zelvo" --game "$code"
wait_for_kept Code "$code" # this run's record
wait_for_kept Layout ''    # kept afresh, fading in
kill_now

continue_kept_game
click_start continued
[ "$(kept_value Layout)" = "$board" ] || fail "the coded game came back on another board"
[ "$(kept_value Code)" = "$code" ] || fail "the continued game keeps no code"

# --- The window closed, and Yes to the question: the level is noted as left.
"$close_window" "$wid" || fail "could not ask the window to close"
wait_for_dialog "no quit question"
xdotool key Return
wait_for_exit "$pid" || fail "the program did not end after Yes"
pid=""
tail -n 1 "$history" | grep -q ' left$' || fail "no left line: $(tail -n 2 "$history" 2>&1)"
grep -q '^\[KeptGame\]' "$conf" && fail "the chosen leave did not forget the kept game"

echo "kept paths test passed"
