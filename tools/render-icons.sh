#!/usr/bin/env bash
# Renders the application icon's PNGs and the Windows .ico from the SVG sources in
# src/app/resources. velmora.svg gives 256, 128, 64 and 48 pixels; the two small sizes have
# their own drawings on the pixel grid, velmora-32.svg and velmora-16.svg.
# Needs rsvg-convert (Debian: librsvg2-bin) and ImageMagick's convert.
#   tools/render-icons.sh
set -euo pipefail

resources=$(cd "$(dirname "$0")/../src/app/resources" && pwd)
icons=$resources/icons
mkdir -p "$icons"

source_for() {
    case $1 in
        32) echo velmora-32.svg ;;
        16) echo velmora-16.svg ;;
        *) echo velmora.svg ;;
    esac
}

sizes=(256 128 64 48 32 16)
pngs=()
for size in "${sizes[@]}"; do
    png=$icons/velmora-$size.png
    rsvg-convert --width "$size" --height "$size" --output "$png" \
        "$resources/$(source_for "$size")"
    pngs+=("$png")
done

# 32-bit images with alpha; ImageMagick stores the 256 pixel one as PNG and the others as
# bitmaps with a mask. Without date chunks the file is the same on every run.
convert "${pngs[@]}" -define png:exclude-chunks=date,time -type TrueColorAlpha \
    "ico:$resources/velmora.ico"
echo "Rendered ${#sizes[@]} PNGs and velmora.ico in $resources"
