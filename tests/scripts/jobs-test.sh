#!/usr/bin/env bash
# The scripts' job count: VELVIRA_JOBS when set, one a core otherwise, and a bad value stops the script
# with its name; no script that builds or tests picks a count of its own.
set -uo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
status=0
fail() {
    echo "FAIL: $*" >&2
    status=1
}
jobsOf() { (unset VELVIRA_JOBS; [ $# -gt 0 ] && export VELVIRA_JOBS=$1; source "$repo/scripts/jobs.sh" && echo "$jobs") 2>&1; }

[ "$(jobsOf)" = "$(nproc)" ] || fail "unset: $(jobsOf), not $(nproc)"
[ "$(jobsOf 3)" = 3 ] || fail "VELVIRA_JOBS=3: $(jobsOf 3)"
for bad in 0 -2 abc 4x ""; do
    out=$(jobsOf "$bad")
    code=$?
    if [ -z "$bad" ]; then
        # Empty counts as unset.
        [ "$out" = "$(nproc)" ] || fail "VELVIRA_JOBS empty: $out"
        continue
    fi
    [ "$code" -eq 2 ] || fail "VELVIRA_JOBS=$bad: status $code, not 2"
    case "$out" in *"VELVIRA_JOBS must be a whole number"*"\"$bad\""*) ;; *) fail "VELVIRA_JOBS=$bad said: $out" ;; esac
done

for script in "$repo"/scripts/*.sh; do
    [ "$(basename "$script")" = jobs.sh ] && continue
    if grep -E '(cmake --build|ctest) ' "$script" | grep -v '^ *#' | grep -v -e '-j "\$jobs"' -e 'build first' >/dev/null; then
        fail "$(basename "$script") builds or tests without the shared job count"
    fi
    if grep -E '(cmake --build|ctest) .*-j "\$jobs"' "$script" >/dev/null && ! grep -E '^(source|\.) .*jobs\.sh|^jobs=' "$script" >/dev/null; then
        fail "$(basename "$script") uses \$jobs without sourcing scripts/jobs.sh"
    fi
done
[ "$status" -eq 0 ] && echo "the job count: every case as expected"
exit "$status"
