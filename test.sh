#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs every test: the unit tests, the
# end-to-end tests (under an Xvfb that the tests start themselves) and the Debian package's (made,
# judged by lintian, and as root installed, run and removed), then the whole non-GUI suite again
# under the address and undefined-behaviour sanitizers, then each fuzz target for a bounded time.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
jobs=$(nproc 2>/dev/null || echo 2)

echo "== unit, end-to-end and package tests"
if [ "$(id -u)" -ne 0 ]; then
  echo "   (package_install is skipped: installing the .deb with dpkg needs root)"
fi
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
