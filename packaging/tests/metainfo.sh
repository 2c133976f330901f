#!/usr/bin/env bash
# The AppStream metadata as software centres read it: both validators pass it, strictest first;
# it names the package's maintainer as the developer, the program's own version as its latest
# release, and every part of the program in its description.
set -euo pipefail
metainfo=$1
program=$2
changelog=$3

appstreamcli validate --pedantic --no-net "$metainfo"
appstream-util validate-relax --nonet "$metainfo"

maintainer=$(sed -n 's/^ -- \(.*\) <.*$/\1/p' "$changelog" | head -n 1)
developer=$(sed -n 's:^ *<developer_name>\(.*\)</developer_name>$:\1:p' "$metainfo")
[ "$developer" = "$maintainer" ] ||
  { echo "developer_name '$developer', but the package's maintainer is '$maintainer'"; exit 1; }

# What --version prints is the About window's first line: the name, then the version.
version=$(env -i "$program" --version | sed -n 's/^Tarvisk //p')
release=$(sed -n 's/^ *<release version="\([^"]*\)".*$/\1/p' "$metainfo" | head -n 1)
[ -n "$version" ] && [ "$release" = "$version" ] ||
  { echo "latest release '$release', but tarvisk --version gives '$version'"; exit 1; }

description=$(sed -n '/<description>/,/<\/description>/p' "$metainfo" | tr -s ' \n' ' ')
for part in "four calculators" "catalogue" "Density levels" "mounting planner" "site plan" \
            "PDF report"; do
  grep -qF "$part" <<<"$description" || { echo "the description never names: $part"; exit 1; }
done
grep -q '<mediatype>application/x-tarvisk-site+json</mediatype>' "$metainfo" ||
  { echo "the site file's type is not among what the metadata provides"; exit 1; }
echo "metadata valid, by $developer, release $release, naming every part of the program"
