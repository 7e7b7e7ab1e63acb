#!/usr/bin/env bash
# Installs the build into a scratch DESTDIR and checks that exactly the
# expected files arrive, that each is what its name says, and that the
# program keeps no path into the build tree.
set -uo pipefail
build=$1
here=$(dirname "$0")
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR=$stage cmake --install "$build" --prefix /opt/zelvo-test >"$stage.log" 2>&1 ||
  { cat "$stage.log"; rm -f "$stage.log"; fail "cmake --install failed"; }
rm -f "$stage.log"
root=$stage/opt/zelvo-test
[ -d "$root" ] || fail "nothing was installed under the prefix"

# The module's folder is the build's choice: it names the architecture.
moduledir=$(sed -n 's/^ZELVO_INSTALL_MODULEDIR:[A-Z]*=//p' "$build/CMakeCache.txt")
[ -n "$moduledir" ] || fail "the build names no module folder"
diff <(sed "s|@MODULEDIR@|$moduledir|" "$here/expected_files" | sort) <(cd "$root" && find . -type f -printf '%P\n' | sort) ||
  fail "the installed files differ from the expected list (< expected, > installed)"

for size in 16 24 32 48 64 128 256; do
  icon=$root/share/icons/hicolor/${size}x${size}/apps/com.vantrope.zelvo.png
  file -b "$icon" | grep -q "^PNG image data, $size x $size, 8-bit/color RGBA" ||
    fail "icon $size is not a ${size}x${size} PNG with alpha: $(file -b "$icon")"
done
gzip -t "$root/share/man/man6/zelvo.6.gz" || fail "the manual page is not gzip"
zcat "$root/share/man/man6/zelvo.6.gz" | grep -q '^\.TH ZELVO 6 ' || fail "no section 6 manual page"
grep -q '^Icon=com.vantrope.zelvo$' "$root/share/applications/com.vantrope.zelvo.desktop" ||
  fail "the desktop entry names another icon"

# Nothing at run time from the build tree: no run path into it, and the
# installed program answers on its own.
if readelf -d "$root/games/zelvo" | grep -E 'R(UN)?PATH' | grep -qF "$build"; then
  fail "the installed program looks for libraries in the build tree"
fi
[ "$("$root/games/zelvo" --version)" = "zelvo 1.0" ] || fail "the installed program does not run"

# Sound comes from the private module, loaded when first needed: the program
# itself does not link Qt Multimedia, the module does and offers its entry.
module=$root/$moduledir/zelvo_sound.so
# (grep reads to the end: with -q it may leave the writer a broken pipe, which
# pipefail takes for a failed search.)
readelf -d "$root/games/zelvo" | grep 'libQt6Multimedia' >/dev/null && fail "the program links Qt Multimedia"
readelf -d "$module" | grep 'NEEDED.*libQt6Multimedia' >/dev/null || fail "the sound module lacks Qt Multimedia"
nm -D --defined-only "$module" | grep -w zelvo_sound_make_player >/dev/null ||
  fail "the sound module has no entry point"
echo "install test passed"
