#!/usr/bin/env bash
# Installs the Debian 12 packages that building, testing and running Versewell need.
# Safe to run again: it installs only what is missing and says nothing when all is present.
set -euo pipefail

packages=(
  # build
  build-essential cmake clang libclang-rt-14-dev qt6-base-dev libgl-dev libx11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # fonts that stand in for the Windows faces
  fonts-liberation fonts-cantarell fonts-dejavu-core
  # end-to-end tests on a real X server
  xvfb openbox xdotool xclip x11-utils imagemagick
  # and their window text, read from the accessibility bus
  dbus-daemon dbus-bin at-spi2-core python3-dbus
  # page generator (node and npm come from Debian unless the machine has them already)
  wamerican
  # install checks, and rendering the icons from their SVG
  desktop-file-utils appstream librsvg2-bin
)

command -v npm >/dev/null || packages+=(nodejs npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "setup: need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  sudo=(sudo)
fi
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
