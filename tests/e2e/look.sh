#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Versewell developers
# SPDX-License-Identifier: MIT
# look.sh VERSEWELL DATA_DIR: what a user sees of the controls: the focus mark before any key has
# moved the focus, and radio buttons under a dark desktop palette.
set -euo pipefail
bin=$(realpath "$1") data=$(realpath "$2")
source "$(dirname "$0")/xsession.sh"

# looks TITLE NAME: a digest of how the control looks on screen now.
looks() {
  grab "$work/screen.ppm"
  atspi looks "$1" "$2" "$work/screen.ppm" || die "$case: no control '$2' in '$1'"
}

# Neither the start nor Continue moves the focus by a key; the focused control must look other
# than it does once the focus has gone.
focus_mark_without_a_key() {
  local focused
  focused=$(looks "Title Page" Continue)
  xdotool key Tab
  wait_for 10 focus_is "Title Page" "push button: Exit" || die "$case: Tab did not reach Exit"
  [ "$(looks "Title Page" Continue)" != "$focused" ] || fail "$case: no focus mark on Continue"
  xdotool key shift+Tab
  wait_for 10 focus_is "Title Page" "push button: Continue" || die "$case: no way back to Continue"
  continue_on
  wait_for 10 focus_is RhymesForm "radio button: Single (checked)" || die "$case: Single lacks the focus"
  focused=$(looks RhymesForm Single)
  local x y
  read -r x y < <(atspi place RhymesForm "Rhyme list or help page")
  xdotool mousemove --window "$main" $((x + 200)) $((y + 100)) click 1
  wait_for 10 focus_is RhymesForm "text: Rhyme list or help page" || die "$case: the display took no focus"
  [ "$(looks RhymesForm Single)" != "$focused" ] || fail "$case: no focus mark on Single"
}

# A desktop whose palette the toolkit reads from its settings: KDE's colour scheme, here dark.
dark_desktop() {
  mkdir -p "$work/config"
  cat >"$work/config/kdeglobals" <<'INI'
[Colors:Window]
BackgroundNormal=50,50,50
ForegroundNormal=238,238,238

[Colors:View]
BackgroundNormal=35,35,35
ForegroundNormal=238,238,238

[Colors:Button]
BackgroundNormal=58,58,58
ForegroundNormal=238,238,238
INI
  echo XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5 "XDG_CONFIG_HOME=$work/config"
}
radio_buttons_under_a_dark_palette() {
  continue_on
  grab "$work/screen.ppm"
  local wrong
  wrong=$(atspi radio-look RhymesForm "$work/screen.ppm" | tr '\n' ';')
  [ -z "$wrong" ] || fail "$case: ${wrong%;}"
}

start_x
start_accessibility

# case                                 desktop
cases=(
  "focus_mark_without_a_key            -"
  "radio_buttons_under_a_dark_palette  dark_desktop"
)
for row in "${cases[@]}"; do
  read -r case desktop <<<"$row"
  env=()
  # shellcheck disable=SC2207
  [ "$desktop" = - ] || env=($("$desktop"))
  start_app "$data" env "${env[@]}" "$bin"
  wait_started
  before=$failures
  "$case"
  [ "$(active_name)" = RhymesForm ] || xdotool windowactivate --sync "$main"
  exit_by_menu
  [ $failures -eq "$before" ] && echo "ok: $case"
done

[ $failures -eq 0 ] && echo "look: all checks passed"
exit $((failures > 0))
