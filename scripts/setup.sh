#!/usr/bin/env bash
# Installs the Debian 12 packages a purpose needs. Idempotent: when every package is present it
# only checks and returns.
#   scripts/setup.sh            everything: the build, the tests, the window (what ./test needs)
#   scripts/setup.sh build      what building the game needs (a headless run needs nothing more)
#   scripts/setup.sh window     what a window run needs besides: its fonts and GL drivers
#   scripts/setup.sh xplay      what scripts/xplay needs besides: a virtual display, xdotool, xwd
# More than one purpose may be given. As a user who cannot install, it names what is missing and
# the one command to run as root, and installs nothing.
set -euo pipefail

BUILD=(build-essential cmake ninja-build pkg-config git
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libepoxy-dev libstb-dev libfontconfig-dev
  libbullet-dev librecast-dev nlohmann-json3-dev libssl-dev)
# the fonts the interface is drawn with and the GL drivers of a window (a real or a virtual display)
WINDOW=(fonts-dejavu-core fonts-noto-color-emoji libgl1-mesa-dri libegl-mesa0 libglx-mesa0)
TEST=(clang-format libgtest-dev libgmock-dev libbenchmark-dev
  # the fuzz targets: clang's libFuzzer
  clang libclang-rt-14-dev
  # the linker CMake picks first (cmake/Linker.cmake): it links the test executables in a quarter
  # of the time
  lld
  # tests: the save checked against the openssl tool; the package made and unpacked (cpack, dpkg)
  openssl dpkg-dev file
  # windows without a display (offscreen GL, or xvfb-run)
  xvfb xauth)
# scripts/xplay: a real X pointer on a virtual display, and its screenshots
XPLAY=(xvfb xauth xdotool x11-apps)

[ $# -eq 0 ] && set -- build window test
wanted=()
for purpose in "$@"; do
  case "$purpose" in
    build) wanted+=("${BUILD[@]}") ;;
    window) wanted+=("${WINDOW[@]}") ;;
    test) wanted+=("${BUILD[@]}" "${WINDOW[@]}" "${TEST[@]}") ;;
    xplay) wanted+=("${WINDOW[@]}" "${XPLAY[@]}") ;;
    *) echo "setup: unknown purpose '$purpose' (build, window, test or xplay)" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${wanted[@]}"; do
  [[ " ${missing[*]} " == *" $p "* ]] && continue
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

# One command that installs them as root: through sudo where it is installed, else su. A machine
# that never read its package lists (a fresh container) reads them first.
install="apt-get install -y --no-install-recommends ${missing[*]}"
compgen -G "/var/lib/apt/lists/*_Packages" >/dev/null || install="apt-get update && $install"
if command -v sudo >/dev/null; then
  if [[ "$install" == *"&&"* ]]; then command_line="sudo sh -c '$install'"; else command_line="sudo $install"; fi
else
  command_line="su -c '$install'"
fi
cannot_install() {
  echo "setup: these Debian packages are missing: ${missing[*]}" >&2
  echo "setup: $1; install them as root with this one command, then run this again:" >&2
  echo "  $command_line" >&2
  exit 1
}

SUDO=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || cannot_install "you are not root and sudo is not installed"
  # sudo asks for a password at most once here; without one it cannot go on, and says so below.
  sudo -v 2>/dev/null || cannot_install "sudo does not let you install"
  SUDO=(sudo)
fi
echo "setup: installing ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -qq
"${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
