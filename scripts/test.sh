#!/usr/bin/env bash
# Builds everything and runs the test suite, then the suite's parts that need no display in the
# 64-bit ARM cross build under qemu (when the cross tools are installed or can be).
#   --sanitize   the ASan+UBSan preset instead, and no ARM build
#   --arm64      only the ARM cross build and its tests
set -euo pipefail
cd "$(dirname "$0")/.."
mode="${1:-}"
source scripts/jobs.sh

run_preset() {
    cmake --preset "$1" >/dev/null
    cmake --build --preset "$1" -j "$jobs"
    ctest --preset "$1" -j "$jobs"
}

case "$mode" in
"" | --sanitize)
    bash scripts/deps.sh
    if [ "$mode" = --sanitize ]; then
        run_preset sanitize
        exit 0
    fi
    run_preset default
    ;;
--arm64) ;;
*) echo "test.sh: unknown option $mode" >&2; exit 2 ;;
esac

# Not root: without the cross tools this part is skipped (deps.sh prints how to install them).
if [ "$(id -u)" -ne 0 ] && ! bash scripts/deps.sh --with-arm64; then
    [ "$mode" = --arm64 ] && exit 1
    echo "The ARM cross build was skipped: its packages are missing (see above)." >&2
    exit 0
fi
bash scripts/deps.sh --with-arm64
run_preset arm64
