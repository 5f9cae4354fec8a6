#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Versewell developers
# SPDX-License-Identifier: MIT
# With no display to open, the program ends with exit code 1 and one line on standard error,
# never an abort or a core dump.
program=$1
err=$(mktemp)
trap 'rm -f "$err"' EXIT
cd "$(dirname "$err")" || exit 1
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" some arguments -platform offscreen 2>"$err"
status=$?
lines=$(wc -l <"$err")
echo "exit code $status; standard error:"
cat "$err"
[ "$status" -eq 1 ] && [ "$lines" -eq 1 ] && grep -q '^versewell: cannot start: ' "$err"
