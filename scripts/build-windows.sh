#!/usr/bin/env bash
# Cross-builds the Windows program, build-windows/zorvane.exe, its portable
# zip and its tests with MinGW-w64; installs the Debian packages it needs
# when they are missing.
source "$(dirname "$0")/common.sh"
ensure_packages "${WINDOWS_BUILD_PACKAGES[@]}"
build_windows
