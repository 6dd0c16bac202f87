#!/usr/bin/env bash
# Builds the Debian source package from the source tree with dpkg-source, then the source and
# binary packages from it with dpkg-buildpackage, as a Debian builder would, in a scratch
# folder; checks the source package's contents, the .deb's files, control fields and
# hardening, and runs lintian on the .changes, pedantic, when lintian is there. The package's
# own tests are left out (nocheck): the build that runs this test runs them. The source tree is
# only read.
#   deb_test.sh SOURCE_DIR VERSION
set -euo pipefail

source_dir=$(cd "$1" && pwd)
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
tree_state() { git -C "$source_dir" status --porcelain 2>/dev/null || true; }
state_before=$(tree_state)

# The source package. Whatever build folders the tree holds stay out of it.
(cd "$work" && dpkg-source --build "$source_dir") > "$work/source.log" 2>&1 \
    || { cat "$work/source.log"; exit 1; }
stray=$(tar -tf "$work/velmora_$version.tar.xz" | grep -E '^[^/]+/(build[^/]*|obj-[^/]*)/' | cut -d/ -f2 | sort -u || true)
[ -z "$stray" ] || fail "the source package holds build folders: $stray"

# Source and binary packages from the unpacked source package.
dpkg-source --extract "$work/velmora_$version.dsc" "$work/velmora-$version" > /dev/null
if ! (cd "$work/velmora-$version" \
    && DEB_BUILD_OPTIONS="nocheck parallel=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" \
        DEB_BUILD_PROFILES=nocheck dpkg-buildpackage -us -uc) > "$work/build.log" 2>&1; then
    tail -n 60 "$work/build.log"
    exit 1
fi
architecture=$(dpkg --print-architecture)
deb=$work/velmora_${version}_$architecture.deb
changes=$work/velmora_${version}_$architecture.changes
for file in "$deb" "$changes"; do
    [ -f "$file" ] || { echo "expected $file, dpkg-buildpackage made:"; ls "$work"; exit 1; }
done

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
head -n 1 "$work/root/usr/share/doc/velmora/copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    || fail "the copyright file is not machine-readable"

# Debian's hardening: the program binds every symbol at start, runs from any address and
# carries no compiler comments.
program=$work/root/usr/bin/velmora
readelf -d "$program" | grep -q 'FLAGS.*\bNOW\b' || fail "the program is not linked with -z now"
readelf -h "$program" | grep -q 'Type:.*DYN' || fail "the program is not position independent"
readelf -S "$program" | grep -q '\.comment' && fail "the program keeps its .comment section"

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
    lintian --pedantic --display-info --fail-on error,warning --tag-display-limit 0 "$changes" \
        || fail "lintian reports errors or warnings"
else
    echo "lintian is not installed: skipped"
fi

[ "$(tree_state)" = "$state_before" ] || fail "the build changed the source tree:
$(tree_state)"

[ "$failures" -eq 0 ] || exit 1
echo "packages of $(basename "$changes" .changes) are complete"
