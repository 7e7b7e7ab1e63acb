#!/usr/bin/env bash
# The translations of the pictures' words are what lupdate makes of the art
# now: no words added, changed or dropped since, and none left untranslated.
set -uo pipefail
lupdate=$1
source_dir=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

found=0
for ts in "$source_dir"/translations/pictures_*.ts; do
  [ -e "$ts" ] || continue
  found=1
  name=$(basename "$ts")
  cp "$ts" "$out/$name"
  "$lupdate" -silent -locations none -no-obsolete "$source_dir/resources/art" -ts "$out/$name" ||
    fail "lupdate could not read $name"
  diff -u "$ts" "$out/$name" ||
    fail "$name is not what lupdate makes of resources/art (run it and translate the new words)"
  ! grep -q 'type="unfinished"' "$ts" || fail "$name has words left untranslated"
done
[ "$found" -eq 1 ] || fail "no translations of the pictures' words"
echo "picture translations are current"
