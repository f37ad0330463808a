#!/usr/bin/env bash
# Installs what is missing, builds, and starts the calculator on your display.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run.sh: no display to show the calculator on (DISPLAY is not set); run it from a desktop session." >&2
  exit 1
fi
exec build/bmi
