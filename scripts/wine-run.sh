#!/usr/bin/env bash
# ctest's emulator for the Windows build: runs one Windows program under
# Wine in the prefix that scripts/test-windows.sh prepared.
set -euo pipefail
: "${WINEPREFIX:?run the Windows tests through scripts/test-windows.sh}"
export WINEDEBUG="${WINEDEBUG:--all}" WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
exec wine "$@"
