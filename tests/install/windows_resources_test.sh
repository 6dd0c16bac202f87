#!/usr/bin/env bash
# The Windows resources: the manifest is well-formed XML, and the resource script compiles
# into the icon group MAINICON with its six images and the application manifest.
#   windows_resources_test.sh RESOURCES_DIR
# Exits 77 (skipped) where the MinGW resource compiler is missing.
set -euo pipefail
resources=$1

xmllint --noout "$resources/velmora.manifest"

windres=x86_64-w64-mingw32-windres
if ! command -v "$windres" > /dev/null; then
    echo "skipped: $windres not found (Debian package binutils-mingw-w64-x86-64)"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The script needs no more of a preprocessor than the host's.
(cd "$resources" && "$windres" --preprocessor=cpp velmora.rc -O res -o "$work/velmora.res")
"$windres" -i "$work/velmora.res" -O rc > "$work/listing.rc"

grep -q '^"MAINICON" 14 /\* RT_GROUP_ICON \*/' "$work/listing.rc" || { echo "no icon group MAINICON"; exit 1; }
images=$(grep -c '^[0-9]* 3 /\* RT_ICON \*/' "$work/listing.rc")
[ "$images" -eq 6 ] || { echo "the icon has $images images, not 6"; exit 1; }
grep -q '^1 24 /\* RT_MANIFEST \*/' "$work/listing.rc" || { echo "no application manifest"; exit 1; }
echo "resource script compiles: MAINICON with $images images and the manifest"
