#!/usr/bin/env bash
# Installs what is missing, builds Velmora and opens its window.
set -euo pipefail
source "$(dirname "$0")/tools/setup.sh"

velmora_install_missing
velmora_build normal
exec "$velmora_root/build/src/app/velmora"
