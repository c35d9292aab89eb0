#!/usr/bin/env bash
# One entry for newcomers and CI:
#   scripts/dev.sh play [game options]   install what is missing, build, start the game
#   scripts/dev.sh test                  install what is missing, build, run every test
#   scripts/dev.sh web                   the browser build: the site in build-web/site/
#                                        (scripts/web-test.sh tries it)
# Both are idempotent: packages already there are not touched, and the build is incremental.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
    g++ cmake ninja-build pkg-config git
    nlohmann-json3-dev libglm-dev libsqlite3-dev libbullet-dev libsdl2-dev libepoxy-dev
    libopenal-dev libimgui-dev libstb-dev libcurl4-openssl-dev fonts-dejavu-core
    libgtest-dev libgmock-dev libbenchmark-dev
    libgl1-mesa-dri libegl1 xvfb xauth
    desktop-file-utils dpkg-dev file lintian appstream
    clang
)

# The browser build's tools: emscripten, tclsh (makes SQLite's single file), pyftsubset (cuts the
# fonts down), optipng (recompresses the pictures), brotli (the site's compressed copies), a
# browser for its test.
WEB_PACKAGES=(emscripten tcl fonttools optipng brotli chromium)

install_missing() {
    local missing=()
    for p in "${PACKAGES[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build DIR [--target NAME...]: configures DIR once, then builds it (everything, or the targets).
build() {
    local dir=$1; shift
    if [ ! -f "$dir/build.ninja" ]; then
        # Line tables only (-g1): a backtrace still names the line, and each of the two dozen
        # executables is a fifth of its size with full debug information (~110 MB each).
        cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DTRUCKGAME_WERROR=ON >/dev/null
    fi
    cmake --build "$dir" --parallel "$(nproc)" "$@"
}

cmd=${1:-}
shift || true
case "$cmd" in
    play)
        install_missing
        # Only what the game needs (its art and manual page come with it), not the tests and
        # benches: the first frame comes minutes sooner on a fresh checkout.
        build build --target truckgame
        exec ./build/truckgame "$@"
        ;;
    test)
        install_missing
        build build
        # The same files through clang, syntax only, warnings as errors: the browser build's
        # compiler warns of things gcc lets pass.
        scripts/clang-check.sh build
        # Every test executable once more under address and undefined-behaviour sanitizers: one
        # per folder of tests/, as CMake makes them.
        asan_tests=()
        for dir in tests/*/; do
            compgen -G "${dir}*.cpp" >/dev/null && asan_tests+=("test_$(basename "$dir")")
        done
        if [ ! -f build-asan/build.ninja ]; then
            # Light optimisation and line tables only: a quick build that still names the line.
            # Linked as plain (not position-independent) executables: the sanitizers' tables then
            # need no load-time relocations, a quarter of each executable's size.
            cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
                -DCMAKE_EXE_LINKER_FLAGS=-no-pie \
                -DTRUCKGAME_SANITIZE=ON -DTRUCKGAME_WERROR=ON -DTRUCKGAME_BENCH=OFF >/dev/null
        fi
        cmake --build build-asan --parallel "$(nproc)" --target "${asan_tests[@]}" truckgame
        # Mesa's GL driver keeps a few allocations to the end of the process; those, and only
        # those, are named in the suppression file. The game binaries the tests start inherit it.
        export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-gl-driver.supp:print_suppressions=0"
        for t in "${asan_tests[@]}"; do
            # The whole report when one fails, its last lines otherwise.
            if ! ./build-asan/$t --gtest_brief=1 >"build-asan/$t.log" 2>&1; then
                cat "build-asan/$t.log"
                echo "$t failed under the sanitizers" >&2
                exit 1
            fi
            tail -n 3 "build-asan/$t.log"
        done
        ctest --test-dir build --output-on-failure --parallel "$(nproc)" --timeout 600
        ;;
    web)
        install_missing "${WEB_PACKAGES[@]}"
        # The default pictures and sounds come from the desktop build's art tool.
        [ -f build/build.ninja ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            -DTRUCKGAME_WERROR=ON >/dev/null
        cmake --build build --parallel "$(nproc)" --target default_assets
        scripts/web-deps.sh build-web/deps
        # Debian's node finds Debian's JavaScript modules (acorn) by itself; other builds of node
        # are pointed at them.
        export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
        if [ ! -f build-web/build.ninja ]; then
            emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release \
                -DTRUCKGAME_WEB_DEPS="$PWD/build-web/deps" \
                -DTRUCKGAME_NATIVE_ASSETS="$PWD/build/generated-assets" >/dev/null
        fi
        cmake --build build-web --parallel "$(nproc)"
        ls -l build-web/site/truckgame.{html,js,wasm,data}{,.br}
        ;;
    *)
        echo "usage: scripts/dev.sh play [game options] | test | web" >&2
        exit 2
        ;;
esac
