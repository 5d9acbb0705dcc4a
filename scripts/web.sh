#!/usr/bin/env bash
# Builds the game's web page into build-web/web/site/: the asset pack with the default preset, the web
# build's libraries (scripts/web-deps.sh), then the `web` preset. Any static web server can serve the
# folder (scripts/run.sh --web does). VELVIRA_JOBS sets the build's parallel jobs (default: one a core).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
bash scripts/deps.sh --with-web
cmake --preset default >/dev/null
cmake --build --preset default -j "$jobs" --target velvira_assets
bash scripts/web-deps.sh
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"
echo "The page is in $PWD/build-web/web/site"
