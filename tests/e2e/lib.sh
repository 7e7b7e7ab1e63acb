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

# Runs the calling script again, bounded by $1 seconds, on a virtual display
# of screen size $2; the rest are the script's arguments. Returns only inside.
on_virtual_display() {
  local limit=$1 screen=$2
  shift 2
  [ -n "${ZELVO_E2E_INNER:-}" ] && return 0
  ZELVO_E2E_INNER=1 exec timeout "$limit" bash "$(dirname "${BASH_SOURCE[1]}")/virtual_display.sh" \
    "$screen" bash "${BASH_SOURCE[1]}" "$@"
}

# --- One run of the program in a fresh home, looked at through shots of its
# client area. Scripts call begin_session, then start_program; the helpers
# below use $work, $pid, $wid, $wx and $wy.

begin_session() {
  work=$(mktemp -d)
  pid=""
  # ZELVO_E2E_KEEP=folder keeps the screenshots there for looking at.
  trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; [ -n "${ZELVO_E2E_KEEP:-}" ] && cp "$work"/*.png "$ZELVO_E2E_KEEP"/; rm -rf "$work"' EXIT
  export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
  mkdir -p "$XDG_CONFIG_HOME/Vantrope"
}

# The settings file the program starts with, one "Name=value" an argument.
write_settings() {
  printf '%s\n' '[General]' "$@" >"$XDG_CONFIG_HOME/Vantrope/Zelvo.conf"
}

fail() { echo "FAIL: $*" >&2; exit 1; }
alive() { kill -0 "$pid" 2>/dev/null || fail "the program ended early"; }

start_program() {
  "$1" &
  pid=$!
  wid=$(find_game_window "$pid") || fail "no window"
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  wx=$X wy=$Y
}

# Client pixels are relative to the window; the screen is grabbed whole.
shot() { import -silent -window root -crop "537x474+${wx}+${wy}" +repage "$work/$1.png"; }
differing() { compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 | cut -d' ' -f1; }
click() { xdotool mousemove --window "$wid" "$1" "$2" click 1; }

# Waits until two shots in a row agree but for the ticking clock (a few hundred
# pixels at most); leaves the picture in $1.
settle() {
  shot "$1"
  for _ in $(seq 1 150); do
    sleep 0.3
    alive
    shot settle
    [ "$(differing "$1" settle)" -le 300 ] && return 0
    mv "$work/settle.png" "$work/$1.png"
  done
  fail "the screen never settled ($1)"
}

# The board and the move counter of a shot, as $1-board and $1-moves.
play_area() {
  convert "$work/$1.png" -crop 336x336+27+78 +repage "$work/$1-board.png"
  convert "$work/$1.png" -crop 38x15+440+100 +repage "$work/$1-moves.png"
}
same_play_area() {
  play_area "$1"
  play_area "$2"
  [ "$(differing "$1-board" "$2-board")" -eq 0 ] && [ "$(differing "$1-moves" "$2-moves")" -eq 0 ]
}

# With the help screen off: past the intro by a click, PLAY GAME, and a click
# on the start picture of Easy Tri Tiles; the started board is in "before".
start_first_level() {
  sleep 1
  click 268 60
  sleep 1
  click 105 262
  sleep 1
  settle scrambled
  click 195 246
  settle before
}

end_program() {
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  pid=""
}
