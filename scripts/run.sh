#!/usr/bin/env bash
# Builds Velvira and plays it: in a window when there is a display, otherwise the bundled demo script
# headless, with its screenshots written to ./demo-output/. Extra arguments go to `velvira`.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/deps.sh"

(cd "$root" && cmake --preset default >/dev/null && cmake --build --preset default -j "$(nproc)" --target velvira)

velvira="$root/build/runner/velvira"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$velvira" "$@"
fi

out="$PWD/demo-output"
mkdir -p "$out"
echo "No display: playing assets/demo.script headless; screenshots and dumps go to $out"
cd "$out"
exec "$velvira" --headless --script "$root/assets/demo.script" --seed 1 --photo-dir "$out/photos" "$@"
