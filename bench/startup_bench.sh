#!/usr/bin/env bash
# Start-up beside the toolkit's floor, under a private Xvfb and openbox: the time from process
# start to the first window viewable and to its first drawing, and peak resident memory, for the
# program's title page and for a bare Qt window, interleaved in one run. Prints the medians and
# the ratios.
#   startup_bench.sh VERSEWELL BARE_WINDOW STARTUP_PROBE PAGE_DIR [RUNS]
# Exit code 77 when Xvfb cannot start.
set -euo pipefail

# Absolute, since each program starts in the page directory.
program=$(realpath "$1") bare=$(realpath "$2") probe=$(realpath "$3") pages=$4 runs=${5:-20}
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

# One start of each first, unmeasured: the file caches and fontconfig's are then warm for both.
measure warm "Title Page" "$program"
measure warm "Bare Window" "$bare"
# Interleaved, and in turn first, so that a drift of the machine falls on both alike.
for ((i = 0; i < runs; i++)); do
  if ((i % 2 == 0)); then
    measure versewell "Title Page" "$program"
    measure bare "Bare Window" "$bare"
  else
    measure bare "Bare Window" "$bare"
    measure versewell "Title Page" "$program"
  fi
done

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
# figure NAME COLUMN: the median of one column of a program's figures.
figure() { cut -d' ' -f"$2" "$work/$1" | median; }

echo
echo "start-up, median of $runs each        versewell   bare window   slower"
awk -v sv="$(figure versewell 1)" -v sb="$(figure bare 1)" \
  -v dv="$(figure versewell 2)" -v db="$(figure bare 2)" \
  -v pv="$(figure versewell 3)" -v pb="$(figure bare 3)" 'BEGIN {
  printf "to the first window viewable  %9.1f ms %10.1f ms %7.2fx   (target: within 1.15x)\n", sv, sb, sv / sb
  printf "to its first drawing          %9.1f ms %10.1f ms %7.2fx   (target: within 1.15x)\n", dv, db, dv / db
  printf "peak resident memory          %9.1f MB %10.1f MB %7.2fx   (target: within 1.15x)\n",
    pv / 1024, pb / 1024, pv / pb
}'
