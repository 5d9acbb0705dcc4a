#!/usr/bin/env bash
# Builds the libraries of the web build with emscripten from Debian's source packages, into a prefix
# inside the web build's folder (build-web/deps/prefix unless VELVIRA_WEB_DEPS names another folder).
# A library is built once, and again only when its Debian version or its recipe changes.
# The sources come from `apt-get source`; as root, deb-src entries are added for the Debian suites
# apt already uses, otherwise the commands that do it are printed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
deps="${VELVIRA_WEB_DEPS:-$root/build-web/deps}"
prefix="$deps/prefix"
jobs=4
# Debian's emscripten finds its JavaScript tools (acorn, terser) only here.
export NODE_PATH=/usr/share/nodejs

# Source packages, in build order (libpng and libzip need zlib).
packages=(zlib libpng1.6 pugixml libdeflate mpg123 libzip)

# What needs no building: nlohmann-json is headers only, and the OpenAL headers are Debian's (OpenAL
# Soft's, with the extensions the audio backend asks for; emscripten implements the same functions). The
# libraries emscripten brings itself (OpenAL over Web Audio, WebGL as GLES 2) get pkg-config files that
# name them.
install_without_building() {
    mkdir -p "$prefix/include/AL" "$prefix/share/cmake" "$prefix/lib/pkgconfig"
    rm -rf "$prefix/include/nlohmann" "$prefix/share/cmake/nlohmann_json"
    cp -r /usr/include/nlohmann "$prefix/include/"
    cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
    cp /usr/include/AL/al.h /usr/include/AL/alc.h /usr/include/AL/alext.h /usr/include/AL/efx.h \
        "$prefix/include/AL/"
    rm -f "$prefix/lib/pkgconfig/egl.pc"
    local name library
    for name in openal:openal glesv2:GL; do
        library=${name#*:}
        name=${name%%:*}
        printf 'Name: %s\nDescription: emscripten'"'"'s own %s\nVersion: %s\nLibs: -l%s\n' \
            "$name" "$library" "$(emcc -dumpversion)" "$library" >"$prefix/lib/pkgconfig/$name.pc"
    done
}

if ! command -v emcc >/dev/null; then
    echo "web-deps.sh: emscripten is missing: run scripts/deps.sh --with-web" >&2
    exit 1
fi
for header in /usr/include/nlohmann/json.hpp /usr/include/AL/alext.h; do
    if [ ! -f "$header" ]; then
        echo "web-deps.sh: $header is missing: run scripts/deps.sh" >&2
        exit 1
    fi
done

# A library is built again when its recipe (its build_<package> function below) changes.
recipe_hash() { declare -f "build_$1" cmake_build | sha1sum | cut -c1-12; }
stamp_of() { echo "$prefix/.built/$1"; }
source_version() { apt-cache showsrc --only-source "$1" 2>/dev/null | awk '/^Version:/ { print $2; exit }'; }

# deb-src twins of the enabled Debian entries: one-line lists and deb822 .sources files.
deb_src_entries() {
    if [ -f /etc/apt/sources.list ]; then
        sed -n 's/^deb \(.*debian.*\)$/deb-src \1/p' /etc/apt/sources.list
    fi
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        awk 'BEGIN { RS = ""; ORS = "\n\n" }
             /(^|\n)Types:[^\n]*deb/ && !/deb-src/ && /URIs:[^\n]*debian/ {
                 sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' "$file"
    done
}

have_sources() {
    local p
    for p in "${packages[@]}"; do
        [ -n "$(source_version "$p")" ] || return 1
    done
}

all_built() {
    local p
    for p in "${packages[@]}"; do
        [ -f "$(stamp_of "$p")" ] && grep -q " $(recipe_hash "$p")\$" "$(stamp_of "$p")" || return 1
    done
}

common_flags="-O2 -fexceptions"

# Recipes: one build_<package> function each, into $prefix.
mkdir -p "$prefix/.built" "$deps/src" "$deps/log"

# Runs a build step with its output in the package's log, shown when the step fails.
logged() {
    if ! "$@" >>"$log" 2>&1; then
        tail -n 40 "$log" >&2
        echo "web-deps.sh: failed: $* (the whole log: $log)" >&2
        exit 1
    fi
}

# Unpacks the source package into $deps/src; sets `folder`. When a mirror lacks a file of the
# version apt picked, the same version is asked for from each suite in turn.
fetch() {
    local package=$1 version=$2 get="$deps/src/get-$1" suite
    folder="$deps/src/$package-${version#*:}"
    [ -d "$folder" ] && return
    rm -rf "$get" && mkdir -p "$get"
    if ! (cd "$get" && apt-get source -q --only-source "$package=$version" >>"$log" 2>&1); then
        for suite in $(apt-get indextargets --format '$(SUITE)' 'Created-By: Sources' | sort -u); do
            rm -rf "$get" && mkdir -p "$get"
            (cd "$get" && apt-get source -q --only-source "$package/$suite" >>"$log" 2>&1) && break
        done
    fi
    local unpacked
    unpacked=$(find "$get" -mindepth 1 -maxdepth 1 -type d | head -n1)
    if [ -z "$unpacked" ]; then
        tail -n 20 "$log" >&2
        echo "web-deps.sh: cannot get the source of $package $version (log: $log)" >&2
        exit 1
    fi
    mv "$unpacked" "$folder"
    rm -rf "$get"
}

cmake_build() { # source folder, extra cmake arguments...
    local src=$1
    shift
    rm -rf "$src/web-build"
    logged emcmake cmake -S "$src" -B "$src/web-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF \
        -DCMAKE_C_FLAGS="$common_flags" -DCMAKE_CXX_FLAGS="$common_flags" "$@"
    logged cmake --build "$src/web-build" -j "$jobs"
    logged cmake --install "$src/web-build"
}

build_zlib() {
    cd "$1"
    logged env CFLAGS="$common_flags" emconfigure ./configure --static --prefix="$prefix"
    logged emmake make -j "$jobs" libz.a
    logged emmake make install
}

build_libpng1.6() {
    cmake_build "$1" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
        -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DZLIB_ROOT="$prefix"
}

build_pugixml() {
    cmake_build "$1" -DPUGIXML_BUILD_TESTS=OFF
}

build_libdeflate() {
    cd "$1"
    local make_args=(CC=emcc AR=emar CFLAGS="$common_flags" PREFIX="$prefix" DISABLE_SHARED=1)
    logged emmake make -j "$jobs" "${make_args[@]}" libdeflate.a
    logged emmake make "${make_args[@]}" install
}

# The decoding library is what the game links; the players built beside it are not used. The host
# triple only tells configure that it cross-compiles (emscripten is not in mpg123's config.sub).
build_mpg123() {
    cd "$1"
    logged env CFLAGS="$common_flags" emconfigure ./configure --prefix="$prefix" --host=wasm32-unknown-linux-gnu \
        --disable-shared --enable-static --with-cpu=generic_fpu --enable-modules=no --enable-network=no \
        --with-audio=dummy --enable-buffer=no
    logged emmake make -j "$jobs"
    logged emmake make install
}

# Only what reads the pack from an archive: no other compression, no encryption, no tools.
build_libzip() {
    # CMake cannot run emscripten's programs to measure off_t: 64 bits, as in every emscripten build.
    cmake_build "$1" -DHAVE_SIZEOF_OFF_T=TRUE -DSIZEOF_OFF_T=8 -DZLIB_ROOT="$prefix" -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF \
        -DENABLE_COMMONCRYPTO=OFF -DENABLE_GNUTLS=OFF -DENABLE_MBEDTLS=OFF -DENABLE_OPENSSL=OFF \
        -DENABLE_WINDOWS_CRYPTO=OFF -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF
}

# End of the recipes.

if ! have_sources; then
    # Built before, from sources apt no longer lists: nothing to compare the versions with.
    if all_built; then
        install_without_building
        echo "web-deps: all built in $prefix"
        exit 0
    fi
    list=/etc/apt/sources.list.d/velvira-deb-src.sources
    if [ "$(id -u)" -eq 0 ]; then
        echo "web-deps: adding the Debian source entries ($list)"
        deb_src_entries >"$list.tmp"
        if grep -q '^deb-src ' "$list.tmp"; then
            mv "$list.tmp" "${list%.sources}.list"
        else
            mv "$list.tmp" "$list"
        fi
        apt-get update -qq
    else
        echo "The Debian source packages are not available to apt. As root, run:" >&2
        echo "  scripts/web-deps.sh   (it adds the deb-src entries itself), or by hand:" >&2
        echo "  sudo sh -c 'sed -n \"s/^Types: deb\$/Types: deb-src/;p\" /etc/apt/sources.list.d/debian.sources > $list'" >&2
        echo "  sudo apt-get update" >&2
        exit 1
    fi
    have_sources || { echo "web-deps.sh: apt still has no source for ${packages[*]}" >&2; exit 1; }
fi

for package in "${packages[@]}"; do
    stamp=$(stamp_of "$package")
    version=$(source_version "$package")
    if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$version $(recipe_hash "$package")" ]; then
        continue
    fi
    echo "web-deps: building $package $version with emscripten"
    log="$deps/log/$package.log"
    : >"$log"
    fetch "$package" "$version"
    (set -e; "build_$package" "$folder")
    echo "$version $(recipe_hash "$package")" >"$stamp"
done
install_without_building
echo "web-deps: all built in $prefix"
