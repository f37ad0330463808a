#!/usr/bin/env bash
# Cross-builds the calculator for 64-bit Windows on this Debian machine (mingw-w64): one
# build-windows/bmi.exe that needs only the DLLs every Windows has. With --all, also the Windows
# build's tests (which ./test.sh runs under Wine).
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh --packages-only
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake >/dev/null
if [ "${1:-}" = "--all" ]; then
  cmake --build build-windows --parallel "$jobs"
else
  cmake --build build-windows --parallel "$jobs" --target bmi_windows
fi
echo "build-windows/bmi.exe ($(stat -c %s build-windows/bmi.exe) bytes)"
