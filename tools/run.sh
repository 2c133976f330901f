#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine for Tarvisk, builds it and starts the window.
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$repo"
source tools/packages.sh

ensure_packages "${BUILD_PACKAGES[@]}"
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTARVISK_BUILD_TESTS=OFF
cmake --build build/release -j "$(build_jobs)" --target tarvisk
exec build/release/app/tarvisk
