#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Versewell developers
# SPDX-License-Identifier: MIT
# copy-tree.sh SOURCE_DIR DEST_DIR: copies the source tree as it stands, uncommitted changes
# included, without git's folder and what builds and installs leave in it.
set -euo pipefail
mkdir -p "$2"
tar -C "$1" --exclude=./.git --exclude='./build*' --exclude=./tools/node_modules \
  --exclude='./obj-*' --exclude=./debian/versewell --exclude=./debian/.debhelper \
  --exclude='./debian/*.substvars' --exclude=./debian/files --exclude='./debian/*debhelper*' \
  -cf - . | tar -C "$2" -xf -
