#!/usr/bin/env bash
# Builds the Debian package from this build's install tree, checks its
# contents and control fields, and runs lintian on it: no errors allowed.
# Warnings are printed; the accepted ones are listed in lintian_accepted.
set -uo pipefail
build=$1
here=$(dirname "$0")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
  { cat "$out/cpack.log"; fail "cpack failed"; }
deb=$(ls "$out"/*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "cpack made no .deb"

moduledir=$(sed -n 's/^ZELVO_INSTALL_MODULEDIR:[A-Z]*=//p' "$build/CMakeCache.txt")
diff <(sed -e "s|@MODULEDIR@|$moduledir|" -e 's|^|./usr/|' "$here/expected_files" | sort) \
     <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort) ||
  fail "the package's files differ from the expected list (< expected, > packaged)"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section is not games"
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || fail "no Qt dependency found by shlibdeps"
# The game sets its text in DejaVu Sans at run time; shlibdeps cannot see a font.
dpkg-deb -f "$deb" Depends | grep -qw 'fonts-dejavu-core' || fail "no dependency on the game's font"
dpkg-deb -f "$deb" Description | sed -n 2p | grep -q . || fail "no long description"
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/games/zelvo >"$out/zelvo"
file -b "$out/zelvo" | grep -q ', stripped' || fail "the program is not stripped"

# Lintian: errors fail; the warnings we accept are suppressed by name.
lintian --tag-display-limit 0 --suppress-tags-from-file "$here/lintian_accepted" "$deb" \
  >"$out/lintian.log" 2>&1
rc=$?
cat "$out/lintian.log"
grep -q '^E: ' "$out/lintian.log" && fail "lintian reports errors"
[ "$rc" -eq 0 ] || fail "lintian ended with $rc"
echo "package test passed"
