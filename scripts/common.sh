# Shared by run.sh and test.sh: install what is missing, then build.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build"

# Installs the Debian packages given that are not installed yet.
ensure_packages() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

BUILD_PACKAGES=(g++ make cmake qt6-base-dev libxcb1-dev fonts-liberation googletest)
BUILD_PACKAGES+=(libcctz-dev tzdata) # zones that follow daylight-saving time: the system's time-zone database
TEST_PACKAGES=(xvfb xauth openbox xdotool x11-utils)
TEST_PACKAGES+=(wmctrl) # the user's close asked of the window manager, as a task bar asks it
TEST_PACKAGES+=(python3 tzdata) # the starter zone table against the time-zone database
TEST_PACKAGES+=(libsm-dev libice-dev) # a session manager's log-out, through a test's own manager
TEST_PACKAGES+=(dbus-daemon at-spi2-core python3-pyatspi) # the accessibility bus, read as a screen reader does
# The other window managers the clock is tried under, another program to
# work in, a DejaVu-only font set and OCR to read the face back.
TEST_PACKAGES+=(fluxbox icewm xfwm4 dbus-bin xterm fonts-dejavu-core tesseract-ocr tesseract-ocr-eng)
TEST_PACKAGES+=(mutter kwin-x11 kwin-style-breeze) # GNOME's and KDE's window managers (KWin draws no title bar without Breeze)
TEST_PACKAGES+=(kwin-wayland) # GNOME's and KDE's Wayland sessions, mutter's and KWin's own
TEST_PACKAGES+=(weston xwayland) # a compositor whose window manager has no EWMH frame, stacking or close

build() {
  cmake -S "$ROOT" -B "${BUILD}" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" ${CMAKE_EXTRA:-}
  cmake --build "$BUILD" -j "$(nproc)"
}

# The Windows build (scripts/build-windows.sh, scripts/test-windows.sh).
WINDOWS_BUILD_PACKAGES=(cmake make g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 googletest icoutils python3)
WINDOWS_BUILD_PACKAGES+=(unicode-cldr-core tzdata) # CLDR's table of IANA ids and Windows zones, the tz links
WINDOWS_TEST_PACKAGES=(wine wine64 xvfb xauth openbox xdotool x11-utils wmctrl)
WINDOWS_TEST_PACKAGES+=(tzdata) # the tz database's answers the Windows zones are checked against
WINDOWS_BUILD="$ROOT/build-windows"

build_windows() {
  cmake -S "$ROOT" -B "$WINDOWS_BUILD" -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}"
  cmake --build "$WINDOWS_BUILD" -j "$(nproc)"
}
