#!/usr/bin/env bash
# Starts the program under Xvfb, by another name than its own, and checks that its window's class
# as xprop reads it is the StartupWMClass of the desktop entry: docks and task bars tie the
# window to its launcher by it.
set -euo pipefail
program=$1
entry=$2

wanted=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$wanted" ] || { echo "$(basename "$entry") names no StartupWMClass"; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# Qt would take the class from the name the program was started by, were it not set.
ln -s "$(realpath "$program")" "$scratch/started-by-another-name"

# WM_CLASS holds two strings, the instance and the class; the class is the second. The window is
# the shown one that the started process owns (_NET_WM_PID), whatever its caption; the program's
# other top-level windows are never mapped.
xvfb-run -a -s '-screen 0 1024x768x24' bash -c '
  QT_QPA_PLATFORM=xcb "$1" 2>/dev/null &
  pid=$!
  for _ in $(seq 100); do
    for id in $(xwininfo -root -children 2>/dev/null | sed -n "s/^ *\(0x[0-9a-f]*\) .*/\1/p"); do
      if xprop -id "$id" _NET_WM_PID 2>/dev/null | grep -qx "_NET_WM_PID(CARDINAL) = $pid" &&
         xwininfo -id "$id" 2>/dev/null | grep -q "Map State: IsViewable" &&
         line=$(xprop -id "$id" WM_CLASS 2>/dev/null); then
        kill "$pid"
        echo "$line"
        exit 0
      fi
    done
    sleep 0.1
  done
  kill "$pid"
  exit 1' xprop-window "$scratch/started-by-another-name" >"$scratch/wm_class" ||
  { echo "no window appeared within ten seconds"; exit 1; }

class=$(sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p' "$scratch/wm_class")
[ "$class" = "$wanted" ] ||
  { echo "window class '$class' ($(cat "$scratch/wm_class")), but StartupWMClass=$wanted"; exit 1; }
echo "window class $class is the entry's StartupWMClass"
