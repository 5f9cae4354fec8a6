#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Versewell developers
# SPDX-License-Identifier: MIT
#
# descriptors.sh VERSEWELL DATA_DIR: the running program's descriptor limit lowered (prlimit) to
# leave it one descriptor, or none, when a page is chosen: the error box says which open failed,
# takes OK, and once the limit is raised again the next page shows.
set -euo pipefail
bin=$(realpath "$1") data=$(realpath "$2")
source "$(dirname "$0")/xsession.sh"

command -v prlimit >/dev/null || { echo "SKIP: prlimit is not installed"; exit $SKIP; }

# The program's open descriptors.
descriptors() { ls "/proc/$app_pid/fd" | sort -n | tr '\n' ' '; }
# leave N: lowers the soft limit so that exactly N descriptor numbers below it are free.
leave() {
  local limit
  limit=$(settled "the program's descriptors" descriptors | tr ' ' '\n' | awk -v n="$1" '
    NF {used[$1] = 1}
    END {for (fd = 0; ; fd++) if (!(fd in used)) {if (n-- == 0) {print fd; exit}}}')
  prlimit --pid "$app_pid" --nofile="$limit": || die "$case: prlimit could not lower the limit"
}

start_x
start_accessibility

# case       left  message
cases=(
  "one_left  1     Cannot open file Ah.1."
  "none_left 0     Too many open files."
)
for row in "${cases[@]}"; do
  read -r case left message <<<"$row"
  before=$failures
  start_app "$data" "$bin"
  wait_started
  continue_on
  xdotool key Tab  # (ay)
  soft=$(prlimit --pid "$app_pid" --nofile --raw --noheadings --output SOFT)
  leave "$left"
  xdotool key Down  # (ah): Ah.1
  wait_window Versewell 10 >/dev/null
  ok_error_box "$case" "$message"
  prlimit --pid "$app_pid" --nofile="$soft": || die "$case: prlimit could not raise the limit"
  recovered "$case" "with descriptors free again"
  [ $failures -eq "$before" ] && echo "ok: $case"
done

[ $failures -eq 0 ] && echo "descriptors: all checks passed"
exit $((failures > 0))
