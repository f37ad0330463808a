#!/usr/bin/env bash
# Shared set-up of run.sh, test.sh and build-windows.sh: installs the Debian packages that are
# missing, then configures and builds one preset of CMakePresets.json, BMI_PRESET (default:
# build/; test.sh asks for ci: build-ci/; build-windows.sh for windows: build-windows/): the
# targets named as arguments (run.sh: the calculator), or everything. A second run installs
# nothing and rebuilds only what changed.
#   [BMI_PRESET=NAME] scripts/setup.sh [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libxcb1-dev libfontconfig-dev libxdamage-dev
  libgtest-dev libbenchmark-dev libfast-float-dev libfmt-dev
  clang libclang-rt-14-dev clang-format
  python3 xvfb xdotool x11-utils imagemagick fonts-wqy-microhei fonts-droid-fallback openbox
  dbus-daemon at-spi2-core python3-pyatspi weston qt6-wayland qt6-gtk-platformtheme
  dpkg-dev file lintian desktop-file-utils appstream groff-base gzip librsvg2-bin
  g++-mingw-w64-x86-64-posix googletest wine64 wixl msitools
  emscripten chromium chromium-driver python3-selenium
)

missing=()
for p in "${packages[@]}"; do
  if [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" != "install ok installed" ]; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

preset="${BMI_PRESET:-default}"
jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset "$preset" >/dev/null
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build --preset "$preset" --parallel "$jobs" "${targets[@]}"
