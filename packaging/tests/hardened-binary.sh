#!/usr/bin/env bash
# Checks that a program of an optimised build carries the platform's usual hardening: position-independent,
# fully read-only relocations and stack protection.
set -euo pipefail
program=$1

readelf -h "$program" | grep -q 'Type:.*DYN' || { echo "not position-independent"; exit 1; }
readelf -l "$program" | grep -q GNU_RELRO || { echo "no RELRO segment"; exit 1; }
readelf -d "$program" | grep -q 'BIND_NOW' || { echo "relocations not bound at load (partial RELRO)"; exit 1; }
nm -D "$program" | grep -q __stack_chk_fail || { echo "no stack protector"; exit 1; }
echo "$(basename "$program"): PIE, full RELRO, stack protector"
