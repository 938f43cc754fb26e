#!/usr/bin/env bash
# Builds the Windows program as build-windows.sh does, with the portable zip
# for Windows users, build-windows/zorvane-VERSION-windows-x86_64.zip, and
# inspects the zip: its files, their line ends, the same bytes made again.
source "$(dirname "$0")/common.sh"
ensure_packages "${WINDOWS_BUILD_PACKAGES[@]}"
build_windows
cd "$WINDOWS_BUILD"
ctest --output-on-failure -R '^test_windows_zip$'
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' CMakeCache.txt)"
zip="$WINDOWS_BUILD/zorvane-$version-windows-x86_64.zip"
python3 -m zipfile -l "$zip"
echo "package: $zip"
