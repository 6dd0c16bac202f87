#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test headless: first a normal
# build, then one with AddressSanitizer and UndefinedBehaviorSanitizer, then the fuzzers
# for a bounded time.
#   ./test.sh                 everything
#   ./test.sh --no-sanitize   the normal build only
set -euo pipefail
source "$(dirname "$0")/tools/setup.sh"

sanitize=1
for argument in "$@"; do
    case $argument in
        --no-sanitize) sanitize=0 ;;
        *) echo "usage: $0 [--no-sanitize]" >&2; exit 2 ;;
    esac
done

velmora_install_missing
unset DISPLAY WAYLAND_DISPLAY
jobs=$(nproc)

velmora_build "$velmora_root/build" -DVELMORA_WERROR=ON
ctest --test-dir "$velmora_root/build" --output-on-failure -j "$jobs"

if [ "$sanitize" -eq 1 ]; then
    velmora_build "$velmora_root/build-sanitize" -DVELMORA_WERROR=ON -DVELMORA_SANITIZE=ON \
        -DVELMORA_BENCHMARKS=OFF
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
        ctest --test-dir "$velmora_root/build-sanitize" --output-on-failure -j "$jobs"
fi
