#!/bin/bash
# The package's shared-mime-info entry gives the sample site its type: the database is built in a
# scratch folder from the entry alone and read back through GIO, as a file manager reads it.
set -euo pipefail
entry="$1"
sample="$2"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/mime/packages"
cp /usr/share/mime/packages/freedesktop.org.xml "$scratch/mime/packages/"
cp "$entry" "$scratch/mime/packages/org.tarvisk.Tarvisk.xml"
update-mime-database "$scratch/mime"
cp "$sample" "$scratch/site.tarvisk"
type="$(XDG_DATA_HOME="$scratch" XDG_DATA_DIRS="$scratch" \
  gio info -a standard::content-type "$scratch/site.tarvisk" | sed -n 's/.*standard::content-type: //p')"
if [ "$type" != "application/x-tarvisk-site+json" ]; then
  echo "the sample site has the type '$type'" >&2
  exit 1
fi
# Its own icon first, a document's where the theme has none: never the blank page of a JSON text.
icons="$(XDG_DATA_HOME="$scratch" XDG_DATA_DIRS="$scratch" \
  gio info -a standard::icon "$scratch/site.tarvisk" | sed -n 's/.*standard::icon: //p')"
for icon in application-x-tarvisk-site+json x-office-document; do
  grep -qF "$icon" <<<"$icons" || { echo "the sample site's icons lack $icon: $icons" >&2; exit 1; }
done
