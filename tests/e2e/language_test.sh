#!/usr/bin/env bash
# The game started in another language, as a screen reader hears it: once in
# the test language (every name bracketed: the language is chosen at start and
# reaches every button), once with LANGUAGE=de (the names as zelvo_de.ts has
# them), and once with the choice stored in the settings, which outranks the
# system's. Skipped, with a note, only when the AT-SPI tools are not installed.
set -uo pipefail
zelvo=$1
here=$(dirname "$0")
ts_dir=$here/../../translations

source "$here/lib.sh"
find_reader_bus
on_virtual_display 200 1024x768x24 "$@"
on_private_bus "$@"

begin_session
"$launcher" --launch-immediately >/dev/null 2>&1 &
bus=$!
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; kill "$bus" 2>/dev/null; rm -rf "$work"' EXIT
export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset LC_ALL LC_MESSAGES LANGUAGE
export LANG=C.UTF-8

# run_in EXPECTED-LANGUAGE ENV... : starts the game so and reads its menu.
run_in() {
  local expected=$1
  shift
  start_program env "$@" "$zelvo"
  /usr/bin/python3 "$here/language_test.py" "$pid" "$expected" "$ts_dir" ||
    fail "the menu in '$expected' (above)"
  end_program
}

write_settings AlwaysShowHelp=0 Animation=0
run_in pseudo ZELVO_LANGUAGE=pseudo
run_in de LANGUAGE=de
write_settings AlwaysShowHelp=0 Animation=0 Language=fr
run_in fr LANGUAGE=de
echo "PASS"
