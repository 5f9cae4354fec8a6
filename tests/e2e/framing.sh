#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Versewell developers
# SPDX-License-Identifier: MIT
# framing.sh VERSEWELL DATA_DIR: both windows placed by their outer corner when the window
# manager frames the title page otherwise than the main window (here: no title bar for it).
set -euo pipefail
bin=$(realpath "$1") data=$(realpath "$2")
source "$(dirname "$0")/xsession.sh"

start_x
cat >"$work/rc.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <applications>
    <application title="Title Page"><decor>no</decor></application>
  </applications>
</openbox_config>
XML
# The replacing manager says it runs under a check window of its own; the first one's is read
# before the second can have taken over.
first_wm=$(xprop -root -notype _NET_SUPPORTING_WM_CHECK)
openbox --sm-disable --replace --config-file "$work/rc.xml" >"$work/openbox-rules.log" 2>&1 &
wm_replaced() { [ "$(xprop -root -notype _NET_SUPPORTING_WM_CHECK)" != "$first_wm" ]; }
wait_for 15 wm_replaced || die "openbox did not take the rules"

start_app "$data" "$bin"
wait_started
title_framed() { [[ $(frame_rect "$title") == *+6+21 ]]; }
wait_for 5 title_framed || fail "title page frame at $(frame_rect "$title"), not at 6, 21"
[[ $(frame_rect "$main") == *+5+18 ]] || fail "main window frame at $(frame_rect "$main")"
extents=$(xprop -id "$title" -notype _NET_FRAME_EXTENTS)
[[ $extents == *"= 1, 1, 20,"* ]] && fail "the rule left the title page its title bar: $extents"
xdotool windowactivate --sync "$main"
exit_by_menu

[ $failures -eq 0 ] && echo "framing: all checks passed"
exit $((failures > 0))
