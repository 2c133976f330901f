#!/bin/bash
# The built manual page as man and lintian read it: groff with every warning on must stay
# silent, man must format it without complaint, and its NAME line must give a whatis entry.
set -euo pipefail
page=$1

warnings=$(groff -t -man -Tutf8 -ww -z "$page" 2>&1)
if [ -n "$warnings" ]; then
  echo "groff warns about $page:"
  echo "$warnings"
  exit 1
fi

complaints=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
if [ -n "$complaints" ]; then
  echo "man complains about $page:"
  echo "$complaints"
  exit 1
fi

whatis=$(lexgrog "$page")
expected="$page: \"tarvisk - calculator for planning surveillance-camera installations\""
if [ "$whatis" != "$expected" ]; then
  echo "lexgrog gives: $whatis"
  echo "expected:      $expected"
  exit 1
fi

# The sections a reader of any manual page looks for, beside the help's own.
for heading in FILES ENVIRONMENT '"EXIT STATUS"'; do
  grep -qxF ".SH $heading" "$page" || grep -qxF ".SH \"$heading\"" "$page" ||
    { echo "the page has no section $heading"; exit 1; }
done
