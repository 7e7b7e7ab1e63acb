#!/bin/bash
# Fails when the program loads a library of pixels, windows or picture formats;
# it must load QtCore, so that an empty or failed listing is no pass.
program=$1
libraries=$(ldd "$program") || { echo "ldd failed on $program" >&2; exit 1; }
grep -q 'libQt6Core' <<<"$libraries" || { echo "$program loads no QtCore" >&2; exit 1; }
if banned=$(grep -E 'libQt6(Gui|Widgets)|libjpeg|libtiff|libgif' <<<"$libraries"); then
    echo "$program loads more than QtCore:" >&2
    echo "$banned" >&2
    exit 1
fi
