#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Versewell developers
# SPDX-License-Identifier: MIT
# check-layout.sh STAGE PREFIX SOURCE_DIR VERSION: checks what `cmake --install --prefix PREFIX`
# put into the staging folder STAGE against what a desktop needs to find and start the program.
set -euo pipefail
stage=$1 prefix=$2 source=$3 version=$4
root=$stage$prefix
id=org.versewell.versewell
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The names the program looks for; data/ has other files beside them.
pages=(Vowel.Txt Scroll.Txt Paste.Txt Poetrule.Txt Stanza.Txt Rimerule.Txt Meter.Txt Changes.Txt
  Advice.Txt)
for vowel in A Ah At E Eh I It O Ob Oo Ow Oy U Up Ur; do
  for kind in 1 2 3; do pages+=("$vowel.$kind"); done
done
[ ${#pages[@]} -eq 54 ] || fail "the check itself lists ${#pages[@]} pages, not 54"

sizes=(16 32 48 64 128 256)
expected=(
  "bin/versewell"
  "bin/versewell-british"
  "share/applications/$id.desktop"
  "share/applications/$id-british.desktop"
  "share/metainfo/$id.metainfo.xml"
  "share/icons/hicolor/scalable/apps/$id.svg"
  "share/man/man1/versewell.1"
  "share/man/man1/versewell-british.1"
  "share/doc/versewell/LICENSE"
  "share/doc/versewell/NOTICE"
)
for size in "${sizes[@]}"; do expected+=("share/icons/hicolor/${size}x$size/apps/$id.png"); done
for page in "${pages[@]}"; do
  expected+=("share/versewell/pages/$page" "share/versewell/pages-british/$page")
done

# Exactly these files, under the prefix and nowhere else in the stage.
if ! stray=$(diff <(printf '%s\n' "${expected[@]/#/.$prefix/}" | sort) \
  <(cd "$stage" && find . -type f -o -type l | sort)); then
  fail "installed files differ from the layout (< missing, > not expected):
$stray"
fi

for page in "${pages[@]}"; do
  cmp -s "$source/data/$page" "$root/share/versewell/pages/$page" ||
    fail "page $page is not the one in data/"
  # A British page where data/british/ has one, else the one page both sets share.
  british=$source/data/british/$page
  [ -f "$british" ] || british=$source/data/$page
  cmp -s "$british" "$root/share/versewell/pages-british/$page" ||
    fail "British page $page is not ${british#"$source/"}"
done

bin=$root/bin/versewell
[ -x "$bin" ] || fail "bin/versewell is not executable"
[ "$(head -c 4 "$bin" 2>/dev/null | od -An -c | tr -d ' ')" = '177ELF' ] || fail "bin/versewell is not an ELF program"
# The British entry's name for the program, and its manual page, are the same files.
[ "$(readlink "$root/bin/versewell-british")" = versewell ] || fail "bin/versewell-british is not a link to versewell"
[ "$(readlink "$root/share/man/man1/versewell-british.1")" = versewell.1 ] ||
  fail "man1/versewell-british.1 is not a link to versewell.1"

# Value of KEY in the [Desktop Entry] group.
entry=$root/share/applications/$id.desktop
key() { sed -n '/^\[Desktop Entry\]/,/^\[/{s/^'"$1"'=//p}' "$entry"; }
check_key() {
  local got
  got=$(key "$1")
  [ "$got" = "$2" ] || fail "desktop entry $1 is '$got', not '$2'"
}
# The program reads its pages from the current folder, so Path has to be where they landed.
check_key Path "$prefix/share/versewell/pages"
check_key Exec "$prefix/bin/versewell"
check_key Name Versewell
check_key Icon "$id"
check_key StartupWMClass Versewell
check_key StartupNotify true
check_key Type Application
entry=$root/share/applications/$id-british.desktop
check_key Path "$prefix/share/versewell/pages-british"
check_key Exec "$prefix/bin/versewell-british"
check_key Name "Versewell (British English)"
check_key StartupWMClass versewell-british
check_key Icon "$id"

for size in "${sizes[@]}"; do
  png=$root/share/icons/hicolor/${size}x$size/apps/$id.png
  [ -f "$png" ] || continue
  # Signature, then the IHDR chunk's width and height as big-endian words.
  [ "$(od -An -tx1 -N8 "$png" | tr -d ' \n')" = 89504e470d0a1a0a ] || { fail "$png is not a PNG"; continue; }
  dims=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}')
  [ "$dims" = "${size}x$size" ] || fail "icon ${size}x$size is $dims"
done
grep -q '<svg' "$root/share/icons/hicolor/scalable/apps/$id.svg" || fail "the scalable icon is not SVG"

meta=$root/share/metainfo/$id.metainfo.xml
grep -q "<id>$id</id>" "$meta" || fail "metainfo id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$meta" ||
  fail "metainfo does not launch $id.desktop"
grep -q "<release version=\"$version\"" "$meta" || fail "metainfo has no release $version"

[ $failures -eq 0 ] && echo "layout under $prefix: ${#expected[@]} files as expected"
exit $((failures > 0))
