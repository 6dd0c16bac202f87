#!/usr/bin/env bash
# Renews docs/worksheet-page.png, the README's picture of a worksheet: the first page of the
# PDF that `velmora --assignment examples/homework.velmora --worksheet` writes, in English on
# A4, at 60 dots an inch by pdftoppm (poppler-utils). The exercises come from the file's seed,
# so every run gives the same page. No display is needed.
#   tools/worksheet-page.sh
set -euo pipefail
source "$(dirname "$0")/setup.sh"

velmora_build normal
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
LANGUAGE=en LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen "$velmora_root/build/src/app/velmora" \
    --assignment "$velmora_root/examples/homework.velmora" --worksheet "$scratch/homework.pdf" --paper a4
pdftoppm -png -r 60 -f 1 -l 1 -singlefile "$scratch/homework.pdf" "$velmora_root/docs/worksheet-page"
