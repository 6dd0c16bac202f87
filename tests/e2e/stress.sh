#!/usr/bin/env bash
# Runs the AT-SPI end-to-end tests of a build again and again on a machine kept busy, to show
# whether they pass without help: each round is one ctest run at one job a processor, beside one
# busy loop a processor, and a failed test is never run again. Prints each round's failures and
# the count over all rounds, and fails if any test failed. A tool, not a test: 20 rounds take
# a good while.
#   tests/e2e/stress.sh [BUILD_DIR [CTEST_SELECTION...]]
# BUILD_DIR defaults to build/ of the source tree; the selection defaults to the tests labelled
# atspi (-L atspi), and any ctest options given replace it (-R '^e2e_working$'). VELMORA_ROUNDS
# sets the number of rounds (20). Each round's log goes to BUILD_DIR/stress/.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
shift $(($# > 0 ? 1 : 0))
selection=("$@")
[ ${#selection[@]} -gt 0 ] || selection=(-L atspi)
rounds=${VELMORA_ROUNDS:-20}
jobs=$(nproc)
logs=$build/stress
mkdir -p "$logs"

# The tests start their own displays and buses; none may find the caller's.
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

busy=()
stop_busy() {
    local pid
    for pid in "${busy[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    busy=()
}
trap stop_busy EXIT
trap 'exit 130' INT TERM
for _ in $(seq "$jobs"); do
    sh -c 'while :; do :; done' &
    busy+=($!)
done

failed=0
run=0
declare -A failures=()
for round in $(seq "$rounds"); do
    log=$logs/round-$round.log
    ctest --test-dir "$build" -j "$jobs" --output-on-failure "${selection[@]}" >"$log" 2>&1 || true
    summary=$(grep -oE '[0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1 || true)
    if [ -z "$summary" ]; then
        echo "round $round: ctest gave no summary; see $log" >&2
        exit 2
    fi
    read -r round_failed _ _ _ _ round_run <<<"$summary"
    failed=$((failed + round_failed))
    run=$((run + round_run))
    names=$(sed -n 's/^[[:space:]]*[0-9]\+ - \([^ ]*\) (.*)$/\1/p' "$log" | tr '\n' ' ')
    for name in $names; do
        failures[$name]=$((${failures[$name]:-0} + 1))
    done
    echo "round $round: $round_failed of $round_run failed ${names:+($names)}"
done

echo "$failed of $run test runs failed in $rounds rounds at -j $jobs beside $jobs busy loops"
for name in "${!failures[@]}"; do
    echo "  $name: ${failures[$name]}"
done
[ "$failed" -eq 0 ]
