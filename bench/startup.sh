#!/usr/bin/env bash
# The start-up benchmark: the game against a bare Qt window (one fixed 537 x 474
# window painting one 640 x 480 image), alternately, on a private virtual
# display, each run in a fresh home. Prints per figure the medians of both and
# their ratio. No figure is a pass mark: the machines are shared and noisy.
# A start varies by several milliseconds from run to run here, about as much
# as the two programs differ, so the medians take 15 runs each by default.
#   bench/startup.sh <build dir> [runs]
set -uo pipefail
build=${1:-build-bench}
runs=${2:-15}
here=$(cd "$(dirname "$0")" && pwd)
[[ "$runs" =~ ^[1-9][0-9]*$ ]] || {
  echo "usage: $0 <build dir> [runs, at least 1]" >&2
  exit 2
}

if [ -z "${ZELVO_STARTUP_INNER:-}" ]; then
  cmake --build "$build" -j 2 --target zelvo zelvo_bare_window zelvo_startup_probe >/dev/null ||
    exit 1
  ZELVO_STARTUP_INNER=1 exec bash "$here/../tests/e2e/virtual_display.sh" 1024x768x24 \
    bash "$0" "$build" "$runs"
fi

probe=$build/bench/zelvo_startup_probe
bare=$build/bench/zelvo_bare_window
zelvo=$build/zelvo
work=$(mktemp -d)
# A desktop session's runtime folder lives in memory; so does this one where it can.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  runtime_root=$(mktemp -d /dev/shm/zelvo-bench-XXXXXX)
else
  runtime_root=$work
fi
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work" "$runtime_root"' EXIT
export QT_QPA_PLATFORM=xcb

# Resident set of a process in KiB: total, anonymous, file-backed.
resident() {
  awk '/^VmRSS:/ {t=$2} /^RssAnon:/ {a=$2} /^RssFile:/ {f=$2} END {print t, a, f}' "/proc/$1/status"
}

# Whether a process that is not our child still runs (a zombie has ended).
running() {
  [ -n "$1" ] && [ -r "/proc/$1/stat" ] && [ "$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null)" != Z ]
}

# Waits up to 5 s for a process that is not our child to end (a zombie counts).
gone() {
  for _ in $(seq 1 100); do
    [ -r "/proc/$1/stat" ] || return 0
    [ "$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null)" = Z ] && return 0
    sleep 0.05
  done
  kill -9 "$1" 2>/dev/null
}

# One run of a program: start, the first window and paint, then a click past
# the intro (the bare window ignores it), and the resident memory once the
# menu is shown. Appends "mapped painted rss anon file" to $2.
measure() {
  local program=$1 out=$2 line wid
  local home=$work/home.$RANDOM
  local runtime
  runtime=$(mktemp -d "$runtime_root/runtime.XXXXXX")
  mkdir -p "$home/.config"
  chmod 700 "$runtime"
  line=$(HOME=$home XDG_CONFIG_HOME=$home/.config XDG_CACHE_HOME=$home/.cache \
    XDG_RUNTIME_DIR=$runtime "$probe" "$work/paint.log" "$program") || {
    echo "startup: $program did not start" >&2
    exit 1
  }
  pid="" window="" mapped_us="" painted_us=""
  eval "$line" # pid window mapped_us painted_us
  sleep 1
  xdotool mousemove --window "$window" 268 60 click 1 2>/dev/null
  sleep 1.5
  # A program that died on the way would leave no memory to read: a run
  # without every figure is a failed run, never a median of nothing.
  running "$pid" || {
    echo "startup: $program ended before its memory was read" >&2
    exit 1
  }
  local figures
  figures="$mapped_us $painted_us $(resident "$pid")"
  [[ "$figures" =~ ^[0-9]+( [0-9]+){4}$ ]] || {
    echo "startup: $program gave incomplete figures: '$figures'" >&2
    exit 1
  }
  echo "$figures" >>"$out"
  kill "$pid" 2>/dev/null
  gone "$pid"
  pid=""
  rm -rf "$home"
}

for i in $(seq 1 "$runs"); do
  measure "$bare" "$work/bare"
  measure "$zelvo" "$work/zelvo"
done

median() { # column of a file
  cut -d' ' -f"$2" "$1" | sort -n | awk '{v[NR]=$1} END {print (NR%2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2)}'
}

row() { # label column scale unit
  local b z
  b=$(median "$work/bare" "$2")
  z=$(median "$work/zelvo" "$2")
  printf '| %s%*s ' "$1" $((38 - ${#1})) ""
  awk -v b="$b" -v z="$z" -v s="$3" -v u="$4" \
    'BEGIN {printf "| %9.1f %-3s | %9.1f %-3s | %5.2f× |\n", b/s, u, z/s, u, (b>0 ? z/b : 0)}'
}

echo "Start-up, medians of $runs runs each, alternating, on a private Xvfb:"
echo
echo "| figure                                 | bare Qt window  | zelvo           | ratio  |"
echo "|----------------------------------------|-----------------|-----------------|--------|"
row "start → window mapped" 1 1000 ms
row "start → first frame painted" 2 1000 ms
row "resident memory with the menu shown" 3 1024 MiB
row "  anonymous" 4 1024 MiB
row "  file-backed" 5 1024 MiB
