#!/usr/bin/env bash
# Checks that the program of an optimised build, as installed, and its print module carry the
# platform's usual hardening: position-independent, fully read-only relocations, stack protection,
# on x86-64 control-flow protection, and no run path of their own, so that they load only the
# system's libraries. The build tree's program may search folders of the build, but only by
# absolute path. The program itself does not link Qt Print Support: the module does, loaded on
# the first print.
set -euo pipefail
build_dir=$1
built_program=$2

# Each listing is read whole before it is searched: grep -q stops at the first match, and under
# pipefail the listing's command, cut off, would fail the check.
run_paths() { readelf -d "$1" | sed -n 's/.*(\(RPATH\|RUNPATH\)).*\[\(.*\)\]$/\2/p'; }

# An empty entry, or a relative one, is searched from the current folder.
built_paths=$(run_paths "$built_program")
if [ -n "$built_paths" ]; then
  ! grep -qv '^/' <<<"$(tr ':' '\n' <<<"$built_paths")" ||
    { echo "build-tree run path not absolute: [$built_paths]"; exit 1; }
fi

dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
DESTDIR="$dest" cmake --install "$build_dir" --prefix /usr >/dev/null
program="$dest/usr/bin/tarvisk"

module=$(find "$dest/usr/lib" -name libtarvisk_print.so)
[ -n "$module" ] && [ -s "$module" ] || { echo "the print module is not installed where the program looks for it"; exit 1; }
needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p')
! grep -q 'libQt6PrintSupport' <<<"$needed" || { echo "the program links Qt Print Support"; exit 1; }
grep -q 'libQt6PrintSupport' <<<"$(readelf -d "$module")" || { echo "the print module does not link Qt Print Support"; exit 1; }

# One installed binary, and a function among its entries that shows it is not stripped ("main"
# for the program).
check_hardened() {
  local program=$1 entry=$2
  installed_paths=$(readelf -d "$program" | grep -E '\((RPATH|RUNPATH)\)' || true)
  [ -z "$installed_paths" ] || { echo "installed $(basename "$program") has a run path: $installed_paths"; exit 1; }
  header=$(readelf -h "$program")
  grep -q 'Type:.*DYN' <<<"$header" || { echo "not position-independent"; exit 1; }
  grep -q GNU_RELRO <<<"$(readelf -l "$program")" || { echo "no RELRO segment"; exit 1; }
  grep -q 'BIND_NOW' <<<"$(readelf -d "$program")" || { echo "relocations not bound at load (partial RELRO)"; exit 1; }
  grep -q __stack_chk_fail <<<"$(nm -D "$program")" || { echo "no stack protector"; exit 1; }
  checks="no run path, PIE, full RELRO, stack protector"

  # Control-flow protection writes no ELF note with this toolchain; it shows as an endbr64 landing
  # pad at the entry of every function that may be called indirectly, which every function of
  # external linkage may. The C library's start files (_start, _init, _fini) are built without it.
  # Link-time optimisation makes some functions private to the program (".lto_priv." names); the
  # compiler leaves the pad out only where it sees that nothing calls one through a pointer.
  if grep -q 'Machine:.*X86-64' <<<"$header"; then
    entries=$(nm --defined-only "$program" | awk '$2 ~ /^[TW]$/ && $3 !~ /^_(start|init|fini)$/ && $3 !~ /\.lto_priv\./ {print $3}' | sort)
    grep -qx "$entry" <<<"$entries" || { echo "no $entry among $(basename "$program")'s functions: stripped?"; exit 1; }
    unprotected=$(objdump -d --no-show-raw-insn "$program" |
      awk '/^[0-9a-f]+ <[^>]+>:$/ { name = substr($2, 2, length($2) - 3); getline; if ($2 != "endbr64") print name }' |
      sort | comm -12 - <(echo "$entries"))
    if [ -n "$unprotected" ]; then
      echo "functions without an endbr64 landing pad (no -fcf-protection): $(wc -l <<<"$unprotected"), e.g."
      head -5 <<<"$unprotected"
      exit 1
    fi
    checks+=", control-flow protection ($(wc -l <<<"$entries") function entries)"
  fi
  echo "installed $(basename "$program"): $checks"
}
check_hardened "$program" main
check_hardened "$module" tarviskPrint
echo "the program does not link Qt Print Support; its print module does"
