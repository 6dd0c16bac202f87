#!/usr/bin/env bash
# Installs what is missing, builds Velmora and opens its window.
set -euo pipefail
source "$(dirname "$0")/tools/setup.sh"

velmora_install_missing
velmora_build "$velmora_root/build"
echo "Built the quiz core; the window comes with the next step of the program."
