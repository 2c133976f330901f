#!/usr/bin/env bash
# Builds the Debian package from the build folder and checks its control data: the libraries
# found by shlibdeps (QtSvg not among them), the font package, the section, and the files it
# carries.
set -euo pipefail
build_dir=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$out" >/dev/null
deb=$(ls "$out"/tarvisk_*.deb)

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libstdc++6 fonts-ipafont-gothic; do
  grep -q "$needed" <<<"$depends" || { echo "Depends lacks $needed: $depends"; exit 1; }
done
# The pictures are drawn at build time; the program itself never loads QtSvg.
! grep -q libqt6svg6 <<<"$depends" || { echo "Depends names libqt6svg6: $depends"; exit 1; }
[ "$(dpkg-deb -f "$deb" Section)" = science ] || { echo "wrong section"; exit 1; }
contents=$(dpkg-deb -c "$deb")
grep -q './usr/bin/tarvisk$' <<<"$contents" || { echo "no program in the package"; exit 1; }
grep -q 'applications/org.tarvisk.Tarvisk.desktop$' <<<"$contents" || { echo "no desktop entry"; exit 1; }
echo "package $(basename "$deb") depends on: $depends"
