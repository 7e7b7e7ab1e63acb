# Shared by the real-program tests: finding the game's window and waiting for
# the program to end, each bounded.

# Prints the id of the game's visible window once it appears. Fails when the
# program ends first or no window comes within a minute.
find_game_window() {
  local pid=$1 wid
  for _ in $(seq 1 300); do
    wid=$(xdotool search --onlyvisible --name '^zelvo v1\.0$' 2>/dev/null | head -n 1)
    [ -n "$wid" ] && echo "$wid" && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.2
  done
  return 1
}

# Waits up to 30 s for the program to end and returns its exit code; 124 when
# it is still running.
wait_for_exit() {
  local pid=$1
  for _ in $(seq 1 150); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
  done
  kill -0 "$pid" 2>/dev/null && return 124
  wait "$pid"
}
