#!/usr/bin/env bash
# The game in play survives an ending the player did not choose: a move is
# made and kept, the program is killed with SIGKILL, started again, and the
# question after the intro answered with Yes: the board and the move counter
# are the same pixels as before. Then SIGTERM once the move is on disk, with
# only the clock changed since: the program ends with status 0 and no dialog,
# having kept the clock as it stood, which no ordinary write would have. Then
# SIGTERM while the question is open: the record stays for the next start.
set -uo pipefail
zelvo=$1

source "$(dirname "$0")/lib.sh"
on_virtual_display 270 1024x768x24 "$@"
speak_english

begin_session
write_settings AlwaysShowHelp=0 Animation=0
conf=$XDG_CONFIG_HOME/Vantrope/Zelvo.conf


# Waits until the kept value $1 reads $2 (a pattern), within about 20 s.
wait_until_kept_as() {
  for _ in $(seq 1 200); do
    [[ "$(kept_value "$1")" == $2 ]] && return 0
    sleep 0.1
  done
  fail "$1 was never kept as $2 ($1=$(kept_value "$1"))"
}
wait_until_kept() { wait_until_kept_as Moves "$1"; }

# Waits for $1 ticks of the clock, seen as changes of the settled screen:
# nothing else changes it now. Two ticks between shots count as one, so the
# clock has gone on by at least $1 seconds.
wait_for_ticks() {
  local seen=0
  shot tick-from
  for _ in $(seq 1 $(($1 * 100))); do
    sleep 0.2
    alive
    shot tick
    count_differing tick-from tick
    if [ "$pixels" -gt 0 ]; then
      seen=$((seen + 1))
      [ "$seen" -ge "$1" ] && return 0
      mv "$work/tick.png" "$work/tick-from.png"
    fi
  done
  fail "the clock ticked only $seen of $1 times"
}

# Sends $1 and waits for the end; the program must end by itself with status 0.
end_by_signal() {
  kill -"$1" "$pid"
  wait_for_exit "$pid"
  status=$?
  [ "$status" -ne 124 ] || fail "SIG$1 did not end the program"
  pid=""
  [ "$status" -eq 0 ] || fail "SIG$1 ended the program with status $status"
}

# Starts the program and waits for the question after the intro, in $dialog.
wait_for_question() {
  wait_for_kept_question
  shot question
}

# Past the intro, the question answered with Return (Yes is its default),
# and a click on the start picture.
continue_kept_game() {
  wait_for_question
  xdotool windowfocus --sync "$dialog"
  xdotool key Return
  wait_until_menu_gone
  settle resumed-start
  click 195 246
  wait_for_change resumed-start "$1" 1000 "a click did not start the kept game" board
}

# --- SIGKILL after a kept move.
start_program "$zelvo"
start_first_level # leaves the started board in "before"
drag 69 400 321 400
wait_for_change before moved 1000 "the drag made no move" board
wait_until_kept 1
settle moved
kill -9 "$pid"
wait "$pid" 2>/dev/null
pid=""

continue_kept_game resumed
same_play_area moved resumed || fail "the board or the counter differ after SIGKILL"

# --- SIGTERM with no ordinary write pending: the move is on disk, and only
# the clock has gone on since. The clock is kept every ten seconds; when such
# a write is near, it is waited for, so that four seconds pass without one.
drag 120 300 300 300
wait_for_change resumed moved2 1000 "the second drag made no move" board
settle moved2
wait_until_kept 2
# Under load the ticks may run on past such a write: then again from it.
quiet=""
for _ in $(seq 1 5); do
  played=$(kept_value Played)
  if ((played % 10 > 5)); then
    wait_until_kept_as Played "$(((played / 10 + 1) * 10))"
    played=$(kept_value Played)
  fi
  wait_for_ticks 4
  [ "$(kept_value Played)" = "$played" ] && quiet=1 && break
done
[ -n "$quiet" ] || fail "the clock was kept by an ordinary write every time"
end_by_signal TERM
[ "$(kept_value Moves)" = 2 ] || fail "SIGTERM did not keep the second move"
kept_played=$(kept_value Played)
((kept_played >= played + 4)) || fail "SIGTERM kept the clock at $kept_played, not at $played + 4 or later"

# --- SIGTERM while the question is open is no answer: the record stays.
before=$(sed -n '/^\[KeptGame\]/,/^\[/p' "$conf")
wait_for_question
end_by_signal TERM
[ "$(sed -n '/^\[KeptGame\]/,/^\[/p' "$conf")" = "$before" ] ||
  fail "SIGTERM during the question changed the kept game"

continue_kept_game resumed2
same_play_area moved2 resumed2 || fail "the board or the counter differ after SIGTERM"

# --- A leave the player chose forgets it: Escape, Yes to quit, No to saving.
xdotool key Escape
wait_for_dialog "no quit question"
xdotool key Return
wait_for_dialog "no save question"
xdotool key Escape
wait_for_menu
for _ in $(seq 1 50); do
  grep -q '^\[KeptGame\]' "$conf" || break
  sleep 0.1
done
grep -q '^\[KeptGame\]' "$conf" && fail "the leave did not forget the kept game"

end_program
echo "kept game test passed"
