#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Versewell developers
# SPDX-License-Identifier: MIT
# stage.sh CMAKE BUILD_DIR STAGE PREFIX: a fresh `cmake --install` of BUILD_DIR into STAGE.
set -euo pipefail
cmake=$1 build=$2 stage=$3 prefix=$4
rm -rf "$stage"
mkdir -p "$stage"
DESTDIR=$stage "$cmake" --install "$build" --prefix "$prefix"
