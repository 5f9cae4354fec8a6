#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Versewell developers
# SPDX-License-Identifier: MIT
# deb.sh [OUT_DIR]: builds the Debian package twice, in different folders, time zones and umasks,
# and checks that both give the same bytes; then checks the package's control fields, its file
# list and its copyright file, and that lintian --pedantic has nothing to say. The package is
# left in OUT_DIR/a (default build-ci/deb/a) for the clean-root test.
set -euo pipefail
src=$(cd "$(dirname "$0")/../.." && pwd)
out=${1:-$src/build-ci/deb}
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

"$src/scripts/setup.sh" package
deb=$("$src/packaging/build-deb.sh" "$out/a")
other=$(umask 0002 && TZ=Pacific/Kiritimati LC_ALL=C.UTF-8 "$src/packaging/build-deb.sh" "$out/b")
cmp -s "$deb" "$other" || fail "two builds of the same source differ: $deb and $other"

changelog=$src/debian/changelog
field() { dpkg-deb -f "$deb" "$1"; }
# Control fields: exact values, then the dependencies a bare system would miss.
while IFS='|' read -r name want; do
  got=$(field "$name")
  [ "$got" = "$want" ] || fail "control field $name is '$got', not '$want'"
done <<TABLE
Package|versewell
Version|$(dpkg-parsechangelog -l "$changelog" -S Version)
Architecture|$(dpkg --print-architecture)
Section|text
Priority|optional
Maintainer|$(dpkg-parsechangelog -l "$changelog" -S Maintainer)
Homepage|
Recommends|
TABLE
# Qt only recommends its X11 plugin; the fonts are what the layouts were measured with.
depends=$(field Depends | tr -d ' ' | tr ',' '\n' | sed 's/(.*//')
for want in libc6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins fonts-liberation \
  fonts-cantarell; do
  grep -qx "$want" <<<"$depends" || fail "Depends lacks $want: $(field Depends)"
done

# Exactly these files.
id=org.versewell.versewell
expected=(
  usr/bin/versewell
  usr/share/metainfo/$id.metainfo.xml
  usr/share/icons/hicolor/scalable/apps/$id.svg
  usr/share/man/man1/versewell.1.gz
  usr/share/doc/versewell/copyright
  usr/share/doc/versewell/changelog.gz
  usr/share/lintian/overrides/versewell
)
for size in 16 32 48 64 128 256; do expected+=("usr/share/icons/hicolor/${size}x$size/apps/$id.png"); done
source "$src/packaging/page-sets.sh"
while read_page_set; do
  expected+=("usr/share/applications/$set_entry.desktop")
  [ "$set_program" = versewell ] ||
    expected+=("usr/bin/$set_program" "usr/share/man/man1/$set_program.1.gz")
  while read -r page; do expected+=("usr/share/versewell/$set_installed/$page"); done < <(page_names)
done < <(page_sets)
if ! stray=$(diff <(printf '%s\n' "${expected[@]}" | sort) \
  <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {sub(/^\.\//, "", $6); print $6}' | sort)); then
  fail "the package's files differ from the layout (< missing, > not expected):
$stray"
fi
dpkg-deb -c "$deb" | awk '$2 != "root/root" {print}' | grep . && fail "files not owned by root"

# The copyright file carries every notice of NOTICE, line for line.
copyright=$(dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/doc/versewell/copyright)
for notice in "$src/LICENSE:Permission is hereby granted" \
  "$src/NOTICE:Copyright (C) 1993-2014 Carnegie Mellon" \
  "$src/NOTICE:Permission to use, copy, modify, and/or distribute" \
  "$src/NOTICE:Copyright: (extracted from the SCOWL README" \
  "$src/NOTICE:Brysbaert, M., & New, B. (2009)"; do
  file=${notice%%:*} start=${notice#*:}
  grep -qF "$start" <<<"$copyright" || fail "the copyright file lacks '$start' ($file)"
done
# Sections 1, 2 and 4 of NOTICE (the dictionary's, the npm packages' and SCOWL's notices), not
# their headings.
missing=$(awk '/^[0-9]\. /{keep = ($1 != "3."); skip = 2; next} skip {skip--; next} keep' \
  "$src/NOTICE" | sed 's/^[[:space:]]*//' | grep -v -E '^(|=+|-+|\(/usr/share.*)$' |
  while IFS= read -r line; do
    grep -qF -- "$line" <<<"$copyright" || echo "$line"
  done)
[ -z "$missing" ] || fail "NOTICE lines the copyright file lacks:
$missing"

# The .changes: the package, its debug symbols and the build record. Informational tags too:
# those that stay are overridden with a reason.
lint=$(lintian --allow-root --pedantic --display-info --info "${deb%.deb}.changes" 2>&1) ||
  fail "lintian failed"
[ -z "$lint" ] || fail "lintian --pedantic:
$lint"

[ $failures -eq 0 ] && echo "deb: $deb builds reproducibly, has its fields and files, and lints clean"
exit $((failures > 0))
