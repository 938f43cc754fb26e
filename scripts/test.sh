#!/usr/bin/env bash
# Builds the clock the same way and runs every test through ctest.
source "$(dirname "$0")/common.sh"
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
build
cd "$BUILD"
ctest --output-on-failure -j 2 "$@"
