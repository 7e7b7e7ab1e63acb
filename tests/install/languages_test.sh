#!/usr/bin/env bash
# Every language the game speaks has its desktop entry texts, its metainfo
# texts and its manual page, and every manual page renders without a
# warning, in UTF-8. A text added in English and forgotten in one language
# fails here.
set -uo pipefail
data=$1
languages="de fr es ru"
fail() { echo "FAIL: $*" >&2; exit 1; }

desktop=$data/com.vantrope.zelvo.desktop
metainfo=$data/com.vantrope.zelvo.metainfo.xml
for lang in $languages; do
  for key in GenericName Comment Keywords; do
    grep -q "^$key\[$lang\]=." "$desktop" || fail "the desktop entry has no $key[$lang]"
  done
  for element in summary p li caption; do
    english=$(grep -c "<$element>" "$metainfo")
    translated=$(grep -c "<$element xml:lang=\"$lang\">" "$metainfo")
    [ "$english" -eq "$translated" ] ||
      fail "the metainfo has $english <$element> in English but $translated in $lang"
  done
done

pages=("$data/zelvo.6")
for lang in $languages; do
  [ -f "$data/man/$lang/zelvo.6" ] || fail "no manual page in $lang"
  pages+=("$data/man/$lang/zelvo.6")
done
for page in "${pages[@]}"; do
  grep -q '^\.TH ZELVO 6 ' "$page" || fail "$page is not a section 6 manual page"
  iconv -f UTF-8 -t UTF-8 "$page" >/dev/null 2>&1 || fail "$page is not UTF-8"
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$page renders with warnings: $warnings"
done
echo "languages test passed"
