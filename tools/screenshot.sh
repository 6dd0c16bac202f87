#!/usr/bin/env bash
# Renews docs/screenshot.png and its German twin docs/screenshot-de.png: builds the program
# and photographs its window in the middle of a drill (Division left out, a first exercise
# answered and judged), on a private Xvfb. There is no window manager there, so the picture
# shows the window's client area without a title bar. Then docs/screenshot-dark.png: the
# window in English in a dark palette with an evaluation, drawn offscreen by
# tools/dark_screenshot. The exercises are random, so every run gives other pictures; the
# tests never write them.
#   tools/screenshot.sh
set -euo pipefail
source "$(dirname "$0")/setup.sh"

velmora_install_missing
velmora_build "$velmora_root/build"
mkdir -p "$velmora_root/docs"
# Debian's python3 is the one that has python3-xlib, whatever else is first on PATH.
python=/usr/bin/python3
[ -x "$python" ] || python=python3
# Each in its language, whatever the desktop's is.
LANGUAGE=en "$python" "$velmora_root/tests/e2e/screenshot.py" --program "$velmora_root/build/src/app/velmora" \
    --output "$velmora_root/docs/screenshot.png"
LANGUAGE=de "$python" "$velmora_root/tests/e2e/screenshot.py" --program "$velmora_root/build/src/app/velmora" \
    --output "$velmora_root/docs/screenshot-de.png"
QT_QPA_PLATFORM=offscreen "$velmora_root/build/tools/dark_screenshot" "$velmora_root/docs/screenshot-dark.png"
echo "Wrote docs/screenshot.png, docs/screenshot-de.png and docs/screenshot-dark.png"
