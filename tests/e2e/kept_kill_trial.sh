#!/usr/bin/env bash
# Kills the real program with SIGKILL at random moments of play (mid-move,
# mid-scramble, mid-save, on the completion picture, in a dialog; now and then
# SIGTERM, SIGINT or SIGHUP instead) and checks what the next start finds:
# a real, unsolved position of a level or a level afresh, or nothing; the
# question after the intro exactly when there is one; and a settings file
# that is whole, with the player's values as they were. Of every four trials
# three are steered to a known end, killed once the file shows it: a move
# kept, the next level after a solve, and nothing after No to the question;
# the fourth is killed at a random moment.
#   ZELVO_KILL_TRIALS  how many kills (default 10; at least 3 to see each end)
set -uo pipefail
zelvo=$1
check=$2
trials=${ZELVO_KILL_TRIALS:-10}

source "$(dirname "$0")/lib.sh"
on_virtual_display $((trials * 25 + 120)) 1024x768x24 "$@"
speak_english

begin_session
export BROWSER=true
conf=$XDG_CONFIG_HOME/Vantrope/Zelvo.conf
# Small scrambles, so that levels get solved now and then; a saved game and a
# record that nothing here may change.
write_settings AlwaysShowHelp=0 MuteSoundEffects=1 SavedGame=\"5\;4\;3\" Level=7 Played=11 Moves=3 \
  Animation=0 SmallScrambleCount=1 MediumScrambleCount=1 LargeScrambleCount=1 \
  ExtraLargeScrambleCount=1
printf '%s\n' '[Records]' 'Level05/BestTime=99' >>"$conf"
RANDOM=${ZELVO_KILL_SEED:-22}

# The first lines of the [General] group and the record, as any save writes them.
player_values_whole() {
  grep -qxE 'SavedGame="?5;4;3"?' "$conf" || return 1
  for value in Level=7 Played=11 Moves=3 'Level05\\BestTime=99'; do
    grep -qx "$value" "$conf" || return 1
  done
}

# The program's other window, if one shows within $1 tenths of a second.
dialog_within() {
  local dialog
  for _ in $(seq 1 "$1"); do
    dialog=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -vx "$wid" | head -n 1)
    [ -n "$dialog" ] && echo "$dialog" && return 0
    sleep 0.1
  done
  return 1
}

# No Escape: it is the leave key, and a leave the player chooses may save the
# game, which rightly rewrites the values checked above. The leave has its own test.
keys=(Return space r h p ctrl+z ctrl+y Left Right Up Down)
# Mostly drags along a row of the board (a move on every shape), clicks that
# start a level or go on from its completion picture, and keys that open the
# restart and hint questions or pause.
act() {
  local y=$((90 + RANDOM % 310))
  case $((RANDOM % 10)) in
    0 | 1)
      xdotool mousemove --window "$wid" $((40 + RANDOM % 310)) "$y" click 1 ;;
    2 | 3 | 4 | 5 | 6)
      xdotool mousemove --window "$wid" $((40 + RANDOM % 100)) "$y" mousedown 1
      sleep 0.1
      xdotool mousemove --window "$wid" $((200 + RANDOM % 60)) "$y"
      sleep 0.1
      xdotool mousemove --window "$wid" $((250 + RANDOM % 100)) "$y"
      sleep 0.1
      xdotool mouseup 1 ;;
    *)
      xdotool key "${keys[RANDOM % ${#keys[@]}]}" ;;
  esac
} >/dev/null 2>&1

# What the next start would find now, as the checker says it.
kept_now() { "$check" "$conf"; }

# Waits up to about 30 s for the checker to say something matching $1,
# doing $2 (when given) every second meanwhile.
wait_until_found() {
  local found
  for step in $(seq 0 150); do
    alive
    found=$(kept_now) || fail "trial $trial: $found"
    [[ "$found" =~ $1 ]] && return 0
    [ -n "${2:-}" ] && ((step % 5 == 4)) && $2
    sleep 0.2
  done
  fail "trial $trial: never kept as /$1/ (last: $found)"
}

# Within the lower half of the board, inside even the triangle of the first
# level, so that on every shape it starts and ends on a tile.
drag_along_row() {
  local y=$((260 + RANDOM % 140))
  local half=$(((y - 78) / 2 - 15))
  xdotool mousemove --window "$wid" $((195 - half)) "$y" mousedown 1
  sleep 0.1
  xdotool mousemove --window "$wid" 195 "$y"
  sleep 0.1
  xdotool mousemove --window "$wid" $((195 + half)) "$y"
  sleep 0.1
  xdotool mouseup 1
} >/dev/null 2>&1

# On the game screen: once the scramble has settled, a click on the start
# picture, which goes as the level starts.
start_level() {
  settle started
  click 195 246
  wait_for_change started playing 1000 "trial $trial: a click did not start the level" board
}

declare -A seen=()
expected=none
for trial in $(seq 1 "$trials"); do
  began=$SECONDS
  case $((trial % 4)) in
    1) steer=position ;; 2) steer=fresh ;; 3) steer=none ;; *) steer=random ;;
  esac
  # Animated now and then, so that moves and scrambles take their time.
  sed -i "s/^Animation=.*/Animation=$((RANDOM % 2))/" "$conf"
  start_program "$zelvo"
  wait_for_intro
  click 268 60
  answer=none
  if [ "$expected" != none ]; then
    dialog=$(dialog_within 200) || fail "trial $trial: no question for the kept game ($expected)"
    name=$(xdotool getwindowname "$dialog")
    [ "$name" = "Continue game?" ] || fail "trial $trial: the question was \"$name\""
    xdotool windowfocus --sync "$dialog" 2>/dev/null
    if [ "$steer" != none ] && ((RANDOM % 4)); then answer=yes; else answer=no; fi
    if [ "$answer" = yes ]; then xdotool key Return; else xdotool key Escape; fi
  fi
  if [ "$answer" = yes ]; then
    wait_until_menu_gone
  else
    wait_for_menu
    [ "$expected" = none ] && dialog_within 10 >/dev/null && fail "trial $trial: a question with nothing kept"
  fi
  case $steer in
    none)
      wait_until_found '^none$' ;;
    position)
      [ "$answer" = yes ] || { click 105 262 && wait_until_menu_gone; } # PLAY GAME
      start_level
      wait_until_found '^position [0-9]+ [1-9]' drag_along_row ;;
    fresh)
      [ "$answer" = yes ] || { click 105 262 && wait_until_menu_gone; }
      start_level
      xdotool windowfocus --sync "$wid"
      xdotool key s
      wait_for_dialog "trial $trial: no question before the solution"
      xdotool key Return # Yes: the solution plays to the completion picture
      wait_until_found '^fresh ' ;;
    random)
      [ "$answer" = yes ] || { click 105 262 && wait_until_menu_gone; }
      # Most trials start the level and play; some are killed in its scramble.
      ((RANDOM % 5)) && settle started && click 195 246
      # Then play for a random while and kill.
      deadline=$((RANDOM % 40))
      for _ in $(seq 0 "$deadline"); do
        alive
        act
        sleep 0.0$((RANDOM % 10))
      done ;;
  esac
  case $((RANDOM % 8)) in
    0) signal=TERM ;; 1) signal=INT ;; 2) signal=HUP ;; *) signal=KILL ;;
  esac
  kill -"$signal" "$pid"
  wait_for_exit "$pid" 2>/dev/null # no word from the shell on the killed job
  status=$?
  [ "$status" -ne 124 ] || fail "trial $trial: SIG$signal did not end the program"
  pid=""
  if [ "$signal" != KILL ]; then
    [ "$status" -eq 0 ] || fail "trial $trial: SIG$signal ended the program with status $status"
  fi
  expected=$(kept_now) || fail "trial $trial (SIG$signal): $expected"
  if [ "$steer" != random ] && [ "${expected%% *}" != "$steer" ]; then
    fail "trial $trial (SIG$signal): steered to $steer, but the next start finds $expected"
  fi
  player_values_whole || { cat "$conf" >&2; fail "trial $trial: the player's values changed"; }
  seen[${expected%% *}]=1
  echo "trial $trial ($steer): SIG$signal, then $expected ($((SECONDS - began)) s)"
done
if ((trials >= 3)); then
  for end in position fresh none; do
    [ -n "${seen[$end]:-}" ] || fail "no trial ended on $end"
  done
fi
echo "kill trial passed ($trials kills)"
