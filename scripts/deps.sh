#!/usr/bin/env bash
# Checks the Debian packages the build needs; installs the missing ones when run as root,
# otherwise prints the exact command to run. `--with-fuzz` adds clang, `--with-format` clang-format.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    libpng-dev nlohmann-json3-dev libpugixml-dev
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev fonts-dejavu-core
    libgtest-dev libgmock-dev libbenchmark-dev
)
for option in "$@"; do
    case "$option" in
    --with-fuzz) packages+=(clang libclang-rt-dev) ;;
    --with-format) packages+=(clang-format) ;;
    esac
done

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
    echo "Missing Debian packages. Install them with:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
fi
