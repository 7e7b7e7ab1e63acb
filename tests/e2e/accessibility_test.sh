#!/usr/bin/env bash
# The game under a screen reader's bus: a private D-Bus session with the
# AT-SPI registry, the game with Qt's accessibility on, and its accessible
# tree read with pyatspi (accessibility_test.py). Skipped, with a note, only
# when the AT-SPI tools are not installed.
set -uo pipefail
zelvo=$1
here=$(dirname "$0")

source "$here/lib.sh"
find_reader_bus
on_virtual_display 200 1024x768x24 "$@"
speak_english
on_private_bus "$@"

begin_session
write_settings AlwaysShowHelp=0 Animation=0
"$launcher" --launch-immediately >/dev/null 2>&1 &
bus=$!
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; kill "$bus" 2>/dev/null; rm -rf "$work"' EXIT
export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_program "$zelvo"
/usr/bin/python3 "$here/accessibility_test.py" "$pid" "$wid" || fail "the accessible tree (above)"
end_program
echo "PASS"
