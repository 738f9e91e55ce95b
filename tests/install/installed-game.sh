#!/usr/bin/env bash
# Packs the built game as its .deb, unpacks the package into a scratch root and runs the installed
# convoy from there, away from the sources and the build:
#   installed-game.sh SOURCE_DIR BUILD_DIR NAME VERSION
set -euo pipefail
source=$1 build=$2 name=$3 version=$4
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "installed game: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$scratch/pack" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; fail "cpack could not make the package"; }
deb=$(ls "$scratch"/pack/*.deb)
dpkg-deb -x "$deb" "$scratch/root"
prefix=$scratch/root/usr

depends=$(dpkg-deb -f "$deb" Depends)
for need in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libbullet librecast libssl3 fonts-dejavu-core fonts-noto-color-emoji; do
  grep -q "$need" <<<"$depends" || fail "the package does not name $need among its dependencies: $depends"
done
# The packages Depends names, without versions; each alternative counts.
named=" $(sed -e 's/([^)]*)//g' -e 's/[,|]/ /g' -e 's/:[a-z0-9]*//g' <<<"$depends" | tr -s ' ') "
# Every shared library the game links comes from a package the Depends line names, so that
# `apt install ./merge-convoy_*.deb` on a bare machine brings all of them.
for lib in $(readelf -d "$prefix/bin/convoy" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
  # awk reads the whole list: leaving early would end ldconfig by SIGPIPE and fail the pipeline.
  path=$(ldconfig -p | awk -v lib="$lib" '$1 == lib && !found { print $NF; found = 1 }')
  [ -n "$path" ] || fail "the linked library $lib is not on this machine"
  owner=""
  for candidate in "$path" "$(readlink -f "$path")" "${path#/usr}" "/usr${path#/usr}"; do
    owner=$(dpkg-query -S "$candidate" 2>/dev/null | head -n 1 | cut -d: -f1) && [ -n "$owner" ] && break
  done
  [ -n "$owner" ] || fail "no Debian package owns $path ($lib)"
  [[ "$named" == *" $owner "* ]] || fail "$lib comes from $owner, which the package's Depends does not name: $depends"
done

[ -x "$prefix/bin/convoy" ] || fail "no bin/convoy"
[ -s "$prefix/share/doc/$name/copyright" ] || fail "no share/doc/$name/copyright (Debian requires one)"
desktop=$prefix/share/applications/$name.desktop
[ -f "$desktop" ] || fail "no desktop entry"
grep -qx 'Exec=convoy' "$desktop" || fail "the desktop entry does not start convoy"
grep -qx "Icon=$name" "$desktop" || fail "the desktop entry names another icon"
for size in 16 24 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$name.png
  [ -s "$icon" ] || fail "no ${size}x${size} icon"
done

if [ -d "$source/content/data" ]; then
  diff -r "$source/content/data" "$prefix/share/$name/data" >&2 || fail "the installed data differs from content/data"
fi

cd "$scratch"
unset CONVOY_SHARE_DIR
[ "$("$prefix/bin/convoy" --version)" = "convoy $version" ] || fail "--version does not say $version"
"$prefix/bin/convoy" --headless --frames 60 --data-dir "$scratch/data" --dump-state state.json ||
  fail "the installed game did not run"
grep -q '"frame": 60' state.json || fail "the run's state dump does not show 60 frames"

# Without its installed files it stops and says where it looked: nothing comes from elsewhere.
mv "$prefix/share/$name" "$prefix/share/$name.moved"
if out=$("$prefix/bin/convoy" --headless --frames 1 --data-dir "$scratch/data" 2>&1); then
  fail "the game ran without its installed files"
fi
grep -q "$prefix/share/$name" <<<"$out" || fail "the refusal does not name the folder: $out"
