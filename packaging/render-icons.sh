#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Versewell developers
# SPDX-License-Identifier: MIT
# Renders the PNG icons from the SVG. Run it after changing the SVG and commit the PNGs with it,
# so that building and packaging need no SVG renderer.
set -euo pipefail
cd "$(dirname "$0")/icons/hicolor"

command -v rsvg-convert >/dev/null || { echo "render-icons: rsvg-convert is missing (librsvg2-bin)" >&2; exit 1; }

svg=scalable/apps/org.versewell.versewell.svg
for size in 16 32 48 64 128 256; do
  mkdir -p "${size}x${size}/apps"
  rsvg-convert --width "$size" --height "$size" --keep-aspect-ratio \
    --output "${size}x${size}/apps/org.versewell.versewell.png" "$svg"
done
