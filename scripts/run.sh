#!/usr/bin/env bash
# Builds Velvira and plays it: in a window when there is a display, otherwise the bundled demo script
# headless, with its screenshots written to ./demo-output/. Extra arguments go to `velvira`.
#   --web [PORT]  builds the web page instead and serves it on 127.0.0.1 (PORT, default 8000, or a free
#                 one when it is taken; the address is printed) for a browser to open
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ "${1:-}" = --web ]; then
    bash "$root/scripts/web.sh"
    exec node "$root/web/serve.mjs" "$root/build-web/web/site" "${2:-8000}"
fi
bash "$root/scripts/deps.sh"
source "$root/scripts/jobs.sh"

(cd "$root" && cmake --preset default >/dev/null && cmake --build --preset default -j "$jobs" --target velvira)

velvira="$root/build/runner/velvira"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$velvira" "$@"
fi

out="$PWD/demo-output"
mkdir -p "$out"
echo "No display: playing assets/demo.script headless; screenshots and dumps go to $out"
cd "$out"
exec "$velvira" --headless --script "$root/assets/demo.script" --seed 1 --photo-dir "$out/photos" "$@"
