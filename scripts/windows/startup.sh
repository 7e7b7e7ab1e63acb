#!/usr/bin/env bash
# Start-up of zelvo.exe under Wine beside the Linux program, alternately, on a
# private virtual display: the time from the start to the game's window being
# shown, the median of each and their ratio. Each run starts with no settings
# (a fresh home; an emptied registry key). Wine's server is kept running, as
# on a desktop where Wine is in use; the Wine prefix is made first if missing.
# No figure is a pass mark: the machines are shared and noisy.
#   scripts/windows/startup.sh <linux zelvo> <zelvo.exe> [runs]
set -uo pipefail
linux=$1
windows=$2
runs=${3:-7}
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${ZELVO_STARTUP_INNER:-}" ]; then
  export WINEPREFIX=${WINEPREFIX:-$(dirname "$(dirname "$windows")")/wine-bench}
  export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  [ -d "$WINEPREFIX" ] || wine wineboot -i >/dev/null 2>&1
  ZELVO_STARTUP_INNER=1 exec bash "$here/../../tests/e2e/virtual_display.sh" 1024x768x24 \
    bash "$0" "$@"
fi

work=$(mktemp -d)
wineserver -p # stays for the runs
trap 'wineserver -k 2>/dev/null; rm -rf "$work"' EXIT
key='HKCU\Software\Vantrope\Zelvo'

# Milliseconds from the start of "$@" to a visible window titled zelvo v1.0.
measure() {
  local start now pid wid=""
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1 &
  pid=$!
  for _ in $(seq 1 3000); do
    wid=$(xdotool search --onlyvisible --name '^zelvo v1\.0$' 2>/dev/null | head -n 1)
    [ -n "$wid" ] && break
    sleep 0.02
  done
  now=$(date +%s%N)
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  [ -n "$wid" ] || { echo "startup: no window from $*" >&2; exit 1; }
  echo $(((now - start) / 1000000))
}

for i in $(seq 1 "$runs"); do
  home=$work/home.$i
  mkdir -p "$home"
  HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
    measure "$linux" >>"$work/linux"
  wine reg delete "$key" /f >/dev/null 2>&1
  measure wine "$windows" >>"$work/windows"
done

median() { sort -n "$1" | awk '{v[NR]=$1} END {print (NR%2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2)}'; }
l=$(median "$work/linux")
w=$(median "$work/windows")
echo "Start → window shown, medians of $runs runs each, alternating:"
echo "| Linux zelvo | zelvo.exe under Wine | ratio |"
echo "|-------------|----------------------|-------|"
awk -v l="$l" -v w="$w" 'BEGIN {printf "| %8d ms | %17d ms | %4.1f× |\n", l, w, (l > 0 ? w / l : 0)}'
