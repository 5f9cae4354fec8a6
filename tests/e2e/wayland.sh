#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Versewell developers
# SPDX-License-Identifier: MIT
# wayland.sh VERSEWELL DATA_DIR: the program on Qt's Wayland plugin under weston, by keyboard:
# both windows at start with the title page active and the focus on Continue, every rhyme list
# and help page, Copy, and Exit. Windows, focus and text are read from the accessibility bus.
# Weston's headless backend offers no seat, so no key could reach the program there; weston runs
# with its X11 backend on a private Xvfb instead, and passes the keys typed into its window on to
# the program, which is given no X display of its own. Exit code 77 when weston cannot start.
set -euo pipefail
bin=$(realpath "$1") data=$(realpath "$2")
source "$(dirname "$0")/xsession.sh"

command -v weston >/dev/null || { echo "SKIP: weston is not installed"; exit $SKIP; }
command -v wl-paste >/dev/null || { echo "SKIP: wl-paste (wl-clipboard) is not installed"; exit $SKIP; }
compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-*.so" >/dev/null ||
  { echo "SKIP: Qt's Wayland plugin (qt6-wayland) is not installed"; exit $SKIP; }

readonly DISPLAY_NAME="Rhyme list or help page"
mkdir "$work/pages"
cp "$data"/*.[123] "$data"/*.Txt "$work/pages/"

start_x
start_accessibility

# A socket name of its own, in the private runtime directory start_x made.
socket=versewell-$$
weston_up_or_ended() { [ -S "$XDG_RUNTIME_DIR/$socket" ] || ended "$weston_pid"; }
weston --backend=x11-backend.so --use-pixman --socket="$socket" --idle-time=0 \
  --width=1024 --height=768 >"$work/weston.log" 2>&1 &
weston_pid=$!
if ! wait_for 15 weston_up_or_ended || ended "$weston_pid"; then
  echo "SKIP: weston could not start:"
  cat "$work/weston.log"
  exit $SKIP
fi
# The keys go to weston's window, which passes them to the Wayland window it has activated.
compositor_window() { xdotool search --class '^Weston Compositor$' 2>/dev/null | head -n 1 | grep .; }
wait_for 15 compositor_window || die "weston's window did not come up"
compositor=$(compositor_window)
xdotool windowactivate --sync "$compositor"

# Qt's Wayland plugin leaves its display's objects, and the clipboard's text they hold, to the
# process's end, and Mesa, which it loads, is unloaded holding a buffer the leak check cannot name:
# the sanitizer build checks this case for memory errors only; the X cases check for leaks.
start_app "$work/pages" env -u DISPLAY WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
  LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}detect_leaks=0" "$bin"

state_is() { [ "$(atspi "$1" "$2" ${3:+"$3"})" = "$4" ]; }
wait_state() {
  wait_for 15 state_is "$@" || die "'$2'${3:+ '$3'}: $1 is not $4"
}
expect_focus() {
  wait_for 10 focus_is "$1" "$2" || fail "focus in '$1' on '$(atspi focus "$1")', not '$2'"
}
expect_text() {
  wait_for 10 text_is RhymesForm "$(lf "$1")" || fail "$2 did not show $1"
}
# open_menu MENU ENTRY: the menu bar's menu of mnemonic MENU, waited for until ENTRY is on screen.
# A key typed while weston still hands the keyboard back from a closed menu is lost, so the key
# is typed again while no menu is open.
open_menu() {
  local try
  for try in 1 2 3; do
    xdotool key "alt+$1"
    wait_for 3 state_is showing RhymesForm "$2" yes && return
  done
  die "alt+$1 did not open the menu of '$2'"
}

# Start: both windows up, the title page in front and active, the focus on Continue.
wait_state showing "Title Page" "" yes
wait_state showing RhymesForm "" yes
grep -q libqwayland "/proc/$app_pid/maps" || die "the program is not on Qt's Wayland plugin"
wait_state active "Title Page" "" yes
expect_focus "Title Page" "push button: Continue"

xdotool key Return
wait_state showing "Title Page" "" no
wait_state active RhymesForm "" yes
expect_focus RhymesForm "radio button: Single (checked)"

# Every rhyme list: each rhyme type in turn, then down the vowels and back up to (ay).
vowels=(A Ah At E Eh I It O Ob Oo Ow Oy U Up Ur)
for kind in 1 2 3; do
  if [ "$kind" -gt 1 ]; then
    xdotool key shift+Tab Down
    expect_text "A.$kind" "rhyme type $kind"
  fi
  xdotool key Tab
  for ((v = 1; v < ${#vowels[@]}; v++)); do
    xdotool key Down
    expect_text "${vowels[v]}.$kind" "Down to vowel $v"
  done
  for ((v = ${#vowels[@]} - 2; v >= 0; v--)); do
    xdotool key Up
    expect_text "${vowels[v]}.$kind" "Up to vowel $v"
  done
done

# Every help page by its menu's keys; Rhyming Rules has no mnemonic and is the third entry.
help_pages=(
  "s v Vowel.Txt" "s s Scroll.Txt" "s c Paste.Txt"
  "t p Poetrule.Txt" "t s Stanza.Txt" "t Down+Down+Return Rimerule.Txt" "t m Meter.Txt"
  "r c Changes.Txt" "r a Advice.Txt"
)
first_entry() { case $1 in s) echo "Vowel Selection" ;; t) echo "Poetry Rules" ;; r) echo "Advice to Author" ;; esac; }
for row in "${help_pages[@]}"; do
  read -r menu keys page <<<"$row"
  open_menu "$menu" "$(first_entry "$menu")"
  # shellcheck disable=SC2086
  xdotool key ${keys//+/ }
  expect_text "$page" "alt+$menu $keys"
done

# All of the last page, from the keyboard, copied; a Wayland client reads the clipboard.
# Tab goes on from whichever control the menus gave the focus back to.
for _ in 1 2 3; do
  focus_is RhymesForm "text: $DISPLAY_NAME" && break
  xdotool key Tab
  sleep 0.2
done
expect_focus RhymesForm "text: $DISPLAY_NAME"
xdotool key ctrl+a
open_menu f Copy
xdotool key c
copied() { WAYLAND_DISPLAY=$socket wl-paste --no-newline 2>/dev/null | cmp -s - "$data/Advice.Txt"; }
wait_for 10 copied || fail "File > Copy did not put Advice.Txt, CR LF, on the clipboard"
wait_state active RhymesForm "" yes

open_menu f Exit
xdotool key e
expect_clean_end "File > Exit"

[ $failures -eq 0 ] && echo "wayland: all checks passed"
exit $((failures > 0))
