#!/usr/bin/env bash
# The whole test suite once more, built with AddressSanitizer and
# UndefinedBehaviorSanitizer (GCC's) and the standard library's assertions
# (_GLIBCXX_ASSERTIONS); any report fails it.
source "$(dirname "$0")/common.sh"
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
BUILD="$ROOT/build-sanitize" CMAKE_EXTRA="-DZORVANE_SANITIZE=ON" BUILD_TYPE=Debug build
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$ROOT/tests/lsan.supp:print_suppressions=0"
cd "$ROOT/build-sanitize"
ctest --output-on-failure -j 2 "$@"
