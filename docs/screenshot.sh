#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Versewell developers
# SPDX-License-Identifier: MIT
# screenshot.sh VERSEWELL DATA_DIR OUT.png: the README's picture, the main window framed by
# openbox with the (eh) double rhymes of DATA_DIR, made the same way on every machine: a private
# font configuration that knows only the two stand-in faces, fixed rendering settings, Xvfb at
# 1024x768 and 96 dpi, Qt on X11 with no scaling of its own. With --compare IMAGE, checks that
# IMAGE is that picture, pixel for pixel, instead of writing one.
set -euo pipefail
compare_with=
if [ "${1:-}" = --compare ]; then compare_with=$(realpath "$2"); shift 2; fi
bin=$(realpath "$1") data=$(realpath "$2") out=$3
source "$(dirname "$0")/../tests/e2e/xsession.sh"
command -v convert >/dev/null || { echo "SKIP: ImageMagick is not installed"; exit $SKIP; }

mkdir "$work/fontconfig"
cat >"$work/fontconfig/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/opentype/cantarell</dir>
  <dir>/usr/share/fonts/truetype/liberation</dir>
  <cachedir>$work/fontconfig/cache</cachedir>
  <match target="font">
    <edit name="antialias" mode="assign"><bool>true</bool></edit>
    <edit name="hinting" mode="assign"><bool>true</bool></edit>
    <edit name="hintstyle" mode="assign"><const>hintslight</const></edit>
    <edit name="rgba" mode="assign"><const>none</const></edit>
    <edit name="lcdfilter" mode="assign"><const>lcdnone</const></edit>
  </match>
</fontconfig>
CONF
export FONTCONFIG_FILE=$work/fontconfig/fonts.conf
# Nothing of the desktop this runs in: its scaling, style or platform theme.
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI QT_STYLE_OVERRIDE QT_QPA_PLATFORMTHEME \
  XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID

start_x 1024x768
export QT_ENABLE_HIGHDPI_SCALING=0 QT_QPA_PLATFORM=xcb
xprop -root -format RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t96\n')"
start_accessibility
start_app "$data" "$bin"
wait_started
continue_on
# Focus starts on Single: Down checks Double and shows (ay); Tab goes to (ay), four Downs to (eh).
xdotool key Down Tab Down Down Down Down
tr -d '\r' <"$data/Eh.2" >"$work/eh2.lf"
wait_for 10 text_is RhymesForm "$work/eh2.lf" || die "Double and (eh) did not show Eh.2"
shoot "$work/shot.png" "$main"
exit_by_menu
[ $failures -eq 0 ] || exit 1

if [ -z "$compare_with" ]; then
  cp "$work/shot.png" "$out"
  echo "screenshot: $(identify -format '%wx%h' "$out") in $out"
  exit 0
fi
differ=$(compare -metric AE "$compare_with" "$work/shot.png" "$work/diff.png" 2>&1) || true
if [ "$differ" != 0 ]; then
  cp "$work/shot.png" "$out"
  echo "FAIL: ${compare_with##*/} is not the picture the pages make now ($differ pixels differ;" \
    "the new one is $out): cmake --build <build dir> --target screenshot makes it again" >&2
  exit 1
fi
echo "screenshot: ${compare_with##*/} is the picture the pages make"
