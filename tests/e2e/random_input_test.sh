#!/usr/bin/env bash
# Random clicks, drags, keys and window closes at the real program for a
# bounded time, from a fixed seed; when the program ends by itself it is
# started again. Fails on a non-zero exit, a sanitizer report, a hang (no game
# window for 30 s, or no exit 30 s after the last close) or a settings file
# that is no longer whole.
#   ZELVO_RANDOM_SECONDS  how long to play (default 60)
set -uo pipefail
zelvo=$1
close_window=$2
seconds=${ZELVO_RANDOM_SECONDS:-60}

source "$(dirname "$0")/lib.sh"
on_virtual_display $((seconds + 330)) 1024x768x24 "$@"

work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; rm -rf "$work"' EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
export BROWSER=true # the update button must not start a browser
conf=$XDG_CONFIG_HOME/Vantrope/Zelvo.conf
mkdir -p "$(dirname "$conf")"
# Quick moves and small scrambles, so that levels get solved now and then.
# Every value is there from the start, so a file that lacks one was cut short.
printf '%s\n' '[General]' AlwaysShowHelp=1 MuteSoundEffects=0 SavedGame= Level=0 Played=0 Moves=0 \
  Animation=0 SmallScrambleCount=1 MediumScrambleCount=1 LargeScrambleCount=1 \
  ExtraLargeScrambleCount=1 >"$conf"


fail() {
  echo "FAIL: $*" >&2
  [ -f "$work/log" ] && tail -n 40 "$work/log" >&2
  exit 1
}
RANDOM=17

# Every save writes the whole set of values.
check_settings() {
  [ -f "$conf" ] || fail "the settings file is gone"
  head -n 1 "$conf" | grep -qx '\[General\]' || fail "the settings file lost its head"
  for name in SmallScrambleCount MediumScrambleCount LargeScrambleCount ExtraLargeScrambleCount \
      AlwaysShowHelp MuteSoundEffects SavedGame Level Played Moves Animation; do
    grep -q "^$name=" "$conf" || fail "the settings file lost $name"
  done
}

check_ended() {
  local rc=$1
  grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$work/log" && fail "sanitizer report"
  [ "$rc" -eq 0 ] || fail "exit code $rc"
  check_settings
}

start() {
  "$zelvo" >>"$work/log" 2>&1 &
  pid=$!
  wid=$(find_game_window "$pid") || { wait "$pid"; fail "no window (exit $?)"; }
  starts=$((starts + 1))
}

keys=(Return Escape space Tab y n ctrl+z ctrl+y ctrl+shift+z ctrl+plus ctrl+minus Left Right Up Down)
act() {
  local x=$((RANDOM % 537)) y=$((RANDOM % 474))
  case $((RANDOM % 20)) in
    0 | 1 | 2 | 3 | 4 | 5 | 6 | 7)
      xdotool mousemove --window "$wid" "$x" "$y" click 1 ;;
    8 | 9 | 10 | 11 | 12)
      xdotool mousemove --window "$wid" "$x" "$y" mousedown 1 \
          mousemove --window "$wid" $((RANDOM % 537)) $((RANDOM % 474)) \
          mousemove --window "$wid" $((RANDOM % 537)) $((RANDOM % 474)) mouseup 1 ;;
    13 | 14 | 15 | 16)
      xdotool key "${keys[RANDOM % ${#keys[@]}]}" ;;
    17)
      xdotool mousemove --window "$wid" "$x" "$y" click 3 ;;
    18)
      sleep 0.$((RANDOM % 5)) ;;
    *)
      "$close_window" "$wid" ;;
  esac
} >/dev/null 2>&1

# The program gone: check how it ended and start it again. Alive with no game
# window for 30 s: a hang.
follow() {
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"
    check_ended $?
    start
    return
  fi
  local found
  found=$(xdotool search --onlyvisible --name '^zelvo v1\.0$' 2>/dev/null | head -n 1)
  if [ -n "$found" ]; then
    wid=$found
    lost=0
  elif [ "$lost" -eq 0 ]; then
    lost=$SECONDS
  elif [ $((SECONDS - lost)) -gt 30 ]; then
    fail "hang: no game window for 30 s"
  fi
}

starts=0 actions=0 lost=0
start
end=$((SECONDS + seconds))
while [ "$SECONDS" -lt "$end" ]; do
  act
  actions=$((actions + 1))
  follow
done

# Close down the way a player would: dialogs away, close, yes to every
# question. Bounded by time, not by tries: a loaded machine answers slowly.
close_by=$((SECONDS + 120))
while kill -0 "$pid" 2>/dev/null && [ "$SECONDS" -lt "$close_by" ]; do
  found=$(xdotool search --onlyvisible --name '^zelvo v1\.0$' 2>/dev/null | head -n 1)
  [ -n "$found" ] && wid=$found
  xdotool key Escape >/dev/null 2>&1
  "$close_window" "$wid" >/dev/null 2>&1
  sleep 0.3
  xdotool key Return >/dev/null 2>&1
  sleep 0.7
done
wait_for_exit "$pid"
rc=$?
[ "$rc" -ne 124 ] || fail "hang: the program did not end after its window was closed"
pid_done=$pid
pid=""
check_ended "$rc"
echo "random input test passed: $actions actions, $starts starts of the program (pid $pid_done last)"
