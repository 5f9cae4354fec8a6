#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Versewell developers
# SPDX-License-Identifier: MIT
# With no display to open, the program ends with exit code 1 and one line on standard error that
# says what is missing, never an abort or a core dump.
program=$1
err=$(mktemp)
trap 'rm -f "$err"' EXIT
cd "$(dirname "$err")" || exit 1
failures=0

# expect WHY DISPLAY_VALUE: started with DISPLAY set to DISPLAY_VALUE (unset when "-"), the line
# ends in WHY.
expect() {
  if [ "$2" = - ]; then
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" some arguments -platform offscreen 2>"$err"
  else
    env -u WAYLAND_DISPLAY DISPLAY="$2" QT_QPA_PLATFORM=xcb "$program" 2>"$err"
  fi
  status=$?
  lines=$(wc -l <"$err")
  echo "DISPLAY '$2': exit code $status; standard error:"
  cat "$err"
  if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || ! grep -qxF "versewell: cannot start: $1" "$err"; then
    echo "FAIL: expected exit code 1 and the one line 'versewell: cannot start: $1'"
    failures=$((failures + 1))
  fi
}

expect "DISPLAY is not set" -
expect "DISPLAY is not set" ""
# No server listens on a display of that number; the line names it.
expect "could not connect to display unix:99999" unix:99999
[ "$failures" -eq 0 ]
