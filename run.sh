#!/usr/bin/env bash
# Installs what is missing, builds the calculator (and nothing else), and starts it on your
# display.
set -euo pipefail
cd "$(dirname "$0")"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run.sh: no display to show the calculator on (neither DISPLAY nor WAYLAND_DISPLAY is set); run it from a desktop session." >&2
  exit 1
fi
scripts/setup.sh bmi
exec build/bmi "$@"
