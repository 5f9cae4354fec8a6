#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Versewell developers
# SPDX-License-Identifier: MIT
# reuse-lint.sh: checks that every file of the tree states its copyright and licence (`reuse
# lint`), on a copy of the tree as it stands without what builds leave in it, so that no git
# is needed to tell the two apart.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v reuse >/dev/null || { echo "reuse-lint: reuse is missing (scripts/setup.sh check)" >&2; exit 1; }
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
packaging/copy-tree.sh . "$copy"
reuse --root "$copy" lint
