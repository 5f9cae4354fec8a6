#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Versewell developers
# SPDX-License-Identifier: MIT
#
# find.sh VERSEWELL DATA_DIR: Find a Word by keyboard alone on a real X server under a window
# manager: Ctrl+F, the word typed, Enter; the list comes up with the word selected, File > Copy
# puts the word on the clipboard, and the display's first line is the word's group.
set -euo pipefail
bin=$(realpath "$1") data=$(realpath "$2")
source "$(dirname "$0")/xsession.sh"

mkdir "$work/pages"
cp "$data"/*.[123] "$data"/*.Txt "$work/pages/"
word=heart list=Ah.1
group=$(grep -i -m 1 -E "[:,] *$word(,|\r|$)" "$data/$list" | tr -d '\r')
[ -n "$group" ] || die "$list does not hold '$word'"

start_x
start_accessibility
start_app "$work/pages" "$bin"
wait_started
continue_on

xdotool key ctrl+f
wait_window "Find a Word" 10 >/dev/null
wait_active "Find a Word"
wait_for 10 focus_is "Find a Word" "text: Word" ||
  fail "the word field does not have the focus: $(atspi focus "Find a Word")"
xdotool type --delay 20 "$word"
xdotool key Return
wait_for 10 no_window "Find a Word" || die "Enter did not close the dialog"
wait_active RhymesForm

tr -d '\r' <"$data/$list" >"$work/list.lf"
wait_for 10 text_is RhymesForm "$work/list.lf" || die "the find did not show $list"
selection_is() { [ "$(atspi selected RhymesForm)" = "$word" ]; }
wait_for 10 selection_is || fail "'$word' is not selected: '$(atspi selected RhymesForm)'"
case "$(atspi focus RhymesForm)" in
text:*) ;;
*) fail "the display does not have the focus: $(atspi focus RhymesForm)" ;;
esac
[ "$(xdotool getactivewindow getwindowname)" = RhymesForm ] || fail "the main window is not active"

choose f c
printf '%s' "$word" >"$work/word"
clipboard_is "$work/word" || {
  fail "File > Copy did not put '$word' on the clipboard"
  show_clipboard_diff "$work/word"
}

# The first line shown, read as a user would once the find is done: a click at the display's top
# left, Home, Shift+End, Copy. (Qt's accessible text gives no offset at a point, and the same
# height for every character, so the bus cannot say which line is at the top.)
read -r x y < <(atspi place RhymesForm "Rhyme list or help page")
xdotool mousemove --window "$main" $((x + 12)) $((y + 8)) click 1 key Home shift+End
choose f c
top_is_group() {
  local shown
  shown=$(xclip -o -selection clipboard 2>/dev/null) || return 1
  [ -n "$shown" ] && [ "${group#"$shown"}" != "$group" ]
}
wait_for 10 top_is_group ||
  fail "the display's first line is '$(xclip -o -selection clipboard)', not the group '$group'"

exit_by_menu
[ $failures -eq 0 ] && echo "find: all checks passed"
exit $((failures > 0))
