#!/usr/bin/env bash
# Renews docs/screenshot.png and its German twin docs/screenshot-de.png: builds the program
# and photographs its window in the middle of a drill (Division left out, a first exercise
# answered and judged), on a private Xvfb. There is no window manager there, so the picture
# shows the window's client area without a title bar. Then docs/screenshot-dark.png: the
# window in English in a dark palette with an evaluation, drawn offscreen by
# tools/dark_screenshot. The exercises are random, so every run gives other pictures; the
# tests never write them. Then docs/screenshot-working.png: the working window after a division
# answered with a known slip, drawn by tools/working_screenshot on its own Xvfb from a seeded
# drill, so that it comes out the same every time. Last docs/screenshot-practice.png: the
# Practice window after a product answered with a known slip, drawn the same way by
# tools/practice_screenshot. Then the plane's pictures, docs/plane-de-moivre.png and
# docs/plane-cube-roots.png, from fixed exercises by tools/plane_screenshot, offscreen, and the
# pictures of progress, docs/practice-levels.png and docs/progress.png, from answers of a fixed
# seed by tools/progress_screenshot, offscreen. Last the Class review window's picture, by
# tools/class_review_screenshot.sh.
#   tools/screenshot.sh
set -euo pipefail
source "$(dirname "$0")/setup.sh"

velmora_install_missing
velmora_build normal
mkdir -p "$velmora_root/docs"
# Debian's python3 is the one that has python3-xlib, whatever else is first on PATH.
python=/usr/bin/python3
[ -x "$python" ] || python=python3
# Each in its language, whatever the desktop's is; the script works the window with the
# end-to-end tests' helpers.
shoot() {
    PYTHONPATH=$velmora_root/tests/e2e${PYTHONPATH:+:$PYTHONPATH} "$python" "$velmora_root/tools/screenshot.py" \
        --program "$velmora_root/build/src/app/velmora" --output "$1"
}
LANGUAGE=en shoot "$velmora_root/docs/screenshot.png"
LANGUAGE=de shoot "$velmora_root/docs/screenshot-de.png"
QT_QPA_PLATFORM=offscreen "$velmora_root/build/tools/dark_screenshot" "$velmora_root/docs/screenshot-dark.png"
xvfb-run -a -s '-screen 0 1280x800x24' env QT_QPA_PLATFORM=xcb LANGUAGE=en \
    "$velmora_root/build/tools/working_screenshot" "$velmora_root/docs/screenshot-working.png"
xvfb-run -a -s '-screen 0 1280x800x24' env QT_QPA_PLATFORM=xcb LANGUAGE=en \
    "$velmora_root/build/tools/practice_screenshot" "$velmora_root/docs/screenshot-practice.png"
QT_QPA_PLATFORM=offscreen "$velmora_root/build/tools/plane_screenshot" power "$velmora_root/docs/plane-de-moivre.png"
QT_QPA_PLATFORM=offscreen "$velmora_root/build/tools/plane_screenshot" roots "$velmora_root/docs/plane-cube-roots.png"
QT_QPA_PLATFORM=offscreen LANGUAGE=en "$velmora_root/build/tools/progress_screenshot" \
    "$velmora_root/docs/practice-levels.png" "$velmora_root/docs/progress.png"
echo "Wrote docs/screenshot.png, docs/screenshot-de.png, docs/screenshot-dark.png, docs/screenshot-working.png, docs/screenshot-practice.png, docs/plane-de-moivre.png, docs/plane-cube-roots.png, docs/practice-levels.png and docs/progress.png"
"$velmora_root/tools/class_review_screenshot.sh"
