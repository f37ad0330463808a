#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the unit tests and the end-to-end tests
# (under an Xvfb that the tests start themselves), then the whole non-GUI suite again under the
# address and undefined-behaviour sanitizers, then each fuzz target for a bounded time, then the
# Windows build (bmi.exe and the suite cross-built with mingw-w64) under Wine.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
jobs=$(nproc 2>/dev/null || echo 2)

echo "== unit and end-to-end tests"
ctest --test-dir build --output-on-failure --parallel "$jobs"

echo "== sanitizers"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG" \
  -DBMI_SANITIZE=ON -DBMI_QT=OFF -DBMI_BENCH=OFF >/dev/null
cmake --build build-asan --parallel "$jobs"
ctest --test-dir build-asan --output-on-failure --parallel "$jobs"

echo "== fuzzing (${BMI_FUZZ_SECONDS:-30} s per target)"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DBMI_FUZZ=ON -DBMI_QT=OFF \
  -DBMI_TESTS=OFF -DBMI_BENCH=OFF -DBMI_FUZZ_SECONDS="${BMI_FUZZ_SECONDS:-30}" >/dev/null
cmake --build build-fuzz --parallel "$jobs" --target window_reader_fuzz to_single_fuzz
ctest --test-dir build-fuzz -L fuzz --output-on-failure

echo "== Windows: bmi.exe, the non-GUI suite, the backend and the end-to-end driver under Wine"
./build-windows.sh --all
ctest --test-dir build-windows --output-on-failure --parallel "$jobs"
cat build-windows/startup.txt
