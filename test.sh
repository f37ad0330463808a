#!/usr/bin/env bash
# Installs what is missing, builds everything as CI does (warnings are errors), checks the include
# arrows and the formatting, and runs every test: the unit tests, the end-to-end tests (under an
# Xvfb that the tests start themselves) and the Debian package's (made, judged by lintian, and as
# root installed, run and removed), then the whole non-GUI suite again under the address and
# undefined-behaviour sanitizers, then each fuzz target for a bounded time, then the Windows
# build (bmi.exe and the suite cross-built with mingw-w64) under Wine, then the WebAssembly builds
# with emscripten: the site with the conformance suite and its own tests in headless Chromium, and
# the non-GUI suite under node. The builds are the presets ci, asan, fuzz, windows, web and
# web-node of CMakePresets.json.
set -euo pipefail
cd "$(dirname "$0")"
BMI_PRESET=ci scripts/setup.sh
jobs=$(nproc 2>/dev/null || echo 2)

echo "== include arrows and formatting"
tools/check_sources.py

echo "== unit, end-to-end and package tests"
if [ "$(id -u)" -ne 0 ]; then
  echo "   (package_install is skipped: installing the .deb with dpkg needs root)"
fi
ctest --preset ci --parallel "$jobs"

echo "== sanitizers"
cmake --preset asan >/dev/null
cmake --build --preset asan --parallel "$jobs"
ctest --preset asan --parallel "$jobs"

echo "== fuzzing (${BMI_FUZZ_SECONDS:-30} s per target)"
cmake --preset fuzz -DBMI_FUZZ_SECONDS="${BMI_FUZZ_SECONDS:-30}" >/dev/null
cmake --build --preset fuzz --parallel "$jobs"
ctest --preset fuzz

echo "== Windows: bmi.exe, the non-GUI suite, the backend and the end-to-end driver under Wine"
./build-windows.sh --all
ctest --preset windows --parallel "$jobs"
cat build-windows/startup.txt

echo "== WebAssembly: the site, and the conformance suite and the site's own tests in headless Chromium"
./build-web.sh --all
ctest --preset web --parallel "$jobs" --label-exclude bench
# The site's benchmark alone, its figures printed: the bytes loaded, the first paint, a click.
ctest --preset web --label-regex bench --verbose | grep -E "^[0-9]+: (bytes|first|click|bounds)"

echo "== WebAssembly: the non-GUI suite under node"
cmake --preset web-node >/dev/null
cmake --build --preset web-node --parallel "$jobs"
ctest --preset web-node --parallel "$jobs"
