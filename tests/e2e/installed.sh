#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Versewell developers
# SPDX-License-Identifier: MIT
# installed.sh CMAKE BUILD_DIR STAGE_SH [ENTRY]: installs BUILD_DIR into a scratch DESTDIR with
# STAGE_SH, starts the staged desktop entry ENTRY (org.versewell.versewell.desktop unless given):
# its Exec in its Path on a real X server, as a desktop would. Checks that the program finds its
# pages there: a rhyme list shows whole, no error box comes up, and File > Exit ends it with 0.
set -euo pipefail
cmake=$1 build=$2 stage_sh=$3 entry_name=${4:-org.versewell.versewell.desktop}
source "$(dirname "$0")/xsession.sh"

stage=$work/stage
prefix=/usr
bash "$stage_sh" "$cmake" "$build" "$stage" "$prefix" >"$work/install.log" 2>&1 ||
  die "staging the install failed"
: >"$work/install.log"

entry=$stage$prefix/share/applications/$entry_name
[ -f "$entry" ] || die "no desktop entry at $entry"
key() { sed -n '/^\[Desktop Entry\]/,/^\[/{s/^'"$1"'=//p}' "$entry"; }
command=$(key Exec) path=$(key Path)
# The entry names the program by itself, quoted only when its path needs it.
[[ $command == \"*\" ]] && command=${command:1:-1}
[[ $command == /* && $command != *[[:space:]%]* ]] || die "Exec is not one absolute program: '$command'"
[ -x "$stage$command" ] || die "Exec $command is not installed in the stage"
[ -d "$stage$path" ] || die "Path $path is not installed in the stage"

start_x
start_accessibility
start_app "$stage$path" "$stage$command"
copy_first_list
page=$stage$path/A.1
if ! clipboard_is "$page"; then
  fail "the display did not hold all of $path/A.1 (heading '$(head -n 1 "$page" | tr -d '\r')'); clipboard starts:"
  xclip -o -selection clipboard 2>/dev/null | head -n 3 >&2 || true
fi
# A dock puts a window under the entry whose StartupWMClass is its X class's instance name, or,
# when no entry claims that, its class name; no other entry may claim the instance name.
read -r instance class < <(xprop -id "$(window RhymesForm)" -notype WM_CLASS |
  sed -n 's/^WM_CLASS = "\([^"]*\)", "\([^"]*\)"$/\1 \2/p')
claim=$(key StartupWMClass)
[ "$claim" = "$instance" ] || [ "$claim" = "$class" ] ||
  fail "the main window's class ($instance, $class) is not the entry's StartupWMClass $claim"
for other in "$stage$prefix"/share/applications/*.desktop; do
  [ "$other" = "$entry" ] && continue
  [ "$(sed -n 's/^StartupWMClass=//p' "$other")" = "$instance" ] &&
    fail "${other##*/} claims this entry's windows too, by their instance name $instance"
done
if [ -n "$(window Versewell)" ]; then
  fail "an error box came up:"
  atspi tree Versewell >&2 || true
  xdotool key Return
fi

exit_by_menu

[ $failures -eq 0 ] && echo "installed: $command in $path shows its pages and ends with 0"
exit $((failures > 0))
