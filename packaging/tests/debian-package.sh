#!/usr/bin/env bash
# Builds the Debian package from the build folder and checks its control data (the libraries
# found by shlibdeps, QtSvg not among them, the font package, the section), the files it carries,
# and that lintian finds no error and no warning in it.
set -euo pipefail
build_dir=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$out" >/dev/null
deb=$(ls "$out"/tarvisk_*.deb)

# Without dpkg-shlibdeps the package would depend on the fonts alone and could not start.
depends=$(dpkg-deb -f "$deb" Depends)
depended=$(tr ',|' '\n' <<<"$depends" | awk '{print $1}')
# Qt Print Support for the print module, which the program loads on the first print.
for needed in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libstdc++6 \
              fonts-ipafont-gothic; do
  grep -qx "$needed" <<<"$depended" || { echo "Depends lacks $needed: $depends"; exit 1; }
done
# The pictures are drawn at build time; the program itself never loads QtSvg.
! grep -qx libqt6svg6 <<<"$depended" || { echo "Depends names libqt6svg6: $depends"; exit 1; }
[ "$(dpkg-deb -f "$deb" Section)" = science ] || { echo "wrong section"; exit 1; }
contents=$(dpkg-deb -c "$deb")
grep -q '\./usr/lib/[^/]*/tarvisk/libtarvisk_print\.so$' <<<"$contents" ||
  { echo "not in the package: the print module"; exit 1; }
for file in usr/bin/tarvisk usr/share/applications/org.tarvisk.Tarvisk.desktop \
            usr/share/doc/tarvisk/copyright usr/share/doc/tarvisk/changelog.gz \
            usr/share/man/man1/tarvisk.1.gz; do
  grep -q "\./$file\$" <<<"$contents" || { echo "not in the package: $file"; exit 1; }
done
# The description names every window, not only the calculators.
description=$(dpkg-deb -f "$deb" Description)
for part in "mounting planner" "site plan"; do
  grep -qF "$part" <<<"$description" || { echo "the description never names: $part"; exit 1; }
done

# The metadata as the package installs it, checked against the packaged program and changelog.
unpacked="$out/unpacked"
dpkg-deb -x "$deb" "$unpacked"
gunzip -c "$unpacked/usr/share/doc/tarvisk/changelog.gz" >"$out/changelog"
bash "$(dirname "${BASH_SOURCE[0]}")/metainfo.sh" \
  "$unpacked/usr/share/metainfo/org.tarvisk.Tarvisk.metainfo.xml" "$unpacked/usr/bin/tarvisk" \
  "$out/changelog" >/dev/null

# Only the tags count: run as root, lintian also prints a line about its privileges.
lintian_out=$(lintian --pedantic --fail-on none "$deb" 2>&1) ||
  { echo "lintian did not run: $lintian_out"; exit 1; }
if grep -E '^[EW]: ' <<<"$lintian_out"; then
  echo "lintian finds errors or warnings in $(basename "$deb")"
  exit 1
fi
echo "package $(basename "$deb") depends on: $depends; lintian: no error, no warning"
