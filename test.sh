#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: unit tests, end-to-end tests under an
# Xvfb that the tests start themselves, the sanitizer build, and the bounded fuzz runs.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
jobs=$(nproc 2>/dev/null || echo 2)
ctest --test-dir build --output-on-failure --parallel "$jobs"
