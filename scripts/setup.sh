#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Versewell developers
# SPDX-License-Identifier: MIT
# setup.sh [run|check|build-dep|package] [--print]: installs the Debian 12 packages that one of
# these jobs needs; with --print, only lists those that are missing.
#   run        building the program and running it (./run.sh)
#   check      that, and everything the tests need (./check.sh)
#   build-dep  building the Debian package: debian/control's Build-Depends and build-essential,
#              by apt-get build-dep (packaging/build-deb.sh)
#   package    the CI's tools that check the built package (.ci/run)
# Safe to run again: it installs only what is missing and says nothing when all is present.
set -euo pipefail
job=${1:-check}
print=${2:-}

# What building needs is in debian/control's Build-Depends as well.
run=(
  # a compiler and a build tool for CMake; Qt's development package brings the platform plugins
  g++ make cmake qt6-base-dev
  # the window manager's frame is asked of X directly
  libxcb1-dev pkg-config
  # the font configuration is read ahead at start
  libfontconfig-dev
  # the faces that stand in for the Windows ones
  fonts-liberation fonts-cantarell
)
check=(
  # the sanitizer build, the tests and the benchmarks
  clang libclang-rt-14-dev libgtest-dev libgmock-dev libbenchmark-dev libx11-dev fonts-dejavu-core
  # the start-up benchmark watches the title page being drawn
  libxdamage-dev
  # end-to-end tests on a real X server
  xvfb openbox xdotool xclip x11-utils imagemagick
  # and their window text, read from the accessibility bus
  dbus-daemon dbus-bin at-spi2-core python3-dbus python3-gi
  # and on Wayland: a compositor, Qt's Wayland plugin, and a client that reads the clipboard
  weston qt6-wayland wl-clipboard
  # page generator (node and npm come from Debian unless the machine has them already)
  wamerican wbritish espeak-ng
  # install checks, and rendering the icons from their SVG
  desktop-file-utils appstream librsvg2-bin
  # every file's copyright and licence, in CI
  reuse
)
package=(
  # the package's own checks, and the tools of the field for its clean-root tests: a minimal
  # Debian root, installed-package tests in it, install and purge in it
  dpkg-dev lintian mmdebstrap autopkgtest piuparts
  # the display that ./run.sh's program is started on in the clean root
  xvfb openbox xdotool x11-utils
)

case $job in
  run) packages=("${run[@]}") ;;
  check)
    packages=("${run[@]}" "${check[@]}")
    command -v npm >/dev/null || packages+=(nodejs npm)
    ;;
  build-dep) packages=() ;;
  package) packages=("${package[@]}") ;;
  *) echo "usage: setup.sh [run|check|build-dep|package]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
root=$(cd "$(dirname "$0")/.." && pwd)
# What dpkg-checkbuilddeps finds unmet, or all of it without dpkg-dev to ask.
if [ "$job" = build-dep ] && ! unmet=$(cd "$root" && dpkg-checkbuilddeps 2>&1); then
  missing=("the Build-Depends of debian/control:${unmet#*Unmet build dependencies:}")
fi
if [ "$print" = --print ]; then
  [ ${#missing[@]} -eq 0 ] || printf '%s\n' "${missing[@]}"
  exit 0
fi
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "setup: need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  sudo=(sudo)
fi
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
log=$(mktemp "${TMPDIR:-/tmp}/versewell-setup.XXXXXX")
trap 'rm -f "$log"' EXIT
# apt-get ARGS...: apt's own output goes to the log, shown only when it fails; what the user sees
# is one line a step, read from apt's status lines (dlstatus: fetching, pmstatus: dpkg's work),
# with the step's progress at each tenth.
apt_steps() {
  local rc
  : >"$log"
  set +e
  "${sudo[@]}" apt-get -o APT::Status-Fd=3 -o Dpkg::Use-Pty=0 "$@" 3>&1 >>"$log" 2>&1 |
    awk -F: -v what="$1" '
      function step(name) { if (name == now) return; if (now != "") printf "\n"; now = name; shown = -10
        printf "setup: %s", name; fflush() }
      $1 == "dlstatus" { step(what == "update" ? "fetching the package lists" : "downloading the packages") }
      $1 == "pmstatus" { step("unpacking and configuring them") }
      now != "" && $3 >= shown + 10 { shown = int($3 / 10) * 10; printf " %d%%", shown; fflush() }
      END { if (now != "") printf "\n" }'
  rc=${PIPESTATUS[0]}
  set -e
  [ "$rc" -eq 0 ] && return
  tail -n 20 "$log" >&2
  echo "setup: apt-get $1 failed" >&2
  exit "$rc"
}
apt_steps update
if [ "$job" = build-dep ]; then
  apt_steps build-dep -y --no-install-recommends "$root"
else
  apt_steps install -y --no-install-recommends "${missing[@]}"
fi
