#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Versewell developers
# SPDX-License-Identifier: MIT
# windows.sh VERSEWELL DATA_DIR: how the program's windows behave under a window manager, one
# case of the table at the end per start of the program: the focus after the error box, restoring
# after minimise, the error box's own commands, a minimise under it, placement by the outer frame,
# no resize by a drag, maximise, the title page's own boxes, and what a screen reader hears.
set -euo pipefail
bin=$(realpath "$1") data=$(realpath "$2")
source "$(dirname "$0")/xsession.sh"

readonly DISPLAY_NAME="Rhyme list or help page"

# A page directory of its own, less the files named.
pages() {
  local dir
  dir=$(mktemp -d "$work/pages.XXXXXX")
  cp "$data"/*.[123] "$data"/*.Txt "$dir/"
  local file
  for file in "$@"; do rm "$dir/$file"; done
  echo "$dir"
}

place() { atspi place RhymesForm "$1"; }
expect_focus() {
  wait_for 10 focus_is "$1" "$2" || fail "$case: focus in '$1' on '$(atspi focus "$1")', not '$2'"
}
expect_text() {
  wait_for 10 text_is RhymesForm "$(lf "$1")" || fail "$case: the display does not show $1"
}
# click NAME [DX DY]: a click on the main window's control of that name, DX and DY from its
# top-left corner; by default where a radio button's circle is, right of its caption.
click() {
  local x y
  read -r x y < <(place "$1") || die "$case: no control '$1'"
  xdotool mousemove --window "$main" $((x + ${2:-42})) $((y + ${3:-8})) click 1
}
open_box() { box=$(wait_window Versewell 10); }
answer_box() {
  xdotool key Return
  wait_for 10 no_window Versewell || die "$case: OK did not close the error box"
  wait_active RhymesForm
}
allowed() { xprop -id "$1" -notype _NET_WM_ALLOWED_ACTIONS; }
# drag_to_corner WINDOW: the frame's bottom-right corner dragged, as a user would, to the
# screen's; the frame is then to be as it was.
drag_to_corner() {
  local before w h x y
  before=$(frame_rect "$1")
  IFS='x+' read -r w h x y <<<"$before"
  xdotool mousemove $((x + w - 2)) $((y + h - 2)) mousedown 1
  xdotool sleep 0.1 mousemove 700 600 sleep 0.1 mousemove 1023 767 sleep 0.1 mouseup 1
  sleep 0.5
  [ "$(frame_rect "$1")" = "$before" ] ||
    fail "$case: dragged to the screen's corner, $before became $(frame_rect "$1")"
}

# Each case starts the program over its pages, with the title page active.
keyboard_onto_missing_list() {
  continue_on
  xdotool key Tab Down Down Down Down  # (ay) to (eh)
  open_box
  answer_box
  expect_focus RhymesForm "radio button: (eh) (checked)"
  xdotool key Down
  expect_text I.1
}
click_on_missing_list() {
  continue_on
  click "(eh)"
  open_box
  answer_box
  expect_focus RhymesForm "radio button: (eh) (checked)"
  xdotool key Down
  expect_text I.1
}
display_then_missing_help_page() {
  continue_on
  click "$DISPLAY_NAME" 200 100
  choose s v
  open_box
  answer_box
  expect_focus RhymesForm "text: $DISPLAY_NAME"
}
missing_help_page_unchecks_focused_button() {
  continue_on
  xdotool key Tab  # (ay)
  choose s v
  open_box
  answer_box
  # Back on (ay), which the failed page unchecked; getting the focus does not check it.
  expect_focus RhymesForm "radio button: (ay)"
  [ -z "$(atspi text RhymesForm)" ] || fail "$case: a page was loaded after OK"
}
restore_gives_the_active_window_back() {
  xdotool windowactivate "$main"
  wait_active RhymesForm
  xdotool windowminimize "$main"
  wait_for 10 no_window RhymesForm || die "$case: minimise left the main window up"
  wait_for 10 no_window "Title Page" || fail "$case: the title page stayed up"
  xdotool windowactivate "$main"
  wait_window RhymesForm >/dev/null
  wait_window "Title Page" >/dev/null
  wait_active RhymesForm
  expect_focus RhymesForm "radio button: Single (checked)"
}
error_box_commands() {
  continue_on
  click "(eh)"
  open_box
  local actions
  actions=$(allowed "$box")
  [[ $actions == *_NET_WM_ACTION_CLOSE* ]] || fail "$case: the box cannot be closed: $actions"
  [[ $actions != *MAXIMIZE* && $actions != *RESIZE* ]] || fail "$case: the box can grow: $actions"
  # Some window managers offer minimise on every window; the box comes straight back.
  xdotool windowminimize "$box"
  sleep 0.3
  open_box
  wait_active Versewell
  [ "$(atspi enabled RhymesForm)" = no ] || fail "$case: the main window took input under the box"
  answer_box
  [ "$(atspi enabled RhymesForm)" = yes ] || fail "$case: the main window stays disabled after OK"
}
# With the title page still up: minimising the main window under the box would take both forms.
minimise_under_the_error_box() {
  xdotool windowactivate "$main"
  wait_active RhymesForm
  click "(eh)"
  open_box
  xdotool windowminimize "$main"
  sleep 0.3
  wait_window RhymesForm 5 >/dev/null
  wait_window "Title Page" 5 >/dev/null
  wait_active Versewell
  answer_box
  [ -n "$(window "Title Page")" ] || fail "$case: the title page did not come back"
  expect_focus RhymesForm "radio button: (eh) (checked)"
}
placed_by_outer_corner_and_maximised() {
  [[ $(frame_rect "$main") == *+5+18 ]] || fail "$case: main window frame at $(frame_rect "$main")"
  [[ $(frame_rect "$title") == *+6+21 ]] || fail "$case: title page frame at $(frame_rect "$title")"
  [[ $(allowed "$title") == *MAXIMIZE_HORZ* ]] || fail "$case: the title page cannot be maximised"
  continue_on
  local normal designed size
  normal=$(frame_rect "$main")
  designed=$(place "$DISPLAY_NAME") size=$(atspi size RhymesForm "$DISPLAY_NAME")
  drag_to_corner "$main"
  # A double click on the title bar maximises; the controls stay at their designed place.
  xdotool mousemove 300 28 click --repeat 2 --delay 80 1
  wait_for 10 maximised || die "$case: a double click on the title bar did not maximise"
  local w h x y
  IFS='x+' read -r w h x y <<<"$(frame_rect "$main")"
  ((w >= 1014 && h >= 758 && x == 0 && y == 0)) || fail "$case: maximised to ${w}x$h+$x+$y"
  [ "$(place "$DISPLAY_NAME")" = "$designed" ] ||
    fail "$case: maximised, the display moved from $designed to $(place "$DISPLAY_NAME")"
  [ "$(atspi size RhymesForm "$DISPLAY_NAME")" = "$size" ] ||
    fail "$case: maximised, the display grew from $size to $(atspi size RhymesForm "$DISPLAY_NAME")"
  xdotool mousemove 300 8 click --repeat 2 --delay 80 1
  wait_for 10 not_maximised || die "$case: a second double click did not restore"
  [ "$(frame_rect "$main")" = "$normal" ] || fail "$case: restored to $(frame_rect "$main")"
}
title_page_boxes_act_on_it_alone() {
  local normal w h x y
  normal=$(frame_rect "$title")
  drag_to_corner "$title"
  xdotool mousemove 300 30 click --repeat 2 --delay 80 1
  wait_for 10 maximised "$title" || die "$case: a double click on its title bar did not maximise it"
  IFS='x+' read -r w h x y <<<"$(frame_rect "$title")"
  ((w >= 1014 && h >= 758 && x == 0 && y == 0)) || fail "$case: maximised to ${w}x$h+$x+$y"
  ! maximised "$main" || fail "$case: the main window was maximised with it"
  xdotool mousemove 300 8 click --repeat 2 --delay 80 1
  wait_for 10 not_maximised "$title" || die "$case: a second double click did not restore it"
  [ "$(frame_rect "$title")" = "$normal" ] || fail "$case: restored to $(frame_rect "$title")"
  xdotool windowminimize "$title"
  wait_for 10 no_window "Title Page" || die "$case: minimise left the title page up"
  sleep 0.3
  [ -n "$(window RhymesForm)" ] || fail "$case: the main window went with the title page"
}
# What the screen reader heard in this case, repeats of a line as one: a window reported active
# again while it is active is no change to speak.
heard() { uniq "$work/heard"; }
heard_line() { heard | grep -qxF "$1"; }
start_activates_each_window_once() {
  sleep 0.5  # time for any late activation to come in
  local expected=$'activated RhymesForm\nactivated Title Page'
  [ "$(heard | grep '^activated')" = "$expected" ] ||
    fail "$case: at start a screen reader heard: $(heard | grep '^activated' | tr '\n' ',')"
}
new_page_is_announced() {
  continue_on
  xdotool key Down  # Double, with (ay)
  local line
  line="inserted into $DISPLAY_NAME: $(head -n 1 "$data/A.2" | tr -d '\r')"
  wait_for 10 heard_line "$line" || fail "$case: a screen reader did not hear '$line'"
}
# maximised [WINDOW]: the main window unless told.
maximised() { xprop -id "${1:-$main}" _NET_WM_STATE | grep -q MAXIMIZED_VERT; }
not_maximised() { ! maximised "$@"; }

# A screen reader's stand-in listens from before the program starts. While one listens, Qt hands
# every key to the accessibility registry first and posts it back later: such a case leaves the
# program as a screen reader would, without a key that could still be on its way at the end.
listen() {
  : >"$work/heard"
  atspi listen >"$work/heard" 2>"$work/listen.log" &
  listener=$!
  wait_for 15 grep -q '^ready$' "$work/heard" || die "the screen reader's stand-in did not start"
}
exit_by_reader() {
  atspi press RhymesForm Exit || die "$case: no Exit entry to press"
  expect_clean_end "File > Exit, pressed by the screen reader,"
  kill "$listener"
  wait "$listener" || true
}

start_x
start_accessibility

# case                                        reader   missing pages
cases=(
  "keyboard_onto_missing_list                 -        Eh.1"
  "click_on_missing_list                      -        Eh.1"
  "display_then_missing_help_page             -        Vowel.Txt"
  "missing_help_page_unchecks_focused_button  -        Vowel.Txt"
  "restore_gives_the_active_window_back       -"
  "error_box_commands                         -        Eh.1"
  "minimise_under_the_error_box               -        Eh.1"
  "placed_by_outer_corner_and_maximised       -"
  "title_page_boxes_act_on_it_alone           -"
  "start_activates_each_window_once           listens"
  "new_page_is_announced                      listens"
)
for row in "${cases[@]}"; do
  read -r case reader missing <<<"$row"
  [ "$reader" = listens ] && listen
  # shellcheck disable=SC2086
  start_app "$(pages $missing)" "$bin"
  wait_started
  before=$failures
  "$case"
  [ "$(active_name)" = RhymesForm ] || xdotool windowactivate --sync "$main"
  if [ "$reader" = listens ]; then exit_by_reader; else exit_by_menu; fi
  [ $failures -eq "$before" ] && echo "ok: $case"
done

[ $failures -eq 0 ] && echo "windows: all checks passed"
exit $((failures > 0))
