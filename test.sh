#!/usr/bin/env bash
# Installs what is missing, checks the layout of the C++ sources, then builds and runs every
# test headless: first a normal build, then one with AddressSanitizer and
# UndefinedBehaviorSanitizer, then one with CMake's default generator, Unix Makefiles, then the
# fuzzers for a bounded time. The builds are CMakePresets.json's normal, sanitize, makefiles and
# fuzz.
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
velmora_check_format
unset DISPLAY WAYLAND_DISPLAY
jobs=$(nproc)
cd "$velmora_root"

velmora_build normal
ctest --preset normal -j "$jobs"

if [ "$sanitize" -eq 1 ]; then
    velmora_build sanitize
    ctest --preset sanitize -j "$jobs"

    # Ninja makes the folders that custom commands write into, Make does not: this build
    # fails where CMake does not make them.
    velmora_build makefiles
    ctest --preset makefiles -j "$jobs"
fi

# Fuzzing: with clang++ at hand, each target runs for a bounded time on a scratch copy of
# its seed corpus (the long seed is cut to -max_len there; the replay tests above run it
# whole). A crash or a broken property fails the run and leaves its input in build-fuzz.
# The eight targets have 40 s each; their oracles reach the rules' edges within the first
# inputs, so the time goes to looking further, not to getting there.
if [ "$sanitize" -eq 1 ] && command -v clang++ >/dev/null; then
    fuzz_dir=$velmora_root/build-fuzz
    velmora_build fuzz
    fuzz_runs=0
    for target in answer text_form exercise practice_answer polar_answer given_text assignment results; do
        corpus=$(mktemp -d)
        cp -r "$velmora_root/fuzz/corpus/$target/." "$corpus"
        log=$fuzz_dir/fuzz/$target.log
        if ! "$fuzz_dir/fuzz/${target}_fuzzer" -max_total_time=40 -max_len=4096 \
            -artifact_prefix="$fuzz_dir/fuzz/$target-" "$corpus" >"$log" 2>&1; then
            tail -n 40 "$log"
            echo "fuzz target $target failed; its log is $log" >&2
            exit 1
        fi
        rm -rf "$corpus"
        done_line=$(grep -E '^Done [0-9]+ runs' "$log" | tail -n 1)
        echo "fuzz target $target: $done_line"
        fuzz_runs=$((fuzz_runs + $(echo "$done_line" | awk '{print $2}')))
    done
    echo "fuzzing: $fuzz_runs runs in total"
fi
