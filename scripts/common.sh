# Shared by the scripts: installs what a fresh Debian 12 machine lacks and builds Tarnik.
set -euo pipefail
KOREN="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$KOREN/build}"

BALICKY=(cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev
         qt6-base-dev qt6-translations-l10n qt6-svg-dev librapidcheck-dev nlohmann-json3-dev
         locales xvfb xauth xdotool imagemagick fonts-wine python3-jsonschema poppler-utils)

# The Windows build of the core and tarnik-cli (scripts/test-windows): the mingw-w64 compiler,
# GoogleTest's source to compile with it, and Wine to run what it builds.
BALICKY_WINDOWS=(g++-mingw-w64-x86-64-posix googletest wine wine64)
# The ARM64 build of the core and tarnik-cli (scripts/test-arm64): the cross compiler, GoogleTest's
# source to compile with it, qemu-user to run what it builds, and the ARM64 C and C++ libraries it
# runs with (with their iconv modules), installed beside the build machine's.
BALICKY_ARM64=(g++-aarch64-linux-gnu googletest qemu-user libc6:arm64 libstdc++6:arm64)
# The WebAssembly build of the core (scripts/wasm): Emscripten, which brings clang, lld, binaryen and
# Node; Emscripten rather than clang's own wasm32 C++ library, because the core catches exceptions and
# works on files, which Emscripten's runtime supports (in memory, in a browser too).
BALICKY_WASM=(emscripten)
# The Debian package (scripts/balicek): icons drawn from the SVG, and the checkers of its files.
BALICKY_BALICEK=(librsvg2-bin dpkg-dev fakeroot lintian desktop-file-utils appstream)

# The browser edition (scripts/web, scripts/test-web): Chromium for its tests. Node and npm come
# from Debian where the machine has none (a newer Node installed otherwise is kept).
BALICKY_WEB=(chromium)

# Installs BALICKY and the packages given as arguments, where missing; a package of another
# architecture (libc6:arm64) adds that architecture to dpkg first.
nainstaluj_chybejici() {
    local chybi=() sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    for b in "$@"; do
        if [[ "$b" == *:* ]] && ! dpkg --print-foreign-architectures | grep -qx "${b#*:}"; then
            $sudo dpkg --add-architecture "${b#*:}"
        fi
    done
    for b in "${BALICKY[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$b" 2>/dev/null | grep -q 'install ok installed' || chybi+=("$b")
    done
    if ((${#chybi[@]})); then
        echo "Instaluji: ${chybi[*]}"
        $sudo apt-get update -qq
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${chybi[@]}" >/dev/null
    fi
    # The Czech locale lets the tests check the decimal separator taken from LC_NUMERIC.
    if ! locale -a 2>/dev/null | grep -qi '^cs_CZ\.utf-\?8$'; then
        $sudo localedef -i cs_CZ -f UTF-8 cs_CZ.UTF-8 || echo "Varování: nelze vytvořit locale cs_CZ.UTF-8"
    fi
}

# Configures with the -D options given and builds; options after --target name what to build.
sestav() {
    local volby=() cile=()
    while (($#)); do
        if [ "$1" = --target ]; then
            cile=("$@")
            break
        fi
        volby+=("$1")
        shift
    done
    cmake -S "$KOREN" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "${volby[@]}"
    cmake --build "$BUILD_DIR" -j"$(nproc)" "${cile[@]}"
}

# "-m 0" … "-m N", a line each, for every counting method of the tarnik-cli given, read from its help,
# so that the comparisons between platforms take a method added later too.
metody_cli() {
    local posledni
    posledni="$("$1" --help | sed -nE 's/.*číslo 0–([0-9]+) nebo klíč.*/\1/p')"
    if [ -z "$posledni" ]; then
        echo "metody_cli: nápověda $1 neříká počet metod" >&2
        return 1
    fi
    for ((m = 0; m <= posledni; m++)); do echo "-m $m"; done
}

# Node and npm for the browser edition where the machine has none, then web/'s packages exactly as
# its lock file gives them (npm's registry only), again whenever the lock file changes.
priprav_web() {
    if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
        local sudo=""
        [ "$(id -u)" -eq 0 ] || sudo="sudo"
        $sudo apt-get update -qq
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq nodejs npm >/dev/null
    fi
    local zamek="$KOREN/web/node_modules/.package-lock.json"
    if [ ! -f "$zamek" ] || [ "$KOREN/web/package-lock.json" -nt "$zamek" ]; then
        (cd "$KOREN/web" && npm ci --no-audit --no-fund --loglevel=error)
    fi
}
