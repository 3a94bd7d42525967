# ARM64 Linux executables of the core, tarnik-cli and the core's tests, built on Debian with
# g++-aarch64-linux-gnu:
#   cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake -DTARNIK_GUI=OFF
# scripts/test-arm64 builds them and runs them under qemu-user, with Debian's ARM64 C and C++
# libraries installed beside the build machine's (multiarch: libc6:arm64, libstdc++6:arm64), so that
# they find their loader, locales and iconv modules where an ARM64 Debian has them.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# ctest runs the test programs under qemu.
find_program(TARNIK_QEMU_AARCH64 qemu-aarch64)
if(TARNIK_QEMU_AARCH64)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${TARNIK_QEMU_AARCH64})
endif()
