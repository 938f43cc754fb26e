#!/usr/bin/env bash
# Builds the clock (installing missing packages) and starts it.
source "$(dirname "$0")/common.sh"
ensure_packages "${BUILD_PACKAGES[@]}"
build
exec "$BUILD/zorvane"
