#!/usr/bin/env bash
# Builds the calculator for browsers on this Debian machine (emscripten, the preset web): a static
# site in build-web/site/ -- index.html, bmi.js, bmi.wasm, the web app manifest, the service worker
# and the icons -- that any static web server can serve, e.g.
#   python3 -m http.server -d build-web/site
# With --all, also the web build's tests, which `ctest --preset web` runs under node and in
# headless Chromium.
set -euo pipefail
cd "$(dirname "$0")"
export NODE_PATH=/usr/share/nodejs  # where Debian's emscripten finds its JavaScript tools
if [ "${1:-}" = "--all" ]; then
  BMI_PRESET=web scripts/setup.sh
else
  BMI_PRESET=web scripts/setup.sh bmi_site
fi
for file in build-web/site/*; do echo "$file ($(stat -c %s "$file") bytes)"; done
