#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR, checks that every desktop file, the manual page,
# the copyright and the changelog land where they are looked for, and starts the installed program
# under the offscreen platform: it must still be up after two seconds.
set -euo pipefail
build_dir=$1
app_id=org.tarvisk.Tarvisk

dest=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  rm -rf "$dest"
}
trap cleanup EXIT

DESTDIR="$dest" cmake --install "$build_dir" --prefix /usr >/dev/null

share="$dest/usr/share"
expected=(
  "$dest/usr/bin/tarvisk"
  "$share/applications/$app_id.desktop"
  "$share/metainfo/$app_id.metainfo.xml"
  "$share/icons/hicolor/scalable/apps/$app_id.svg"
  "$share/icons/hicolor/scalable/mimetypes/application-x-tarvisk-site+json.svg"
  "$share/man/man1/tarvisk.1.gz"
  "$share/doc/tarvisk/copyright"
  "$share/doc/tarvisk/changelog.gz"
)
for size in 32 48 64 128 256; do
  expected+=("$share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for file in "${expected[@]}"; do
  [ -s "$file" ] || { echo "not installed: ${file#"$dest"}"; exit 1; }
done
# The print module, in the multiarch library folder's folder of Tarvisk's own.
compgen -G "$dest/usr/lib/*/tarvisk/libtarvisk_print.so" >/dev/null ||
  { echo "not installed: the print module"; exit 1; }
file "$share/icons/hicolor/48x48/apps/$app_id.png" | grep -q '48 x 48' || { echo "48 px icon has the wrong size"; exit 1; }
# man finds the installed page by the program's name.
MANPATH="$share/man" man -w tarvisk >/dev/null || { echo "man does not find the installed page"; exit 1; }

desktop-file-validate "$share/applications/$app_id.desktop"
appstreamcli validate --no-net "$share/metainfo/$app_id.metainfo.xml"

QT_QPA_PLATFORM=offscreen "$dest/usr/bin/tarvisk" &
pid=$!
sleep 2
if ! kill -0 "$pid" 2>/dev/null; then
  wait "$pid" && status=0 || status=$?
  pid=
  echo "the installed program ended within two seconds (exit status $status)"
  exit 1
fi
echo "installed program stayed up for two seconds"
