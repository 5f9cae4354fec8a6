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

source "$source/packaging/page-sets.sh"
mapfile -t pages < <(page_names)
[ ${#pages[@]} -eq 54 ] || fail "data/page-names.txt lists ${#pages[@]} pages, not 54"

sizes=(16 32 48 64 128 256)
expected=(
  "bin/versewell"
  "share/metainfo/$id.metainfo.xml"
  "share/icons/hicolor/scalable/apps/$id.svg"
  "share/man/man1/versewell.1"
  "share/doc/versewell/LICENSE"
  "share/doc/versewell/NOTICE"
)
for size in "${sizes[@]}"; do expected+=("share/icons/hicolor/${size}x$size/apps/$id.png"); done
while read_page_set; do
  expected+=("share/applications/$set_entry.desktop")
  [ "$set_program" = versewell ] ||
    expected+=("bin/$set_program" "share/man/man1/$set_program.1")
  for page in "${pages[@]}"; do expected+=("share/versewell/$set_installed/$page"); done
done < <(page_sets)

# Exactly these files, under the prefix and nowhere else in the stage.
if ! stray=$(diff <(printf '%s\n' "${expected[@]/#/.$prefix/}" | sort) \
  <(cd "$stage" && find . -type f -o -type l | sort)); then
  fail "installed files differ from the layout (< missing, > not expected):
$stray"
fi

# Each set's page from its own folder or the first set's, and nothing in its folder that is not
# one of its pages, which would never ship.
while read_page_set; do
  own=()
  for page in "${pages[@]}"; do
    from=$(page_source "$page")
    [ "${from%/*}" = "$set_folder" ] && own+=("$page")
    cmp -s "$source/data/$from" "$root/share/versewell/$set_installed/$page" ||
      fail "page $page of the $set_name set is not data/$from"
  done
  [ "$set_folder" = . ] && continue
  extra=$(cd "$source/data/$set_folder" && ls | grep -vxF -f <(printf '%s\n' "${own[@]}")) &&
    fail "data/$set_folder holds files that are not pages of the $set_name set: $extra"
done < <(page_sets)

bin=$root/bin/versewell
[ -x "$bin" ] || fail "bin/versewell is not executable"
[ "$(head -c 4 "$bin" 2>/dev/null | od -An -c | tr -d ' ')" = '177ELF' ] || fail "bin/versewell is not an ELF program"
# Another set's name for the program, and its manual page, are the same files.
while read_page_set; do
  [ "$set_program" = versewell ] && continue
  [ "$(readlink "$root/bin/$set_program")" = versewell ] || fail "bin/$set_program is not a link to versewell"
  [ "$(readlink "$root/share/man/man1/$set_program.1")" = versewell.1 ] ||
    fail "man1/$set_program.1 is not a link to versewell.1"
done < <(page_sets)

# Value of KEY in the [Desktop Entry] group.
key() { sed -n '/^\[Desktop Entry\]/,/^\[/{s/^'"$1"'=//p}' "$entry"; }
check_key() {
  local got
  got=$(key "$1")
  [ "$got" = "$2" ] || fail "desktop entry ${entry##*/} $1 is '$got', not '$2'"
}
while read_page_set; do
  entry=$root/share/applications/$set_entry.desktop
  [ -f "$entry" ] || continue
  # The program reads its pages from the current folder, so Path has to be where they landed.
  check_key Path "$prefix/share/versewell/$set_installed"
  check_key Exec "$prefix/bin/$set_program"
  check_key Name "$set_title"
  check_key Comment "$set_comment"
  check_key Icon "$id"
  check_key StartupWMClass "$set_program"
  check_key StartupNotify true
  check_key Type Application
done < <(page_sets)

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
