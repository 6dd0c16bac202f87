#!/usr/bin/env bash
# Renews docs/screenshot-class-review.png: builds the program, writes the results files of a
# class of twelve who did examples/homework.velmora (tools/class_results, the same answers
# every run), adds a copy of one pupil's file and one cut short, and photographs the Class
# review window of that folder on a private Xvfb, the pupils sorted by their score. The same
# files give the same picture every time. tools/screenshot.sh runs it after its own pictures.
#   tools/class_review_screenshot.sh
set -euo pipefail
source "$(dirname "$0")/setup.sh"

velmora_install_missing
velmora_build normal
class=$(mktemp -d)
trap 'rm -rf "$class"' EXIT
"$velmora_root/build/tools/class_results" "$velmora_root/examples/homework.velmora" "$class" \
    Ana Ben Chloé Dmytro Emma Finn Greta Hugo Ines Jonas Kasia Lars
first=$(ls "$class" | head -n 1)
cp "$class/$first" "$class/${first%.velmora-results}-copy.velmora-results"
second=$(ls "$class" | sed -n 3p)
head -c 700 "$class/$second" > "$class/${second%.velmora-results}-cut.velmora-results"
mkdir -p "$velmora_root/docs"
xvfb-run -a -s '-screen 0 1280x800x24' env QT_QPA_PLATFORM=xcb LANGUAGE=en \
    "$velmora_root/build/tools/class_review_screenshot" "$class" "$velmora_root/docs/screenshot-class-review.png"
echo "Wrote docs/screenshot-class-review.png"
