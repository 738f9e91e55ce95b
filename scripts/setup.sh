#!/usr/bin/env bash
# Installs what the build, the tests and the window need on Debian 12. Idempotent: when every
# package is present it only checks and returns.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git clang-format
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libepoxy-dev libstb-dev libfontconfig-dev
  libbullet-dev librecast-dev nlohmann-json3-dev libssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # the fuzz targets: clang's libFuzzer
  clang libclang-rt-14-dev
  # tests: the save checked against the openssl tool; the package made and unpacked (cpack, dpkg)
  openssl dpkg-dev file
  # windows without a display (offscreen GL, or xvfb-run) and the fonts the interface is drawn with
  xvfb xauth libgl1-mesa-dri libegl-mesa0 libglx-mesa0
  fonts-dejavu-core fonts-noto-color-emoji
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}" >&2
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "setup: need root (or sudo) to install: ${missing[*]}" >&2; exit 1; }
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
