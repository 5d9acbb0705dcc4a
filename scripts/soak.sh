#!/usr/bin/env bash
# Long headless play: the demo's tour from the title screen through every room and home again, LOOPS
# times in one run, its dumps written over each loop in a scratch folder (its screenshots left out: they
# cost time, not memory). Prints the run's peak memory, so that a long run can be set against a short one:
# a run that keeps what it played grows with the loops.
#
#   scripts/soak.sh [--loops N] [--build DIR]     (default 300 loops, build folder build)
set -euo pipefail
cd "$(dirname "$0")/.."

loops=300
build=build
while [ $# -gt 0 ]; do
    case "$1" in
    --loops) loops=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    *) echo "soak.sh: unknown argument $1" >&2; exit 2 ;;
    esac
done
./scripts/deps.sh --with-soak
runner="$build/runner/velvira"
if [ ! -x "$runner" ]; then
    echo "soak.sh: no runner at $runner: build first (cmake --build --preset default)" >&2
    exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
demo=assets/demo.script
tour=$(grep -n '^tap @begin2_start' "$demo" | head -1 | cut -d: -f1)
{
    head -n $((tour - 1)) "$demo"
    for ((i = 0; i < loops; ++i)); do tail -n +"$tour" "$demo"; done
} | grep -v '^screenshot ' >"$work/soak.script"

start=$(date +%s)
/usr/bin/time -f '%M' -o "$work/peak" "$runner" --headless --seed 1 --script "$work/soak.script" \
    --output-dir "$work" --photo-dir "$work/photos" >"$work/log" 2>&1 || {
    echo "soak.sh: the run failed:" >&2
    tail -n 20 "$work/log" >&2
    exit 1
}
echo "soak: $loops loops in $(( $(date +%s) - start )) s, peak memory $(( $(cat "$work/peak") / 1024 )) MiB"
