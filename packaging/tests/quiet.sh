#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Versewell developers
# SPDX-License-Identifier: MIT
# quiet.sh COMMAND...: fails when COMMAND fails or says anything, since some validators print
# their hints and warnings but still exit 0.
set -uo pipefail
out=$("$@" 2>&1)
rc=$?
[ -n "$out" ] && printf '%s\n' "$out"
[ $rc -eq 0 ] && [ -z "$out" ]
