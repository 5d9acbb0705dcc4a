#!/usr/bin/env bash
# Checks the Debian packages the build needs; installs the missing ones when run as root,
# otherwise prints the exact command to run.
#   --with-fuzz    also the fuzzing tools (clang)
#   --with-format  also clang-format
#   --with-arm64   also the 64-bit ARM cross toolchain, its arm64 libraries and qemu to run its tests
#   --with-soak    also GNU time, which scripts/soak.sh reads a run's peak memory from
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    libpng-dev nlohmann-json3-dev libpugixml-dev libdeflate-dev libzip-dev zip
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev fonts-dejavu-core
    libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri
    libopenal-dev libmpg123-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    default-jdk-headless
)
foreign_arch=""
for option in "$@"; do
    case "$option" in
    --with-fuzz) packages+=(clang libclang-rt-dev) ;;
    --with-format) packages+=(clang-format) ;;
    --with-soak) packages+=(time) ;;
    --with-arm64)
        foreign_arch=arm64
        packages+=(g++-aarch64-linux-gnu qemu-user
                   libpng-dev:arm64 libdeflate-dev:arm64 libpugixml-dev:arm64 libzip-dev:arm64 libgtest-dev:arm64
                   libgmock-dev:arm64 libgles-dev:arm64 libopenal-dev:arm64 libmpg123-dev:arm64) ;;
    *) echo "deps.sh: unknown option $option" >&2; exit 2 ;;
    esac
done

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

add_arch=false
if [ -n "$foreign_arch" ] && ! dpkg --print-foreign-architectures | grep -qx "$foreign_arch"; then
    add_arch=true
fi

if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    if $add_arch; then
        dpkg --add-architecture "$foreign_arch"
    fi
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends -o DPkg::Lock::Timeout=300 "${missing[@]}"
else
    echo "Missing Debian packages. Install them with:" >&2
    if $add_arch; then
        echo "  sudo dpkg --add-architecture $foreign_arch" >&2
    fi
    echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
    exit 1
fi
