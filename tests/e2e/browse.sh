#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Versewell developers
# SPDX-License-Identifier: MIT
# browse.sh VERSEWELL DATA_DIR SHOTS_DIR: a user's session with the real program on a real X
# server, by keyboard and mouse: the title page, rhyme lists, a help page, Copy, a missing page's
# error box, and Exit. Pictures of the title page, the main window and the error box go to
# SHOTS_DIR.
set -euo pipefail
bin=$(realpath "$1") data=$(realpath "$2") shots=$3
source "$(dirname "$0")/xsession.sh"

# The page files as shipped, less the one the error box is made with.
missing=Eh.3
mkdir "$work/pages"
cp "$data"/*.[123] "$data"/*.Txt "$work/pages/"
[ "$(ls "$work/pages" | wc -l)" -eq 54 ] || die "data/ does not hold the 54 page files"
rm "$work/pages/$missing"
mkdir -p "$shots"

start_x
start_accessibility
start_app "$work/pages" "$bin"

# Start: the title page over the main window, and active.
wait_started
[ "$(xprop -id "$main" -notype WM_NAME)" = 'WM_NAME = "RhymesForm"' ] ||
  fail "main window title: $(xprop -id "$main" WM_NAME)"
[ "$(xprop -id "$main" -notype WM_CLASS)" = 'WM_CLASS = "versewell", "Versewell"' ] ||
  fail "main window class: $(xprop -id "$main" WM_CLASS)"
shoot "$shots/title-page.png" "$title"

# Enter presses the focused button, Continue.
xdotool key Return
wait_for 10 no_window "Title Page" || die "Continue left the title page up"
wait_active RhymesForm

# Focus starts on Single: Down checks Double and shows (ay); Tab goes to (ay), four Downs to (eh).
xdotool key Down Tab Down Down Down Down
tr -d '\r' <"$data/Eh.2" >"$work/eh2.lf"
wait_for 10 text_is RhymesForm "$work/eh2.lf" ||
  die "Double and (eh) did not show Eh.2"
shoot "$shots/main-window.png" "$main"

# A help page by the menu keys, then the keyboard selection of its first lines, and File > Copy.
xdotool key alt+s v
tr -d '\r' <"$data/Vowel.Txt" >"$work/vowel.lf"
wait_for 10 text_is RhymesForm "$work/vowel.lf" ||
  die "Searching > Vowel Selection did not show Vowel.Txt"
# Into the display by a click in its middle; the layout may be scaled, but not that far.
xdotool mousemove --window "$main" 360 220 click 1
xdotool key ctrl+Home shift+Down shift+Down shift+Down shift+Down shift+Down alt+f c
head -n 5 "$data/Vowel.Txt" >"$work/vowel-head"
clipboard_is "$work/vowel-head" || {
  fail "File > Copy did not put Vowel.Txt's first five lines, CR LF, on the clipboard"
  show_clipboard_diff "$work/vowel-head"
}

# No vowel is checked after a help page, so Shift+Tab goes back to Double; Down checks Triple,
# whose (eh) list is missing.
xdotool key shift+Tab Down
box=$(wait_window Versewell 10)
cat >"$work/box.expected" <<'EOF'
alert message: Versewell
  graphic: 
  label: File not found.
  panel: 
    push button: OK
EOF
wait_for 10 tree_is Versewell "$work/box.expected" || {
  fail "the error box is not 'File not found.' with one OK button:"
  diff "$work/box.expected" "$work/tree" >&2 || true
}
[ "$(atspi enabled RhymesForm)" = no ] || fail "the main window takes input while the error box is up"
xprop -id "$box" -notype _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL || fail "the error box is not modal"
shoot "$shots/error-box.png" "$main" "$box"

xdotool key Return
wait_for 10 no_window Versewell || die "OK did not close the error box"
wait_active RhymesForm
[ "$(atspi enabled RhymesForm)" = yes ] || fail "the main window stays disabled after OK"
[ -z "$(atspi text RhymesForm)" ] || fail "the display is not empty after the failed page"

# Works again: the focus is back on Triple, Up checks Double and shows Eh.2; select all, Copy.
xdotool key Up
wait_for 10 text_is RhymesForm "$work/eh2.lf" ||
  die "after the error box, Double did not show Eh.2"
xdotool mousemove --window "$main" 360 220 click 1 key ctrl+a alt+f c
clipboard_is "$data/Eh.2" || {
  fail "select all and File > Copy did not put all of Eh.2, CR LF, on the clipboard"
  show_clipboard_diff "$data/Eh.2"
}

exit_by_menu

[ $failures -eq 0 ] && echo "browse: all checks passed; pictures in $shots"
exit $((failures > 0))
