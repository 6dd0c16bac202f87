#!/usr/bin/env bash
# Runs the commands the README shows developers, so that none of them rots. Left out: the two
# set-up commands (CI runs ./test.sh, whose set-up ./run.sh shares), and a fuzzer's run when
# clang has not built the fuzzers yet. Benchmarks run with a short minimum time: this checks
# that they work, not how fast. The README's build folder build/ stands for the one the test
# belongs to, so that the commands check that build wherever it lies.
#   readme_test.sh SOURCE_DIR BINARY_DIR
set -euo pipefail
cd "$1"
binary_dir=$(printf %q "$(cd "$2" && pwd)")

export QT_QPA_PLATFORM=offscreen BENCHMARK_MIN_TIME=0.01
export XDG_RUNTIME_DIR=$(mktemp -d)
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
log=$XDG_RUNTIME_DIR/command.log

commands=$(awk '/^```sh$/ { inside = 1; next } /^```$/ { inside = 0 } inside' README.md \
    | sed 's/[[:space:]]*# .*$//' | grep -v '^[[:space:]]*$')
count=0
while IFS= read -r command; do
    case $command in
        ./run.sh* | ./test.sh*) continue ;;
        build-fuzz/*) [ -x "${command%% *}" ] || { echo "skipped (no fuzz build): $command"; continue; } ;;
    esac
    # A fuzzer's minutes shrink to seconds here.
    command=$(sed -E 's/-max_total_time=[0-9]+/-max_total_time=5/g' <<< "$command")
    command=$(BINARY_DIR=$binary_dir perl -pe 's{(^|\s)build(?=/|\s|$)}{$1$ENV{BINARY_DIR}}g' <<< "$command")
    echo "running: $command"
    if ! bash -c "$command" > "$log" 2>&1 < /dev/null; then
        tail -n 30 "$log"
        echo "FAIL: $command"
        exit 1
    fi
    count=$((count + 1))
done <<< "$commands"
echo "$count README commands ran"
