#!/usr/bin/env bash
# Runs a Windows program of the build in the build tree's Wine session (see wine_session.sh):
#   wine.sh SESSION_DIR PROGRAM.exe [ARGUMENTS...]
set -euo pipefail
session=$1
shift
# winemenubuilder stays off: a shortcut an installer makes in the prefix is no entry in the
# menus of this machine's desktop.
export WINEPREFIX=$session/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d"
if [ -f "$session/display" ]; then
  DISPLAY=$(cat "$session/display")
  export DISPLAY
fi
exec timeout --kill-after=10 "${BMI_WINE_TIMEOUT:-900}" /usr/lib/wine/wine64 "$@"
