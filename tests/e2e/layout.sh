#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Versewell developers
# SPDX-License-Identifier: MIT
# layout.sh VERSEWELL DATA_DIR: both windows at 96, 144 and 192 dots per inch, with Qt's own
# scaling on and off, and at 144 with Qt scaling by whole pixels only. Whoever scales, the windows
# come out the designed size times the density over 96, once, with their outer corners at the
# designed screen pixels; a label grows with them, and no caption of a button or group box is cut.
set -euo pipefail
bin=$(realpath "$1") data=$(realpath "$2")
source "$(dirname "$0")/xsession.sh"

# Xft.dpi is where Qt reads the desktop's density from.
set_dpi() {
  xprop -root -format RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t%s\n' "$1")"
}
# client_size WINDOW: the window's inside, in screen pixels.
client_size() {
  xwininfo -id "$1" | awk -F: '/^ *Width/ {w = $2 + 0} /^ *Height/ {h = $2 + 0} END {print w, h}'
}
# near ACTUAL EXPECTED: within 3 pixels or 3 percent.
near() { local d=$(($1 - $2)); ((d < 0)) && d=$((-d)); ((d <= 3 || d * 100 <= $2 * 3)); }

# uncut CASE TITLE SCALE: no caption of the window is cut on screen.
uncut() {
  local cut
  grab "$work/screen.ppm"
  cut=$(atspi clipped "$2" "$work/screen.ppm" "$3" | tr '\n' ,) || die "$1: no window '$2'"
  [ -z "$cut" ] || fail "$1: in '$2' these captions are cut: ${cut%,}"
}

start_x 1600x1000  # room for both windows at twice the designed size
start_accessibility

# dpi  Qt scaling: on, off, or rounded to whole pixels (the program scales down the rest)
cases=(
  "96  on"
  "144 on"
  "192 on"
  "96  off"
  "144 off"
  "192 off"
  "144 rounded"
)
label_w= label_h=
for row in "${cases[@]}"; do
  read -r dpi scaling <<<"$row"
  case="$dpi dpi, Qt scaling $scaling"
  set_dpi "$dpi"
  # Qt's own scaling reports places and sizes in its pixels, each that many screen pixels.
  case $scaling in
    on) env=() scale=$(awk "BEGIN {print $dpi / 96}") ;;
    off) env=(QT_ENABLE_HIGHDPI_SCALING=0) scale=1 ;;
    rounded) env=(QT_SCALE_FACTOR_ROUNDING_POLICY=Round) scale=$(((dpi + 48) / 96)) ;;
  esac
  grown=$(awk "BEGIN {print $dpi / 96 / $scale}")
  start_app "$data" env "${env[@]}" "$bin"
  wait_started
  before=$failures

  [[ $(frame_rect "$main") == *+5+18 ]] || fail "$case: main window frame at $(frame_rect "$main")"
  [[ $(frame_rect "$title") == *+6+21 ]] || fail "$case: title page frame at $(frame_rect "$title")"
  read -r w h < <(client_size "$title")
  near "$w" $((598 * dpi / 96)) && near "$h" $((397 * dpi / 96)) ||
    fail "$case: title page inside ${w}x$h"
  read -r w h < <(client_size "$main")
  # The main window's inside holds its menu bar too.
  near "$w" $((598 * dpi / 96)) && ((h > 381 * dpi / 96 && h < 381 * dpi / 96 + 20 * dpi / 96 * 2)) ||
    fail "$case: main window inside ${w}x$h"
  read -r w h < <(atspi size "Title Page" VERSEWELL) || die "$case: no label VERSEWELL"
  if [ -z "$label_w" ]; then
    label_w=$w label_h=$h
  else
    near "$w" "$(awk "BEGIN {print int($label_w * $grown + 0.5)}")" &&
      near "$h" "$(awk "BEGIN {print int($label_h * $grown + 0.5)}")" ||
      fail "$case: VERSEWELL is ${w}x$h, not ${label_w}x$label_h times $grown"
  fi

  uncut "$case" "Title Page" "$scale"
  xdotool key Return  # Continue: the main window comes to the front
  wait_for 10 no_window "Title Page" || die "$case: Continue left the title page up"
  uncut "$case" RhymesForm "$scale"

  exit_by_menu
  [ $failures -eq "$before" ] && echo "ok: $case"
done

[ $failures -eq 0 ] && echo "layout: all checks passed"
exit $((failures > 0))
