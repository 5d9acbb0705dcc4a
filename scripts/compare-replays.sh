#!/usr/bin/env bash
# Plays the demo script with the same seed on the default and the sanitizer builds of the runner and
# checks that every dump, and the sound it renders, is the same byte for byte. Needs both builds (CI
# makes them first).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen
export LSAN_OPTIONS="suppressions=$root/tests/sanitizer/graphics-drivers.supp:intercept_tls_get_addr=0"
# Both play in the same folder, one after the other: the dumps name the photos by their full path.
for build in build build-sanitize; do
    rm -rf "$work/run" && mkdir -p "$work/run" "$work/$build"
    (cd "$work/run" && VELVIRA_AUDIO_CAPTURE=sound.wav "$root/$build/runner/velvira" --headless --seed 1 --assets "$root/$build/assets/pack" \
        --photo-dir photos --script "$root/assets/demo.script" >/dev/null)
    mv "$work"/run/*.json "$work"/run/sound.wav "$work/$build/"
done
status=0
for dump in "$work"/build/*.json "$work"/build/sound.wav; do
    name=$(basename "$dump")
    if ! cmp -s "$dump" "$work/build-sanitize/$name"; then
        echo "compare-replays: $name differs between the default and the sanitizer build" >&2
        status=1
    fi
done
[ "$status" -eq 0 ] && echo "compare-replays: $(ls "$work"/build/*.json | wc -l) dumps and the sound identical on both builds"
exit "$status"
