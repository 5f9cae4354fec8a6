#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Versewell developers
# SPDX-License-Identifier: MIT
#
# memory.sh VERSEWELL DATA_DIR: the running program's address space limited (prlimit --as) to
# what it has mapped, and a little more, when the largest page is chosen: the error box says "Out
# of memory.", takes OK, and once the limit is lifted the next page shows.
set -euo pipefail
bin=$(realpath "$1") data=$(realpath "$2")
source "$(dirname "$0")/xsession.sh"

command -v prlimit >/dev/null || { echo "SKIP: prlimit is not installed"; exit $SKIP; }

# The largest page, of one-letter lines with LF alone: the display text that takes the most room.
pages=$(mktemp -d "$work/pages.XXXXXX")
cp "$data"/*.[123] "$data"/*.Txt "$pages/"
head -c 32758 <(yes a) >"$pages/Ah.1"

# The program's mapped address space in kB.
mapped() { awk '/^VmSize:/ {print $2}' "/proc/$app_pid/status"; }

start_x
start_accessibility

# case          more_kB
cases=(
  "none_more    0"
  "two_mb_more  2048"
)
for row in "${cases[@]}"; do
  read -r case more <<<"$row"
  before=$failures
  start_app "$pages" "$bin"
  wait_started
  continue_on
  xdotool key Tab  # (ay)
  prlimit --pid "$app_pid" --as=$((($(settled "the program's address space" mapped) + more) * 1024)): ||
    die "$case: prlimit could not limit the address space"
  xdotool key Down  # (ah): Ah.1
  wait_window Versewell 10 >/dev/null
  ok_error_box "$case" "Out of memory."
  [ -z "$(atspi text RhymesForm)" ] || fail "$case: the display is not empty after the failure"
  prlimit --pid "$app_pid" --as=unlimited: || die "$case: prlimit could not lift the limit"
  recovered "$case" "with the limit lifted"
  [ $failures -eq "$before" ] && echo "ok: $case"
done

[ $failures -eq 0 ] && echo "memory: all checks passed"
exit $((failures > 0))
