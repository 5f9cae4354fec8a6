#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Versewell developers
# SPDX-License-Identifier: MIT
# update-screenshot.sh [BUILD_DIR]: runs the end-to-end test in BUILD_DIR (build-e2e by default,
# configured when new) and makes its picture of the main window, (eh) double rhymes on the
# shipped pages, the README's docs/screenshot.png.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-e2e}
[ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" -DVERSEWELL_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target versewell
shot=$build/tests/e2e/screenshots/main-window.png
rm -f "$shot"
ctest --test-dir "$build" -R '^e2e_browse$' --output-on-failure
[ -f "$shot" ] || { echo "update-screenshot: the test made no picture (skipped?)" >&2; exit 1; }
cp "$shot" "$root/docs/screenshot.png"
echo "docs/screenshot.png: $(identify -format '%wx%h' "$root/docs/screenshot.png") from $shot"
