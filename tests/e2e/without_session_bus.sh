#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Versewell developers
# SPDX-License-Identifier: MIT
# without_session_bus.sh VERSEWELL DATA_DIR: on an X display with no session bus to be found, the
# program ends with exit code 0 after Exit. In a sanitizer build that exit is also the leak
# check, which the libraries' own leaks from the failed bus lookup must not fail.
set -euo pipefail
bin=$(realpath "$1") data=$(realpath "$2")
source "$(dirname "$0")/xsession.sh"

start_x
unset DBUS_SESSION_BUS_ADDRESS
start_app "$data" "$bin"
wait_started
xdotool key Return
wait_active RhymesForm
exit_by_menu
[ $failures -eq 0 ] && echo "without a session bus: all checks passed"
exit $((failures > 0))
