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

# For a test that reads the program's English words (its questions, messages
# and reader names): the program speaks English whatever the system's language.
speak_english() {
  export LANG=C.UTF-8 LANGUAGE=
  unset LC_ALL LC_MESSAGES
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

# The screen reader's tools: sets $launcher to the AT-SPI bus launcher, or
# skips the test, with a note, where they are not installed.
find_reader_bus() {
  launcher=""
  local candidate
  for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$candidate" ] && launcher=$candidate && break
  done
  if [ -z "$launcher" ] || ! command -v dbus-run-session >/dev/null ||
    ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
    echo "SKIP: needs at-spi2-core, dbus and python3-pyatspi (scripts/install-deps)"
    exit 77
  fi
}

# Runs the calling script again inside a private D-Bus session, where the
# reader's bus is launched; returns only inside.
on_private_bus() {
  if [ -z "${ZELVO_A11Y_BUS:-}" ]; then
    ZELVO_A11Y_BUS=1 exec dbus-run-session -- bash "$0" "$@"
  fi
}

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
  "$@" &
  pid=$!
  wid=$(find_game_window "$pid") || fail "no window"
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  wx=$X wy=$Y
}

# Client pixels are relative to the window; the screen is grabbed whole.
shot() { import -silent -window root -crop "537x474+${wx}+${wy}" +repage "$work/$1.png" || fail "no shot $1"; }
click() { xdotool mousemove --window "$wid" "$1" "$2" click 1; }

# Pixels that differ between the pictures $1 and $2 of $work (by more than the
# fuzz $3, none by default), as a whole number in $pixels. A compare that cannot
# read a picture, or says no number, fails the test: it must never pass as "no
# change" or "changed".
count_differing() {
  local out
  out=$(compare -metric AE ${3:+-fuzz "$3"} "$work/$1.png" "$work/$2.png" null: 2>&1)
  [ $? -le 1 ] || fail "compare $1 $2: $out"
  pixels=$(awk 'NR == 1 && $1 ~ /^[0-9]+(\.[0-9]+)?(e\+?[0-9]+)?$/ {printf "%d", $1 + 0}' <<<"$out")
  [ -n "$pixels" ] || fail "compare $1 $2 gave no count: $out"
}

# The board and the move counter of a shot, as $1-board and $1-moves.
play_area() {
  convert "$work/$1.png" -crop 336x336+27+78 +repage "$work/$1-board.png" || fail "no board in $1"
  convert "$work/$1.png" -crop 38x15+440+100 +repage "$work/$1-moves.png" || fail "no counter in $1"
}
same_play_area() {
  play_area "$1"
  play_area "$2"
  count_differing "$1-board" "$2-board"
  [ "$pixels" -eq 0 ] || return 1
  count_differing "$1-moves" "$2-moves"
  [ "$pixels" -eq 0 ]
}

# Waits until two shots in a row agree but for the ticking clock (a few hundred
# pixels at most); leaves the picture in $1.
settle() {
  shot "$1"
  for _ in $(seq 1 150); do
    sleep 0.3
    alive
    shot settle
    count_differing "$1" settle
    [ "$pixels" -le 300 ] && return 0
    mv "$work/settle.png" "$work/$1.png"
  done
  fail "the screen never settled ($1)"
}

# Shots until the window (or with $5 = board, the board alone) differs from the
# shot $1 in more than $3 pixels, then until it settles; the picture stays in $2.
# Fails with $4 when no such change comes within about 20 s. A change is waited
# for, not slept for: under load the program may take its time.
wait_for_change() {
  local from=$1 name=$2 least=$3 what=$4 area=${5:-window}
  local a=$from b=$name
  [ "$area" = board ] && a=$from-board b=$name-board && play_area "$from"
  for _ in $(seq 1 100); do
    alive
    shot "$name"
    [ "$area" = board ] && play_area "$name"
    count_differing "$a" "$b"
    if [ "$pixels" -gt "$least" ]; then
      settle "$name"
      [ "$area" = board ] && play_area "$name"
      return 0
    fi
    sleep 0.2
  done
  fail "$what (only $pixels pixels changed)"
}

# Red, green and blue (0..255) of one client pixel of a shot.
colour_at() {
  convert "$work/$1.png" -format "%[fx:int(255*p{$2,$3}.r)] %[fx:int(255*p{$2,$3}.g)] %[fx:int(255*p{$2,$3}.b)]" info:
}

# PLAY GAME's green hexagon shows only on the menu; looked at above its words,
# which cover the middle in some languages.
menu_showing() {
  local r g b
  shot menu
  read -r r g b <<<"$(colour_at menu 105 210)"
  [ -n "$b" ] || fail "no colour read from the menu shot"
  [ "$g" -gt $((r + 30)) ] && [ "$g" -gt $((b + 30)) ]
}

# Waits for the intro's picture (it fades in from black when animated).
wait_for_intro() {
  local mean
  for _ in $(seq 1 100); do
    shot intro
    mean=$(convert "$work/intro.png" -format '%[fx:int(1000*mean)]' info:) || fail "no mean of the intro"
    [ "$mean" -gt 5 ] && return 0
    alive
    sleep 0.1
  done
  fail "the intro never showed"
}

wait_for_menu() {
  for _ in $(seq 1 100); do
    menu_showing && return 0
    alive
    sleep 0.2
  done
  fail "no menu"
}

wait_until_menu_gone() {
  for _ in $(seq 1 100); do
    menu_showing || return 0
    alive
    sleep 0.2
  done
  fail "the menu stayed"
}

# Waits for a dialog, a visible window of the program besides the game's, and
# gives it the keyboard; fails with $1 when none comes.
wait_for_dialog() {
  local dialog
  for _ in $(seq 1 100); do
    alive
    dialog=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -vx "$wid" | head -n 1)
    if [ -n "$dialog" ]; then
      xdotool windowfocus --sync "$dialog"
      return 0
    fi
    sleep 0.2
  done
  fail "$1"
}

# With the help screen off: past the intro by a click, PLAY GAME, and a click
# on the start picture of Easy Tri Tiles; the started board is in "before".
start_first_level() {
  wait_for_intro
  click 268 60
  wait_for_menu
  click 105 262
  wait_until_menu_gone
  settle scrambled
  click 195 246
  wait_for_change scrambled before 1000 "a click did not start the level" board
}

end_program() {
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  pid=""
}

# --- The kept game, read from the settings file in $conf.

kept_group() {
  awk '/^\[/ {inside = ($0 == "[KeptGame]")} inside' "$conf"
}
# A value of the kept group, whole even when it holds "=".
kept_value() {
  kept_group | awk -F= -v name="$1" '$1 == name {print substr($0, length(name) + 2)}'
}

# A drag from ($1, $2) to ($3, $4) through the middle, slow enough to be seen as one.
drag() {
  xdotool mousemove --window "$wid" "$1" "$2" mousedown 1
  sleep 0.3
  xdotool mousemove --window "$wid" $(((${1} + ${3}) / 2)) $(((${2} + ${4}) / 2))
  sleep 0.3
  xdotool mousemove --window "$wid" "$3" "$4"
  sleep 0.3
  xdotool mouseup 1
}

# The program's visible windows besides the game's: its dialogs and boxes.
other_windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -vx "$wid"; }

# Starts the program and waits for the question after the intro, in $dialog.
wait_for_kept_question() {
  local name
  dialog=""
  start_program "$zelvo"
  wait_for_intro
  click 268 60
  for _ in $(seq 1 100); do
    alive
    dialog=$(other_windows | head -n 1)
    [ -n "$dialog" ] && break
    sleep 0.2
  done
  [ -n "$dialog" ] || fail "no question after the intro"
  name=$(xdotool getwindowname "$dialog")
  [ "$name" = "Continue game?" ] || fail "the question was \"$name\""
}
