#!/bin/sh
# Whether memory grows with play: the game headless through one round trip of the rooms (with a photo),
# then through TRIPS of them, each run's peak resident memory as /usr/bin/time -v reports it.
# Usage: bench/load/memory-over-trips.sh [TRIPS] [WxH]   (default 21 trips at 768x1024; run after a build)
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
trips=${1:-21}
window=${2:-768x1024}
velvira="$root/build/runner/velvira"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for count in 1 "$trips"; do
    script="$work/trips$count.script"
    echo "wait 2" > "$script"
    i=0
    while [ "$i" -lt "$count" ]; do
        grep -v '^#' "$root/bench/load/round-trip.script" >> "$script"
        i=$((i + 1))
    done
    /usr/bin/time -v "$velvira" --headless --window "$window" --script "$script" --seed 1 \
        --photo-dir "$work/photos$count" > "$work/out" 2> "$work/time"
    peak=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time")
    echo "$count trips at $window: peak resident memory $peak kB, $(ls "$work/photos$count" | wc -l) photos"
done
