#!/usr/bin/env bash
# Cross-builds the calculator for 64-bit Windows on this Debian machine (mingw-w64, the preset
# windows): one build-windows/bmi.exe that needs only the DLLs every Windows has, and its installer
# build-windows/bmi-VERSION-x64.msi (wixl). With --all, also the Windows build's tests, which
# `ctest --preset windows` runs under Wine.
set -euo pipefail
cd "$(dirname "$0")"
if [ "${1:-}" = "--all" ]; then
  BMI_PRESET=windows scripts/setup.sh
else
  BMI_PRESET=windows scripts/setup.sh bmi_windows bmi_msi
fi
echo "build-windows/bmi.exe ($(stat -c %s build-windows/bmi.exe) bytes)"
shopt -s nullglob  # no installer without wixl
for msi in build-windows/bmi-*-x64.msi; do echo "$msi ($(stat -c %s "$msi") bytes)"; done
