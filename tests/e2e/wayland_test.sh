#!/usr/bin/env bash
# The game on Wayland: Weston's headless compositor (the pixman renderer; its
# screenshooter needs --debug) and the game started as on a Wayland session,
# with no X display and no platform named. It comes up as a native Wayland
# client, draws its intro, and on Ctrl+C (SIGINT) leaves with exit code 0 and
# nothing from the sanitizers. Skipped, with a note, only when Weston, its
# screenshooter or Qt's Wayland plug-in is not installed.
set -uo pipefail
zelvo=$1
here=$(dirname "$0")

plugin=$(find /usr/lib -name libqwayland-generic.so -path '*qt6*' 2>/dev/null | head -n 1)
if ! command -v weston >/dev/null || ! command -v weston-screenshooter >/dev/null ||
  [ -z "$plugin" ]; then
  echo "SKIP: needs weston and qt6-wayland (scripts/install-deps)"
  exit 77
fi

work=$(mktemp -d)
pid=""
weston_pid=""
# ZELVO_E2E_KEEP=folder keeps the screenshots there for looking at.
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null; [ -n "${ZELVO_E2E_KEEP:-}" ] && cp "$work"/*.png "$ZELVO_E2E_KEEP"/; rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  tail -n 20 "$work/zelvo.err" "$work/weston.log" >&2 2>/dev/null
  exit 1
}
export XDG_RUNTIME_DIR=$work/runtime HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir -p "$XDG_CONFIG_HOME/Vantrope"
printf '%s\n' '[General]' 'Animation=0' >"$XDG_CONFIG_HOME/Vantrope/Zelvo.conf"

socket=zelvo-$$
weston --backend=headless-backend.so --use-pixman --socket="$socket" --width=1024 --height=768 \
  --idle-time=0 --debug >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 1 150); do
  [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
  sleep 0.2
done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || fail "Weston did not start"

# The whole output, as $work/$1.png.
shoot() {
  rm -f "$work"/wayland-screenshot-*.png
  (cd "$work" && WAYLAND_DISPLAY=$socket weston-screenshooter) >/dev/null 2>&1 || return 1
  mv "$work"/wayland-screenshot-*.png "$work/$1.png" 2>/dev/null
}
mean_of() { convert "$work/$1.png" -colorspace Gray -format '%[fx:int(1000*mean)]' info:; }

# The desktop once its shell has drawn it and faded it in: two shots alike.
still=""
for _ in $(seq 1 100); do
  if shoot desktop && [ -f "$work/before.png" ]; then
    differing=$(compare -metric AE "$work/before.png" "$work/desktop.png" null: 2>&1)
    [ "$differing" = 0 ] && [ "$(mean_of desktop)" -gt 50 ] && still=1 && break
  fi
  [ -f "$work/desktop.png" ] && mv "$work/desktop.png" "$work/before.png"
  sleep 0.3
done
[ -n "$still" ] || fail "the desktop never settled"
rm -f "$work/before.png"

env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY="$socket" XDG_SESSION_TYPE=wayland \
  "$zelvo" >"$work/zelvo.out" 2>"$work/zelvo.err" &
pid=$!

# The intro: a window's worth of the screen changes, and what changed is not black.
drawn=""
for _ in $(seq 1 150); do
  kill -0 "$pid" 2>/dev/null || fail "the program ended early"
  if shoot intro; then
    convert "$work/desktop.png" "$work/intro.png" -compose difference -composite \
      -colorspace Gray -threshold 0 "$work/changed.png" || fail "no difference picture"
    changed=$(convert "$work/changed.png" -format '%[fx:int(mean*w*h)]' info:)
    if [ "$changed" -gt 200000 ]; then
      lit=$(convert "$work/intro.png" -colorspace Gray "$work/changed.png" -compose multiply \
        -composite -format '%[fx:int(mean*w*h)]' info:)
      [ $((1000 * lit / changed)) -gt 100 ] && drawn=1 && break
    fi
  fi
  sleep 0.2
done
[ -n "$drawn" ] || fail "the intro was never drawn on Wayland"
grep -q 'xcb' "$work/zelvo.err" && fail "the program tried X11"

kill -INT "$pid"
for _ in $(seq 1 150); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.2
done
kill -0 "$pid" 2>/dev/null && fail "the program did not end on Ctrl+C"
wait "$pid"
status=$?
pid=""
[ "$status" -eq 0 ] || fail "exit code $status"
grep -q 'Sanitizer' "$work/zelvo.err" && fail "the sanitizers reported"
echo "PASS"
