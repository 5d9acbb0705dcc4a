# Cross build for 64-bit ARM Linux with Debian's cross toolchain (g++-aarch64-linux-gnu) and its
# multiarch libraries (libpng-dev:arm64, libgtest-dev:arm64, ...; scripts/deps.sh --with-arm64).
# The tests run under qemu's user-mode emulation when it is installed (qemu-user).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

# Programs come from the build machine; libraries and packages are found in their arm64 folders, and
# pkg-config reads the arm64 packages' descriptions only.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(ENV{PKG_CONFIG_LIBDIR} "/usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/pkgconfig:/usr/share/pkgconfig")

find_program(VELVIRA_QEMU_AARCH64 NAMES qemu-aarch64 qemu-aarch64-static)
if(VELVIRA_QEMU_AARCH64)
    # The programs find their loader and run-time libraries where the arm64 packages put them (/lib,
    # /usr/lib/aarch64-linux-gnu). Not the cross toolchain's copies under /usr/aarch64-linux-gnu
    # (qemu's -L): with those, threads hang.
    set(CMAKE_CROSSCOMPILING_EMULATOR ${VELVIRA_QEMU_AARCH64})
endif()

# pkg-config reads the arm64 packages' descriptions, not the build machine's.
set(ENV{PKG_CONFIG_LIBDIR} "/usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/pkgconfig:/usr/share/pkgconfig")
