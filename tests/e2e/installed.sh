#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Versewell developers
# SPDX-License-Identifier: MIT
# installed.sh CMAKE BUILD_DIR STAGE_SH [ENTRY]: installs BUILD_DIR into a scratch DESTDIR with
# STAGE_SH, starts the staged desktop entry ENTRY (org.versewell.versewell.desktop unless given):
# its Exec in its Path on a real X server, as a desktop would. Checks that the program finds its
# pages there: a rhyme list shows whole, no error box comes up, and File > Exit ends it with 0.
set -euo pipefail
cmake=$1 build=$2 stage_sh=$3 entry_name=${4:-org.versewell.versewell.desktop}
source "$(dirname "$0")/xsession.sh"

stage=$work/stage
prefix=/usr
bash "$stage_sh" "$cmake" "$build" "$stage" "$prefix" >"$work/install.log" 2>&1 ||
  die "staging the install failed"
: >"$work/install.log"

start_x
wait_wm_ready
start_accessibility
entry=$stage$prefix/share/applications/$entry_name
[ -f "$entry" ] || die "no desktop entry at $entry"
path=$(sed -n 's/^Path=//p' "$entry")
start_entry "$stage" "$entry" "$stage$path/A.1"

[ $failures -eq 0 ] && echo "installed: $entry_name starts in $path, shows its pages and ends with 0"
exit $((failures > 0))
