#!/usr/bin/env bash
# Builds the Windows program, its portable zip and its tests and runs them
# through ctest under Wine: a fresh Wine prefix, on a private Xvfb display
# with openbox.
source "$(dirname "$0")/common.sh"
ensure_packages "${WINDOWS_BUILD_PACKAGES[@]}" "${WINDOWS_TEST_PACKAGES[@]}"
build_windows

WINEPREFIX="$(mktemp -d /tmp/zorvane-wine.XXXXXX)"
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='
XVFB_PID=""
WM_PID=""
cleanup() {
  wineserver -k 2>/dev/null || true
  for pid in $WM_PID $XVFB_PID; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$WINEPREFIX"
}
trap cleanup EXIT

# Xvfb writes the free display number it took to the descriptor given.
exec {DISPLAY_FD}<> <(:)
Xvfb -displayfd "$DISPLAY_FD" -screen 0 1280x1024x24 -nolisten tcp -dpi 96 >/dev/null 2>&1 &
XVFB_PID=$!
read -r -t 30 DISPLAY_NUMBER <&"$DISPLAY_FD"
export DISPLAY=":$DISPLAY_NUMBER"
openbox --sm-disable >/dev/null 2>&1 &
WM_PID=$!

echo "Preparing a fresh Wine prefix in $WINEPREFIX"
wineboot -i >/dev/null 2>&1
wineserver -w

cd "$WINDOWS_BUILD"
ctest --output-on-failure -j 2 "$@"
