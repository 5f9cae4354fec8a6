#!/usr/bin/env bash
# Installs what building and running need, builds the program and starts it on the pages in
# data/. Needs a display; without one the program says so on one line and exits with code 1.
set -euo pipefail
cd "$(dirname "$0")"
build=${BUILD:-build}

scripts/setup.sh run
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DVERSEWELL_TESTS=OFF -DVERSEWELL_BENCH=OFF >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target versewell
cd data
exec "../$build/app/versewell"
