#!/usr/bin/env bash
# Builds everything and runs the test suite. `--sanitize` uses the ASan+UBSan preset instead.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh

preset=default
[ "${1:-}" = "--sanitize" ] && preset=sanitize
jobs=$(nproc)

cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$jobs"
ctest --preset "$preset" -j "$jobs"
