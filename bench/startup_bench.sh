#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Versewell developers
# SPDX-License-Identifier: MIT
# Start-up beside the toolkit's floor, under a private Xvfb and openbox: the time from process
# start to the first window viewable and to its first drawing, and peak resident memory, for the
# program's title page and for a bare Qt window, interleaved in one run. Prints the medians and
# the ratios. Given an earlier build of the program, it is measured in the same run, for a
# before-and-after table.
#   startup_bench.sh VERSEWELL BARE_WINDOW STARTUP_PROBE PAGE_DIR [RUNS [EARLIER_VERSEWELL]]
# Exit code 77 when Xvfb cannot start.
set -euo pipefail

# Absolute, since each program starts in the page directory.
program=$(realpath "$1") bare=$(realpath "$2") probe=$(realpath "$3") pages=$4 runs=${5:-20}
earlier=${6:+$(realpath "$6")}
settle_ms=300    # after the window is up, before the peak memory is read
timeout_ms=30000

# The X server and window manager of the end-to-end tests, without their accessibility bus.
source "$(dirname "$0")/../tests/e2e/xsession.sh"
probe_pid=
start_x
unset DBUS_SESSION_BUS_ADDRESS

# measure NAME TITLE PROGRAM: one start, its figures appended to $work/NAME.
measure() {
  local name=$1 title=$2
  shift 2
  (cd "$pages" && exec "$probe" "$title" "$settle_ms" "$timeout_ms" "$@") \
    >>"$work/$name" 2>>"$work/$name.log" &
  probe_pid=$!
  wait "$probe_pid" || {
    echo "$name: no figures:" >&2
    cat "$work/$name.log" >&2
    exit 1
  }
  probe_pid=
}

# The programs measured: name, window title, program.
names=(versewell bare) titles=("Title Page" "Bare Window") programs=("$program" "$bare")
if [ -n "$earlier" ]; then
  names+=(earlier) titles+=("Title Page") programs+=("$earlier")
fi
count=${#names[@]}

# One start of each first, unmeasured: the file caches and fontconfig's are then warm for all.
for ((p = 0; p < count; p++)); do measure warm "${titles[p]}" "${programs[p]}"; done
# Interleaved, and each in turn first, so that a drift of the machine falls on all alike.
for ((i = 0; i < runs; i++)); do
  for ((k = 0; k < count; k++)); do
    p=$(((i + k) % count))
    measure "${names[p]}" "${titles[p]}" "${programs[p]}"
  done
done

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
# figure NAME COLUMN: the median of one column of a program's figures.
figure() { cut -d' ' -f"$2" "$work/$1" | median; }

# row LABEL COLUMN UNIT DIVISOR: one figure of each program, and the ratios to the bare window.
row() {
  local v b e=
  v=$(figure versewell "$2") b=$(figure bare "$2")
  [ -z "$earlier" ] || e=$(figure earlier "$2")
  awk -v label="$1" -v unit="$3" -v d="$4" -v v="$v" -v b="$b" -v e="$e" 'BEGIN {
    line = sprintf("%-29s %9.1f %s %10.1f %s %7.2fx", label, v / d, unit, b / d, unit, v / b)
    if (e != "") line = line sprintf(" %10.1f %s %7.2fx", e / d, unit, e / b)
    print line "   (target: within 1.15x)"
  }'
}

echo
heading="start-up, median of $runs each        versewell   bare window   slower"
[ -z "$earlier" ] || heading="$heading     earlier   slower"
echo "$heading"
row "to the first window viewable" 1 ms 1
row "to its first drawing" 2 ms 1
row "peak resident memory" 3 MB 1024
