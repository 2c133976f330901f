#!/usr/bin/env bash
# Starts the program under Xvfb on a session bus of its own with the accessibility bus that
# at-spi2-core launches, its accessibility switched on as a screen reader would switch it on, and
# walks its windows through AT-SPI (atspi-walk.py). Settings go to a scratch folder.
set -euo pipefail
program=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
walker="$(dirname "${BASH_SOURCE[0]}")/atspi-walk.py"

xvfb-run -a -s '-screen 0 1920x1200x24' dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  bus=$!
  sleep 0.5
  status=0
  XDG_CONFIG_HOME="$3/config" XDG_DATA_HOME="$3/data" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    QT_QPA_PLATFORM=xcb /usr/bin/python3 "$2" "$1" 2>"$3/walk.log" || status=$?
  kill "$bus" 2>/dev/null || true
  [ "$status" = 0 ] || grep -v "^dbus-daemon\|^SpiRegistry" "$3/walk.log" >&2 || true
  exit "$status"' atspi-walk "$program" "$walker" "$scratch"
