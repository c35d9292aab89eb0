#!/usr/bin/env bash
# Compiles the browser build's libraries with emscripten from their Debian sources, once:
#   scripts/web-deps.sh OUT
# OUT gets include/ and lib/ (SDL2, Bullet) and src/ (Dear ImGui, the SQLite amalgamation, Bullet's
# headers). The sources come through `apt-get source` with a deb-src entry kept in a private apt
# list under OUT, so the machine's own apt sources stay as they are.
set -euo pipefail
out=$(realpath -m "$1")
mkdir -p "$out"/{apt/lists/partial,apt/cache/archives/partial,src,build,include,lib}
[ -f "$out/done" ] && exit 0

# The same archive and release the machine already uses.
suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
mirror=$( (cat /etc/apt/sources.list.d/*.sources 2>/dev/null | awk '/^URIs:/ {print $2}'
    cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null | awk '/^deb / {print $2}') |
    grep -E '/debian/?$' | head -n1 || true)
echo "deb-src ${mirror:-http://deb.debian.org/debian} $suite main" >"$out/apt/sources.list"
apt_opts=(-o "Dir::Etc::SourceList=$out/apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
    -o "Dir::State::Lists=$out/apt/lists" -o "Dir::Cache=$out/apt/cache")
apt-get "${apt_opts[@]}" update -qq
cd "$out/src"
for p in libsdl2 bullet imgui sqlite3; do
    ls ${p}_*.orig.tar.* >/dev/null 2>&1 || apt-get "${apt_opts[@]}" source --download-only "$p" >/dev/null
done
for f in *.orig.tar.*; do
    case $f in *-www.*) continue ;; esac
    tar xf "$f"
done
sdl=$(ls -d SDL2-*/ | head -n1) bullet=$(ls -d bullet3-*/ | head -n1)
imgui=$(ls -d imgui-*/ | head -n1) sqlite=$(ls -d sqlite3-*/ | grep -v www | head -n1)
ln -sfn "$out/src/${bullet%/}/src" "$out/src/bullet"
ln -sfn "$out/src/${imgui%/}" "$out/src/imgui"

jobs=$(nproc)
emcmake cmake -S "$sdl" -B "$out/build/sdl2" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$out" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF >/dev/null
cmake --build "$out/build/sdl2" --parallel "$jobs" >/dev/null
cmake --install "$out/build/sdl2" >/dev/null

emcmake cmake -S "$bullet" -B "$out/build/bullet" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_SHARED_LIBS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF \
    -DBUILD_BULLET2_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF \
    -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF -DBUILD_BULLET3=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF >/dev/null
cmake --build "$out/build/bullet" --parallel "$jobs" --target BulletDynamics BulletCollision LinearMath >/dev/null
find "$out/build/bullet" -name 'lib*.a' -exec cp {} "$out/lib/" \;

# SQLite's single-file form is generated from its source tree (needs tclsh).
mkdir -p "$out/build/sqlite" "$out/src/sqlite"
(cd "$out/build/sqlite" && "$out/src/${sqlite%/}/configure" >/dev/null && make sqlite3.c >/dev/null)
cp "$out/build/sqlite/sqlite3.c" "$out/build/sqlite/sqlite3.h" "$out/src/sqlite/"
touch "$out/done"
