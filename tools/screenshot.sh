#!/usr/bin/env bash
# Renews docs/screenshot.png: builds the program and photographs its window in the middle of
# a drill (Division left out, a first exercise answered and judged), on a private Xvfb. There
# is no window manager there, so the picture shows the window's client area without a title
# bar. The exercise is random, so every run gives another picture; the tests never write it.
#   tools/screenshot.sh
set -euo pipefail
source "$(dirname "$0")/setup.sh"

velmora_install_missing
velmora_build normal
mkdir -p "$velmora_root/docs"
# Debian's python3 is the one that has python3-xlib, whatever else is first on PATH.
python=/usr/bin/python3
[ -x "$python" ] || python=python3
# The script works the window with the end-to-end tests' helpers.
PYTHONPATH=$velmora_root/tests/e2e${PYTHONPATH:+:$PYTHONPATH} "$python" "$velmora_root/tools/screenshot.py" \
    --program "$velmora_root/build/src/app/velmora" --output "$velmora_root/docs/screenshot.png"
echo "Wrote docs/screenshot.png"
