#!/usr/bin/env bash
# scripts/monkey.sh against a stand-in runner whose leak tracer fails at exit whenever the leak check is
# on: the monkey must tell that apart from a finding (status 0, and it says so), while a real leak report
# must still fail it.
set -uo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/build/runner"
cat >"$work/build/runner/velvira" <<'RUNNER'
#!/usr/bin/env bash
dump="" session=""
while [ $# -gt 0 ]; do
    case "$1" in
    --dump-at-exit) dump=$2; shift 2 ;;
    --save-session) session=$2; shift 2 ;;
    *) shift ;;
    esac
done
[ -z "$dump" ] || echo '{}' >"$dump"
[ -z "$session" ] || printf 'seed 1\nwindow 96x128\nreward-count 0\n# the head\nwait 1 frames\n' >"$session"
echo "velvira: monkey played 1 events; rooms reached: 1; peak memory 10 MiB" >&2
case "${ASAN_OPTIONS:-}" in *detect_leaks=0*) exit 0 ;; esac
if [ "${FAKE_FINDING:-0}" = 1 ]; then
    echo "==1==ERROR: LeakSanitizer: detected memory leaks" >&2
    exit 1
fi
echo "Tracer caught signal 11: addr=0x0 pc=0x0 sp=0x0" >&2
echo "==1==LeakSanitizer has encountered a fatal error." >&2
echo "==1==HINT: LeakSanitizer does not work under ptrace (strace, gdb, etc)" >&2
exit 1
RUNNER
chmod +x "$work/build/runner/velvira"

# A copy of the script, so that what it leaves (monkey-output/) stays in the scratch folder.
mkdir -p "$work/scripts"
cp "$repo/scripts/monkey.sh" "$work/scripts/"
monkey() { bash "$work/scripts/monkey.sh" --build "$work/build" --events 2 --per-run 1 --seed 1 2>&1; }

out=$(monkey)
status=$?
if [ $status -ne 0 ] || ! grep -q "LeakSanitizer's tracer fail at exit" <<<"$out"; then
    echo "a tracer failure was taken for a finding (status $status):" >&2
    echo "$out" >&2
    exit 1
fi
out=$(FAKE_FINDING=1 monkey)
if [ $? -eq 0 ]; then
    echo "a leak report was not a failure:" >&2
    echo "$out" >&2
    exit 1
fi
echo "tracer failures are told from findings"
