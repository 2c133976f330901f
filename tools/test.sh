#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine for Tarvisk, builds it and runs every test suite.
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$repo"
source tools/packages.sh

ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

echo "== Format: every C++ file as clang-format writes it"
bash tools/format-check.sh clang-format-14

echo "== Release build: every suite"
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTARVISK_BUILD_TESTS=ON -DTARVISK_WERROR=ON
cmake --build build/release -j "$(build_jobs)"
ctest --test-dir build/release --output-on-failure -j "$(build_jobs)"

echo "== LTO build: the program and the widget suites, built as distributions build packages"
# Debian's optimize=+lto flags instead of the project's own link-time optimisation. The program
# must start, and the widgets must find each other, however the build's flags ask for
# position-independent code.
cmake -S . -B build/lto -DCMAKE_BUILD_TYPE=Release -DTARVISK_BUILD_TESTS=ON -DTARVISK_WERROR=ON -DTARVISK_LTO=OFF \
  -DCMAKE_CXX_FLAGS="-flto=auto -ffat-lto-objects -fPIE" -DCMAKE_EXE_LINKER_FLAGS="-flto=auto -fPIE"
cmake --build build/lto -j "$(build_jobs)"
ctest --test-dir build/lto -L ui --output-on-failure -j "$(build_jobs)"
ctest --test-dir build/lto -R '^installed_program_starts$' --output-on-failure

echo "== Sanitizer build: the headless and widget suites under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build/asan -DTARVISK_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DTARVISK_WERROR=ON
cmake --build build/asan -j "$(build_jobs)"
# Any finding aborts the test that hit it, with its stack, so that no test can pass over one.
ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1:detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1 \
UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1 \
  ctest --test-dir build/asan -L "core|ui" --output-on-failure -j "$(build_jobs)"

echo "== Thread sanitizer: the suites whose work runs off the window's thread"
# Only these two suites start threads of their own (exports, opening a site). Qt is not built
# with ThreadSanitizer: the suppressions leave out what Qt itself calls, and say why.
cmake -S . -B build/tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVISK_BUILD_TESTS=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=thread -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread -DCMAKE_SHARED_LINKER_FLAGS=-fsanitize=thread
# The build runs a tool of its own under the sanitizer too.
export TSAN_OPTIONS="halt_on_error=1:suppressions=$repo/tests/ui/thread-sanitizer.supp"
cmake --build build/tsan -j "$(build_jobs)" --target ui_long_export_tests ui_site_window_files_tests
ctest --test-dir build/tsan -R '^(ui_long_export_tests|ui_site_window_files_tests)$' --output-on-failure
unset TSAN_OPTIONS

echo "== Fuzz build: a minute of libFuzzer on the window model"
CC=clang-14 CXX=clang++-14 cmake -S . -B build/fuzz -DTARVISK_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTARVISK_BUILD_TESTS=OFF -DTARVISK_BUILD_UI=OFF -DTARVISK_WERROR=ON
cmake --build build/fuzz -j "$(build_jobs)"
# New inputs go to a scratch corpus that starts from the seeds; the seed corpus is only read. A
# crash or broken invariant ends the run with a non-zero status and leaves its input in findings/.
fuzz_scratch="$(mktemp -d)"
trap 'rm -rf "$fuzz_scratch"' EXIT
mkdir -p build/fuzz/findings
UBSAN_OPTIONS=print_stacktrace=1 \
  build/fuzz/fuzz/window_fuzzer -max_total_time=60 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix=build/fuzz/findings/ "$fuzz_scratch" fuzz/corpus
# Half a minute more on the site file's reader, from its own seeds of good and damaged files,
# with inputs of up to 1 MB so that deep nesting and long names are made too.
site_scratch="$(mktemp -d)"
trap 'rm -rf "$fuzz_scratch" "$site_scratch"' EXIT
UBSAN_OPTIONS=print_stacktrace=1 \
  build/fuzz/fuzz/site_file_fuzzer -max_total_time=30 -max_len=1048576 -len_control=0 -timeout=10 \
  -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix=build/fuzz/findings/ "$site_scratch" fuzz/site-corpus
# A quarter of a minute on the camera library's file and the maker's tables it imports.
library_scratch="$(mktemp -d)"
trap 'rm -rf "$fuzz_scratch" "$site_scratch" "$library_scratch"' EXIT
UBSAN_OPTIONS=print_stacktrace=1 \
  build/fuzz/fuzz/library_file_fuzzer -max_total_time=15 -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix=build/fuzz/findings/ "$library_scratch" fuzz/library-corpus
