# SPDX-FileCopyrightText: 2026 The Versewell developers
# SPDX-License-Identifier: MIT

# Sourced by the scripts that drive the real program: a private X server with a window manager,
# a private D-Bus session for the accessibility bus, and the helpers to wait on and look at them.
# Everything started here is ended by the EXIT trap, children before parents.

readonly SKIP=77
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/versewell-x.XXXXXX")
app_pid= xvfb_pid=
failures=0

fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
# An unmet step leaves nothing useful to check after it.
die() {
  echo "FAIL: $*" >&2
  for log in "$work"/*.log; do
    [ -s "$log" ] && { echo "--- ${log##*/}"; tail -n 40 "$log"; } >&2
  done
  exit 1
}

# Descendants first, so none is left to its grandparent's death and lost from the walk.
kill_tree() {
  local child
  for child in $(ps -o pid= --ppid "$1" 2>/dev/null); do kill_tree "$child"; done
  kill "$1" 2>/dev/null || true
}
cleanup() {
  local pid
  for pid in $(jobs -p); do kill_tree "$pid"; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# wait_for SECONDS COMMAND...: polls COMMAND until it succeeds; fails after SECONDS.
wait_for() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.05
  done
}

# An ended child stays a zombie until it is waited for.
ended() {
  local state
  state=$(ps -o stat= -p "$1") || return 0
  [[ $state == Z* ]]
}
# Xvfb writes its display number, with a line end, once it listens.
xvfb_up_or_ended() { grep -q '^[0-9][0-9]*$' "$work/display" || ended "$xvfb_pid"; }
wm_running() { xprop -root -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# start_x [WxH]: Xvfb on a display number of its own choosing, 1024x768 unless told, then
# openbox; skips when Xvfb cannot start.
# The drivers of the program then call start_accessibility; a timing leaves it off.
start_x() {
  command -v Xvfb >/dev/null || { echo "SKIP: Xvfb is not installed"; exit $SKIP; }
  : >"$work/display"
  Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  if ! wait_for 15 xvfb_up_or_ended || ended "$xvfb_pid"; then
    echo "SKIP: Xvfb could not start:"
    cat "$work/xvfb.log"
    exit $SKIP
  fi
  export DISPLAY=:$(head -n 1 "$work/display")
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM
  mkdir -m 700 "$work/runtime"
  export XDG_RUNTIME_DIR=$work/runtime
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  wait_for 15 wm_running || die "openbox did not take the display $DISPLAY"
}

# A private session bus with the accessibility bus, through which Qt reports its windows.
start_accessibility() {
  dbus-daemon --session --nofork --nopidfile --print-address=4 4>"$work/bus" >"$work/dbus.log" 2>&1 &
  wait_for 15 grep -q . "$work/bus" || die "the D-Bus session did not start"
  export DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
  # Up before the program starts, so that it registers its windows from the first.
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>>"$work/dbus.log" || die "the accessibility bus did not start"
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# start_app DIR COMMAND...: runs the program in DIR, its output in app.log.
start_app() {
  local dir=$1
  shift
  (cd "$dir" && exec "$@") >"$work/app.log" 2>&1 &
  app_pid=$!
}

# The program's window of exactly this title, shown on screen.
window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
window_or_end() { [ -n "$(window "$1")" ] || { [ -n "$app_pid" ] && app_ended; }; }
wait_window() {
  wait_for "${2:-15}" window_or_end "$1" && [ -n "$(window "$1")" ] || die "no window '$1' came up"
  window "$1"
}
no_window() { [ -z "$(window "$1")" ]; }
active_name() { xdotool getactivewindow getwindowname 2>/dev/null; }
active_is() { [ "$(active_name)" = "$1" ]; }
wait_active() {
  wait_for 15 active_is "$1" || die "'$1' did not become active (active: '$(active_name)')"
}
# wait_started [SECONDS]: the program's start, the title page up within SECONDS (15 unless told)
# over the main window, and active. Sets title and main to the two windows.
wait_started() {
  title=$(wait_window "Title Page" "${1:-15}")
  main=$(wait_window RhymesForm)
  wait_active "Title Page"
}
# continue_on: Enter on the title page's Continue, which leaves the main window active alone.
continue_on() {
  xdotool key Return
  wait_for 10 no_window "Title Page" || die "${case:+$case: }Continue left the title page up"
  wait_active RhymesForm
}

# The accessibility tree, as the program reports it.
atspi() { /usr/bin/python3 "$here/atspi.py" "$@"; }
# focus_is TITLE "ROLE: NAME": the window's focused control, as `atspi.py focus` prints it.
focus_is() { [ "$(atspi focus "$1")" = "$2" ]; }

# settled WHAT COMMAND...: COMMAND's output once two looks half a second apart agree, as Qt opens,
# closes and maps what it needs while it settles; dies naming WHAT when they never do.
settled() {
  local what=$1 last= now
  shift
  for _ in $(seq 20); do
    now=$("$@")
    [ "$now" = "$last" ] && { echo "$now"; return; }
    last=$now
    sleep 0.5
  done
  die "$case: $what did not settle"
}
# recovered CASE WHEN: with the fault gone, Down from (ah) to (at) shows At.1 of $data; then
# File > Exit ends the program.
recovered() {
  xdotool key Down  # (at)
  wait_for 10 text_is RhymesForm "$(lf At.1)" || fail "$1: $2, (at) did not show At.1"
  exit_by_menu
}
# ok_error_box CASE MESSAGE: the error box shows MESSAGE with the stop icon and one OK button;
# OK closes it and the main window is active again.
ok_error_box() {
  printf 'alert message: Versewell\n  graphic: \n  label: %s\n  panel: \n    push button: OK\n' \
    "$2" >"$work/box.expected"
  wait_for 10 tree_is Versewell "$work/box.expected" || {
    fail "$1: the error box is not '$2' with one OK button:"
    diff "$work/box.expected" "$work/tree" >&2 || true
  }
  xdotool key Return
  wait_for 10 no_window Versewell || die "$1: OK did not close the error box"
  wait_active RhymesForm
}
# lf PAGE: a page of $data as the display reads it back over the accessibility bus: LF line ends,
# its Windows-1252 bytes in UTF-8. Prints the copy's path.
lf() {
  tr -d '\r' <"$data/$1" | iconv -f WINDOWS-1252 -t UTF-8 >"$work/$1.lf" && echo "$work/$1.lf"
}
# text_is TITLE FILE: the window's display holds FILE's text (as Qt reports it, LF line ends).
text_is() { atspi text "$1" 2>/dev/null | cmp -s - "$2"; }
# tree_is TITLE FILE: the window's controls are FILE's lines, as `atspi.py tree` prints them.
tree_is() { atspi tree "$1" >"$work/tree" 2>/dev/null && cmp -s "$work/tree" "$2"; }

# clipboard_is FILE: the clipboard holds exactly FILE's bytes, waited for a few seconds.
clipboard_has() { xclip -o -selection clipboard 2>/dev/null | cmp -s - "$1"; }
clipboard_is() { wait_for 10 clipboard_has "$1"; }
show_clipboard_diff() {
  xclip -o -selection clipboard 2>/dev/null >"$work/clipboard" || true
  echo "expected (<) and on the clipboard (>), as od -c:" >&2
  diff <(od -c "$1" | head -n 20) <(od -c "$work/clipboard" | head -n 20) >&2 || true
}

# Outer rectangle of a window, frame included, as WxH+X+Y.
frame_rect() {
  local x y w h l=0 r=0 t=0 b=0
  eval "$(xwininfo -id "$1" | awk -F: '
    /Absolute upper-left X/ {print "x=" $2+0} /Absolute upper-left Y/ {print "y=" $2+0}
    /^ *Width/ {print "w=" $2+0} /^ *Height/ {print "h=" $2+0}')"
  read -r l r t b < <(xprop -id "$1" -notype _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ,)
  echo "$((w + l + r))x$((h + t + b))+$((x - l))+$((y - t))"
}

# grab OUT: a picture of the screen as PPM, once two grabs in a row agree, so that the last
# paint is in.
grab() {
  local last= now
  for _ in $(seq 40); do
    import -window root -depth 8 "ppm:$1"
    now=$(md5sum <"$1")
    [ "$now" = "$last" ] && return
    last=$now
    sleep 0.05
  done
}

# shoot OUT WINDOW...: a picture of the screen cut to the windows' frames.
shoot() {
  local out=$1 left=99999 top=99999 right=0 bottom=0 win rect w h x y
  shift
  for win in "$@"; do
    rect=$(frame_rect "$win")
    IFS='x+' read -r w h x y <<<"$rect"
    ((x < 0)) && { w=$((w + x)); x=0; }
    ((y < 0)) && { h=$((h + y)); y=0; }
    ((x < left)) && left=$x
    ((y < top)) && top=$y
    ((x + w > right)) && right=$((x + w))
    ((y + h > bottom)) && bottom=$((y + h))
  done
  grab "$work/grab.ppm"
  convert "$work/grab.ppm" \
    -crop "$((right - left))x$((bottom - top))+$left+$top" +repage -strip "$out"
}

app_ended() { ended "$app_pid"; }
# finish_app SECONDS: waits for the program to end and sets app_rc to its exit code.
finish_app() {
  wait_for "$1" app_ended || die "the program did not end within $1 s"
  app_rc=0
  wait "$app_pid" || app_rc=$?
}

# copy_first_list [SECONDS]: from the title page, up within SECONDS (15 unless told), to the main
# window's first rhyme list, A.1, and all of its display copied to the clipboard.
copy_first_list() {
  local title main  # wait_started sets these; kept from the caller
  wait_started "$@"
  xdotool key Return
  wait_active RhymesForm
  # Focus starts on Single; Tab goes to (ay), Down shows (ah) and Up (ay) again: A.1. Then all
  # of the display, copied.
  xdotool key Tab Down Up
  xdotool mousemove --window "$main" 360 220 click 1 key ctrl+a alt+f c
}

# A menu is the program's one window on screen that the window manager does not frame.
menu_up() {
  local win
  for win in $(xdotool search --onlyvisible --class Versewell 2>/dev/null); do
    xwininfo -id "$win" 2>/dev/null | grep -q 'Override Redirect State: yes' && return 0
  done
  return 1
}
# choose MENU ENTRY: the menu bar's menu of mnemonic MENU, then its entry of mnemonic ENTRY. The
# entry's key waits for the menu to be on screen; typed before, it would go to the window.
choose() {
  xdotool key "alt+$1"
  wait_for 10 menu_up || die "alt+$1 did not open its menu"
  xdotool key "$2"
}

# exit_by_menu: File > Exit must end the program with exit code 0; shows what it printed.
exit_by_menu() {
  choose f e
  expect_clean_end "File > Exit"
}
# expect_clean_end WHAT: WHAT has ended the program, with exit code 0; shows what it printed.
expect_clean_end() {
  finish_app 10
  [ "$app_rc" -eq 0 ] || fail "$1 ended the program with exit code $app_rc"
  if grep -q . "$work/app.log"; then
    echo "--- the program's output"
    cat "$work/app.log"
  fi
}

# wait_wm_ready: the window manager frames a window it is asked to map. Openbox announces itself
# before it has taken over the screen, and a window mapped in between is lost to it, never
# shown; so a probe window is mapped again until one is framed. A desktop session's manager is
# long up when a user starts a program.
wm_framed() {
  local win
  win=$(xdotool search --name '^window manager probe$' 2>/dev/null | head -n 1)
  [ -n "$win" ] && xprop -id "$win" WM_STATE 2>/dev/null | grep -q 'window state: Normal'
}
wait_wm_ready() {
  local deadline=$((SECONDS + 60)) probe framed=1
  until [ $framed -eq 0 ]; do
    [ $SECONDS -lt $deadline ] || die "the window manager framed no window in 60 s"
    xmessage -title 'window manager probe' probe >/dev/null 2>&1 &
    probe=$!
    framed=0
    wait_for 3 wm_framed || framed=1
    kill "$probe"
    wait "$probe" 2>/dev/null || true
  done
}

# start_entry ROOT ENTRY PAGE: starts the desktop entry ENTRY, a file under ROOT, as a desktop
# does: its Exec (under ROOT) in its Path (under ROOT). Checks that the first rhyme list it
# shows is PAGE, whole, that no error box comes up, and that File > Exit ends it with 0.
start_entry() {
  local root=$1 entry=$2 page=$3 command path
  [ -f "$entry" ] || die "no desktop entry at $entry"
  command=$(sed -n '/^\[Desktop Entry\]/,/^\[/{s/^Exec=//p}' "$entry")
  path=$(sed -n '/^\[Desktop Entry\]/,/^\[/{s/^Path=//p}' "$entry")
  # The entry names the program by itself, quoted only when its path needs it.
  [[ $command == \"*\" ]] && command=${command:1:-1}
  [[ $command == /* && $command != *[[:space:]%]* ]] || die "Exec is not one absolute program: '$command'"
  [ -x "$root$command" ] || die "Exec $command is not installed"
  [ -d "$root$path" ] || die "Path $path is not installed"
  start_app "$root$path" "$root$command"
  copy_first_list 30
  if ! clipboard_is "$page"; then
    fail "${entry##*/}: the display did not hold all of ${page##*/} (heading '$(head -n 1 "$page" | tr -d '\r')')"
    show_clipboard_diff "$page"
  fi
  # A dock puts a window under the entry whose StartupWMClass is its X class's instance name,
  # or, when no entry claims that, its class name; no other entry may claim the instance name.
  local instance class claim other
  read -r instance class < <(xprop -id "$(window RhymesForm)" -notype WM_CLASS |
    sed -n 's/^WM_CLASS = "\([^"]*\)", "\([^"]*\)"$/\1 \2/p')
  claim=$(sed -n '/^\[Desktop Entry\]/,/^\[/{s/^StartupWMClass=//p}' "$entry")
  [ "$claim" = "$instance" ] || [ "$claim" = "$class" ] ||
    fail "${entry##*/}: the main window's class ($instance, $class) is not its StartupWMClass $claim"
  for other in "${entry%/*}"/*.desktop; do
    [ "$other" = "$entry" ] && continue
    [ "$(sed -n 's/^StartupWMClass=//p' "$other")" = "$instance" ] &&
      fail "${other##*/} claims the windows of ${entry##*/} too, by their instance name $instance"
  done
  if [ -n "$(window Versewell)" ]; then
    fail "${entry##*/}: an error box came up"
    xdotool key Return
  fi
  exit_by_menu
}
