#!/usr/bin/env bash
# Builds the Debian package (cpack -G DEB in the build folder) and inspects
# it: its contents, the dependencies computed from the binary, lintian's
# verdict (any error fails) and the AppStream metainfo.
source "$(dirname "$0")/common.sh"
ensure_packages "${BUILD_PACKAGES[@]}" dpkg-dev lintian appstream
build
cd "$BUILD"
rm -f zorvane_*.deb
cpack -G DEB >/dev/null
deb="$(ls zorvane_*.deb)"
echo "== $deb"

contents="$(dpkg-deb -c "$deb" | awk '{print $6}')"
for path in ./usr/bin/zorvane ./usr/share/applications/zorvane.desktop \
            ./usr/share/icons/hicolor/32x32/apps/zorvane.png \
            ./usr/share/metainfo/org.example.zorvane.metainfo.xml ./usr/share/man/man1/zorvane.1.gz \
            ./usr/share/zorvane/zorvane.INI ./usr/share/doc/zorvane/copyright ./usr/share/doc/zorvane/changelog.gz; do
  grep -qxF "$path" <<<"$contents" || { echo "FAIL: $path is not in the package"; exit 1; }
done
echo "contents: complete"

depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
for needed in libqt6widgets6 fonts-liberation; do
  grep -qw "$needed" <<<"$depends" || { echo "FAIL: the package does not depend on $needed"; exit 1; }
done

report="$(lintian --tag-display-limit 0 "$deb" 2>&1 | grep -v 'running with root privileges' || true)"
echo "lintian: ${report:-no complaints}"
if grep -q '^E:' <<<"$report"; then
  echo "FAIL: lintian reports errors"
  exit 1
fi

unpacked="$(mktemp -d)"
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
appstreamcli validate --no-net "$unpacked/usr/share/metainfo/org.example.zorvane.metainfo.xml"
cmp "$unpacked/usr/share/zorvane/zorvane.INI" "$ROOT/data/zorvane.INI"
# apt can install it: every dependency resolves on this release.
apt-get install --simulate "./$deb" >/dev/null
echo "package: good"
