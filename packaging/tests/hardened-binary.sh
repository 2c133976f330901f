#!/usr/bin/env bash
# Checks that a program of an optimised build carries the platform's usual hardening:
# position-independent, fully read-only relocations, stack protection and, on x86-64,
# control-flow protection.
set -euo pipefail
program=$1

readelf -h "$program" | grep -q 'Type:.*DYN' || { echo "not position-independent"; exit 1; }
readelf -l "$program" | grep -q GNU_RELRO || { echo "no RELRO segment"; exit 1; }
readelf -d "$program" | grep -q 'BIND_NOW' || { echo "relocations not bound at load (partial RELRO)"; exit 1; }
nm -D "$program" | grep -q __stack_chk_fail || { echo "no stack protector"; exit 1; }
checks="PIE, full RELRO, stack protector"

# Control-flow protection writes no ELF note with this toolchain; it shows as an endbr64 landing
# pad at the entry of every function that may be called indirectly, which every function of
# external linkage may. The C library's start files (_start, _init, _fini) are built without it.
if readelf -h "$program" | grep -q 'Machine:.*X86-64'; then
  entries=$(nm --defined-only "$program" | awk '$2 ~ /^[TW]$/ && $3 !~ /^_(start|init|fini)$/ {print $3}' | sort)
  grep -qx main <<<"$entries" || { echo "no main among the program's functions: stripped?"; exit 1; }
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
echo "$(basename "$program"): $checks"
