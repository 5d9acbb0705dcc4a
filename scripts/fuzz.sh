#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a while (default 20 s; give the seconds as
# the first argument). New inputs go into build-fuzz/corpus/<seeds>/; fuzz/corpus/ holds the seeds.
# VELVIRA_JOBS limits the build's parallel jobs, as in the other scripts (scripts/jobs.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh --with-fuzz
source scripts/jobs.sh
seconds=${1:-20}

# File by file, unlike the other builds: this also checks that the sources it builds include what they
# use.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DVELVIRA_FUZZ=ON -DVELVIRA_BUILD_TESTS=OFF \
    -DVELVIRA_BUILD_BENCH=OFF -DVELVIRA_UNITY_BUILD=OFF >/dev/null
cmake --build build-fuzz -j "$jobs" --target fuzz_layout_parser fuzz_layout_build fuzz_particle_description \
    fuzz_script_parser fuzz_png_decoder fuzz_wav_decoder

# target:seeds (the seed folder under fuzz/corpus/ and the dictionary fuzz/<seeds>.dict)
for entry in layout_parser:layout layout_build:layout particle_description:particles script_parser:script \
    png_decoder:png wav_decoder:wav; do
    name=${entry%%:*}
    seeds=${entry##*:}
    mkdir -p "build-fuzz/corpus/$seeds"
    log="build-fuzz/fuzz_$name.log"
    status=0
    # A picture decoded from a few kilobytes takes well under this; a file claiming more is refused.
    limits=()
    [ "$name" = png_decoder ] && limits=(-malloc_limit_mb=512)
    "build-fuzz/fuzz/fuzz_$name" -dict="fuzz/$seeds.dict" -max_total_time="$seconds" -print_final_stats=1 "${limits[@]}" \
        "build-fuzz/corpus/$seeds" "fuzz/corpus/$seeds" >"$log" 2>&1 || status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "fuzz_$name: ${runs:-0} inputs in $seconds s"
    if [ "$status" -ne 0 ]; then
        tail -n 40 "$log" >&2
        echo "fuzz_$name found a failing input (the log: $log)" >&2
        exit 1
    fi
done
