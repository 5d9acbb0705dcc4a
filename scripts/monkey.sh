#!/usr/bin/env bash
# Random play at length: runs of the monkey player (`velvira --monkey`) on portrait, landscape and tiny
# windows until EVENTS events have been played. Every run must end with status 0, no sanitizer report and
# peak memory under the bound, and must end byte for byte alike when its seed is played again and when
# its saved session is replayed. A failing run prints its seed, its window and a replayable script of the
# failure, minimised.
#
#   scripts/monkey.sh [--events N] [--seed S] [--per-run N] [--build DIR] [--max-memory MIB]
#
# --events N      events in all (default 100000); --per-run N events a run (default 2000)
# --seed S        the first run's seed (default: from the clock); run k has seed S + k
# --build DIR     the build folder whose runner plays (default build; build-sanitize for the sanitizers)
# --max-memory M  peak memory allowed to one run in MiB (default 512)
# Failing scripts and their dumps are kept under ./monkey-output/.
set -uo pipefail
cd "$(dirname "$0")/.."

events=100000
perRun=2000
seed=$(( $(date +%s) % 1000000 ))
build=build
maxMemory=512
while [ $# -gt 0 ]; do
    case "$1" in
    --events) events=$2; shift 2 ;;
    --per-run) perRun=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    --max-memory) maxMemory=$2; shift 2 ;;
    *) echo "monkey.sh: unknown argument $1" >&2; exit 2 ;;
    esac
done

runner="$build/runner/velvira"
# Keeps GCC 12's leak checker from misreading thread-local blocks at exit (tests/sanitizer/README.md);
# no effect on a build without the sanitizers.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}intercept_tls_get_addr=0"
if [ ! -x "$runner" ]; then
    echo "monkey.sh: no runner at $runner: build first (cmake --build --preset default)" >&2
    exit 2
fi
windows=(768x1024 1024x768 96x128)
out=monkey-output
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# True when the log shows a fault even though the status may not.
reported() {
    grep -qE "ERROR: (Address|Leak)Sanitizer|runtime error:" "$1"
}

# True when the leak checker's own tracer failed at exit, with no finding of the sanitizers in the log:
# a fault of the tool, not of the game (tests/sanitizer/README.md).
tracerFailed() {
    grep -q "LeakSanitizer has encountered a fatal error" "$1" && ! reported "$1"
}

# Plays one headless run in the work folder: play NAME ARGS...; its status, then its log in NAME.log. A
# run whose leak tracer failed is played again without the leak check (the same game: the dump at exit
# is written before the check) and counted in tracerRuns; its first log is kept as NAME.tracer.log.
play() {
    local name=$1
    shift
    rm -rf "$work/photos"
    "$runner" --headless --photo-dir "$work/photos" --dump-at-exit "$work/$name.json" "$@" \
        >"$work/$name.log" 2>&1
    local status=$?
    if [ $status -ne 0 ] && tracerFailed "$work/$name.log"; then
        tracerRuns=$(( tracerRuns + 1 ))
        mv "$work/$name.log" "$work/$name.tracer.log"
        rm -rf "$work/photos"
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$runner" --headless \
            --photo-dir "$work/photos" --dump-at-exit "$work/$name.json" "$@" >"$work/$name.log" 2>&1
        status=$?
    fi
    return $status
}

# A replay of SCRIPT fails: a status other than 0 or a sanitizer report.
replayFails() {
    play check --script "$1"
    local status=$?
    [ $status -ne 0 ] || reported "$work/check.log"
}

# Leaves out chunks of the script's input lines (not its four head lines) while its replay still fails.
minimise() {
    local script=$1
    local -a head body candidate
    mapfile -t head < <(head -n 4 "$script")
    mapfile -t body < <(tail -n +5 "$script")
    local parts=2
    while [ ${#body[@]} -ge 2 ]; do
        local size=$(( (${#body[@]} + parts - 1) / parts )) removed=0
        for (( start = 0; start < ${#body[@]}; start += size )); do
            candidate=("${body[@]:0:start}" "${body[@]:start+size}")
            printf '%s\n' "${head[@]}" "${candidate[@]}" >"$work/candidate.script"
            if replayFails "$work/candidate.script"; then
                body=("${candidate[@]}")
                parts=$(( parts > 2 ? parts - 1 : 2 ))
                removed=1
                break
            fi
        done
        if [ $removed -eq 0 ]; then
            [ $parts -ge ${#body[@]} ] && break
            parts=$(( parts * 2 > ${#body[@]} ? ${#body[@]} : parts * 2 ))
        fi
    done
    printf '%s\n' "${head[@]}" "${body[@]}" >"$script"
}

fail() {
    local why=$1 keep="$out/seed-$runSeed-$window"
    mkdir -p "$keep"
    cp "$work"/*.json "$work"/*.log "$keep"/ 2>/dev/null
    cp "$work/session.script" "$keep/session.script"
    echo "FAILED: seed $runSeed, window $window: $why"
    if [ "${2:-}" = "minimise" ] && replayFails "$keep/session.script"; then
        minimise "$keep/session.script"
        echo "minimised script ($keep/session.script):"
    else
        echo "script ($keep/session.script; replay: $runner --headless --script FILE):"
    fi
    cat "$keep/session.script"
    failures=$(( failures + 1 ))
}

echo "monkey: $events events, $perRun a run, first seed $seed, runner $runner"
started=$(date +%s)
played=0 runs=0 failures=0 tracerRuns=0
while [ $played -lt $events ]; do
    runSeed=$(( seed + runs ))
    window=${windows[$(( runs % ${#windows[@]} ))]}
    runs=$(( runs + 1 ))
    played=$(( played + perRun ))
    args=(--monkey "$perRun" --seed "$runSeed" --window "$window")
    play first "${args[@]}" --save-session "$work/session.script"
    status=$?
    peak=$(sed -n 's/.*peak memory \([0-9]*\) MiB.*/\1/p' "$work/first.log")
    if [ $status -ne 0 ] || reported "$work/first.log"; then
        fail "status $status$(reported "$work/first.log" && echo ', a sanitizer report')" minimise
        continue
    fi
    if [ "${peak:-0}" -gt "$maxMemory" ]; then
        fail "peak memory $peak MiB over $maxMemory"
        continue
    fi
    play second "${args[@]}"
    if ! cmp -s "$work/first.json" "$work/second.json"; then
        fail "the same seed played another game"
        continue
    fi
    play replay --script "$work/session.script"
    if ! cmp -s "$work/first.json" "$work/replay.json"; then
        fail "the saved session replayed another game"
        continue
    fi
    rooms=$(sed -n 's/.*rooms reached: \([0-9 ]*\);.*/\1/p' "$work/first.log")
    echo "run $runs: seed $runSeed, window $window, rooms $rooms, peak $peak MiB: good"
done
echo "monkey: $played events in $runs runs (seeds $seed to $(( seed + runs - 1 ))), $failures failed, $(( $(date +%s) - started )) s"
if [ $tracerRuns -gt 0 ]; then
    echo "monkey: $tracerRuns plays had LeakSanitizer's tracer fail at exit and were played again without" \
        "the leak check (not findings: tests/sanitizer/README.md)"
fi
[ $failures -eq 0 ]
