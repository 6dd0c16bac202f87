#!/usr/bin/env bash
# Compares the program's start-up with the floor of a bare Qt window holding the same
# widgets: wall time to the first paint (hyperfine) and peak RSS (/usr/bin/time), under the
# offscreen platform and under Xvfb, and prints the ratios of the medians. With --against,
# the program of another build (other compiler or linker flags) takes the floor's place.
#   bench/startup/measure.sh [--against OTHER_BUILD_DIR] [BUILD_DIR] [RUNS]
set -euo pipefail

other_build=
if [ "${1:-}" = --against ]; then
    [ $# -ge 2 ] || { echo "usage: $0 [--against OTHER_BUILD_DIR] [BUILD_DIR] [RUNS]" >&2; exit 2; }
    other_build=$2
    shift 2
fi
build=${1:-build}
runs=${2:-40}
program=$build/bench/startup/startup_velmora
floor=$build/bench/startup/startup_floor
floor_name=floor
if [ -n "$other_build" ]; then
    floor=$other_build/bench/startup/startup_velmora
    floor_name=$other_build
fi
for probe in "$program" "$floor"; do
    [ -x "$probe" ] || { echo "missing $probe: build with benchmarks on" >&2; exit 1; }
done

work=$(mktemp -d)
# Qt wants a private runtime folder; without one it warns on every start.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Peak RSS in KiB of RUNS alternating runs of each probe.
peak_rss() {
    local label=$1 i
    for ((i = 0; i < runs; i++)); do
        /usr/bin/time -f %M -o "$work/rss" "$program" && cat "$work/rss" >> "$work/$label.program.rss"
        /usr/bin/time -f %M -o "$work/rss" "$floor" && cat "$work/rss" >> "$work/$label.floor.rss"
    done
}

compare() {
    local label=$1
    # hyperfine runs one command after the other; alternating rounds keep drift out of the ratio.
    local round
    for round in 1 2 3 4; do
        hyperfine --style none --warmup 2 --runs $((runs / 4)) \
            --export-json "$work/$label.$round.json" "$program" "$floor" > /dev/null
    done
    python3 - "$work" "$label" "$floor_name" <<'PY'
import json, statistics, sys, glob
work, label, floor_name = sys.argv[1], sys.argv[2], sys.argv[3]
times = {0: [], 1: []}
for path in sorted(glob.glob(f"{work}/{label}.*.json")):
    for index, result in enumerate(json.load(open(path))["results"]):
        times[index] += result["times"]
program, floor = (statistics.median(times[i]) * 1000 for i in (0, 1))
print(f"{label}: start-up {program:.1f} ms vs {floor_name} {floor:.1f} ms, ratio {program / floor:.3f}")
PY
    peak_rss "$label"
    local program_rss floor_rss
    program_rss=$(median < "$work/$label.program.rss")
    floor_rss=$(median < "$work/$label.floor.rss")
    awk -v l="$label" -v p="$program_rss" -v f="$floor_rss" -v n="$floor_name" \
        'BEGIN { printf "%s: peak RSS %d KiB vs %s %d KiB, ratio %.3f\n", l, p, n, f, p / f }'
}

QT_QPA_PLATFORM=offscreen compare offscreen

display=99
while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x800x24 -nolisten tcp -noreset > "$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
DISPLAY=":$display" QT_QPA_PLATFORM=xcb compare xvfb
