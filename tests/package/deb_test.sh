#!/usr/bin/env bash
# Builds the .deb from the install rules with CPack, unpacks it and checks its files and its
# control fields; runs lintian on it, pedantic, when lintian is there.
#   deb_test.sh BUILD_DIR VERSION
set -euo pipefail

build=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" > "$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log"; exit 1; }
deb=$work/out/velmora_${version}_amd64.deb
[ -f "$deb" ] || { echo "expected $deb, CPack made:"; ls "$work/out"; exit 1; }

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

dpkg-deb -x "$deb" "$work/root"
for file in \
    usr/bin/velmora \
    usr/share/applications/io.velmora.Velmora.desktop \
    usr/share/metainfo/io.velmora.Velmora.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/io.velmora.Velmora.svg \
    usr/share/doc/velmora/copyright \
    usr/share/doc/velmora/changelog.gz \
    usr/share/man/man1/velmora.1.gz; do
    [ -f "$work/root/$file" ] || fail "$file missing from the package"
done
for size in 16 32 48 64 128 256; do
    [ -f "$work/root/usr/share/icons/hicolor/${size}x${size}/apps/io.velmora.Velmora.png" ] \
        || fail "the ${size} px icon is missing from the package"
done
[ -x "$work/root/usr/bin/velmora" ] || fail "usr/bin/velmora is not executable"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = velmora ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
[ -n "$(field Maintainer)" ] || fail "no Maintainer field"
description=$(field Description)
expected_description="Drill the four operations on complex numbers
 Velmora shows random exercises on complex numbers with small whole-number
 parts, such as (3-i) x (-2+5i), reads the answer typed as a+bi, judges it
 to three decimals and keeps the score of a drill."
[ "$description" = "$expected_description" ] || fail "Description is:
$description"
depends=$(field Depends)
echo "Depends: $depends"
for library in libc6 libstdc++6 libqt6widgets6 libqt6gui6 libqt6core6; do
    [[ ", $depends," == *", $library "* || ", $depends," == *", $library,"* ]] \
        || fail "Depends does not name $library"
done
# The window's translations and the native Wayland platform come from Qt's packages.
[ "$(field Recommends)" = "qt6-translations-l10n, qt6-wayland" ] || fail "Recommends is '$(field Recommends)'"
grep -q 'release version="'"$version"'"' "$work/root/usr/share/metainfo/io.velmora.Velmora.metainfo.xml" \
    || fail "the metainfo's release is not $version"

if command -v lintian > /dev/null; then
    # Errors and warnings fail the package, pedantic ones included; the tags for information
    # are shown.
    lintian --pedantic --display-info --fail-on error,warning --tag-display-limit 0 "$deb" \
        || fail "lintian reports errors or warnings"
else
    echo "lintian is not installed: skipped"
fi

[ "$failures" -eq 0 ] || exit 1
echo "package $(basename "$deb") is complete"
