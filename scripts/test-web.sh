#!/usr/bin/env bash
# The web stage: builds the page (scripts/web.sh) and the desktop runner, plays the demo script headless
# on the desktop for its screenshots, then plays it in the page in headless chromium and compares
# (tests/web). The page's screenshots, the differences and the desktop's go to build-web/web-test/.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
source scripts/jobs.sh
bash scripts/web.sh
cmake --build --preset default -j "$jobs" --target velvira

out="$root/build-web/web-test"
rm -rf "$out"
mkdir -p "$out/desktop"
(cd "$out/desktop" &&
    "$root/build/runner/velvira" --headless --script "$root/assets/demo.script" --seed 1 --photo-dir photos \
        >log.txt 2>&1) || { tail -n 20 "$out/desktop/log.txt"; exit 1; }

(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
node tests/web/run.mjs --site build-web/web/site --desktop-shots "$out/desktop" --script assets/demo.script \
    --out "$out/page"
