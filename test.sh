#!/usr/bin/env bash
# Installs what is missing, builds as CI does (warnings are errors), checks the include arrows and
# the formatting, and runs every test: the unit tests and the end-to-end tests (under an Xvfb
# that the tests start themselves), then the whole non-GUI suite again under the address and
# undefined-behaviour sanitizers, then each fuzz target for a bounded time. The builds are the
# presets ci, asan and fuzz of CMakePresets.json.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh ci
jobs=$(nproc 2>/dev/null || echo 2)

echo "== include arrows and formatting"
tools/check_sources.py

echo "== unit and end-to-end tests"
ctest --preset ci --parallel "$jobs"

echo "== sanitizers"
cmake --preset asan >/dev/null
cmake --build --preset asan --parallel "$jobs"
ctest --preset asan --parallel "$jobs"

echo "== fuzzing (${BMI_FUZZ_SECONDS:-30} s per target)"
cmake --preset fuzz -DBMI_FUZZ_SECONDS="${BMI_FUZZ_SECONDS:-30}" >/dev/null
cmake --build --preset fuzz --parallel "$jobs"
ctest --preset fuzz
