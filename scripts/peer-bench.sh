#!/usr/bin/env bash
# The game's level frame against a peer's race frame on the same software GL (Mesa's llvmpipe),
# at the same size (1280x720), in the same X server: CPU time per frame of each process, in
# interleaved rounds, and their ratio round by round. The peer is Trigger Rally, an open-source
# rally game in Debian (package trigger-rally): installed here if it is missing (apt-get, as root).
# Nothing else needs it; it is a yardstick, not a dependency.
#
#   scripts/peer-bench.sh [BUILD_DIR [ROUNDS [SECONDS]]]   defaults: build, 3 rounds, 10 s each
#
# How a frame is counted, the same way for both: a small preloaded library (compiled here from the
# C below) counts the process's SDL_GL_SwapWindow calls in a shared file, one per frame shown.
# CPU time is the process's user + system time from /proc/PID/stat (every thread: llvmpipe runs
# the shaders on threads of its own). Both are read at the start and the end of a fixed window
# once the game is driving, so loading and menus stay out:
#   - the game: level 5 from its scene (--scene level_5), W held from frame 10 to 90 (the truck
#     rolls on slowly towards the crossing, about 20 m in the 13 s, the traffic going by ahead),
#     window from 3 s after start;
#   - Trigger Rally: main menu, single race, its first track (Aegyptian), the first car, the
#     accelerator (Up) held (the car drives straight on, off the road after a few seconds, over
#     the desert), window from 8 s after the race screen (the loading is over by then).
# Trigger Rally's settings for the run (a fresh HOME): a 1280x720 window, no sound, anisotropic
# filtering off (llvmpipe's is a software path that took seconds a frame, which no player would
# keep); everything else as it ships.
#
# The figure is a ratio on one machine; absolute times move with the machine and its load.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
rounds=${2:-3}
window=${3:-10}
game=$PWD/$build/truckgame
[ -x "$game" ] || { echo "peer-bench: no $game (build it first)" >&2; exit 2; }
for tool in Xvfb xdotool gcc; do
    command -v "$tool" > /dev/null || { echo "peer-bench: needs $tool" >&2; exit 2; }
done
if [ ! -x /usr/games/trigger-rally ]; then
    echo "peer-bench: installing trigger-rally (apt-get)"
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q trigger-rally > /dev/null
fi

work=$(mktemp -d)
xpid=""
runpid=""
cleanup() {
    [ -n "$runpid" ] && kill "$runpid" 2> /dev/null || true
    [ -n "$xpid" ] && kill "$xpid" 2> /dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

cat > "$work/frames.c" << 'EOF'
// Counts the process's buffer swaps (frames shown) in the file named by PEER_FRAMES_FILE.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <unistd.h>

static volatile uint64_t* counter;
static void (*real_swap)(void*);

void SDL_GL_SwapWindow(void* w) {
    if (!real_swap) {
        real_swap = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
        const char* path = getenv("PEER_FRAMES_FILE");
        int fd = path ? open(path, O_RDWR | O_CREAT, 0644) : -1;
        if (fd >= 0 && ftruncate(fd, 8) == 0) {
            void* p = mmap(NULL, 8, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
            if (p != MAP_FAILED) counter = p;
        }
    }
    if (counter) ++*counter;
    real_swap(w);
}
EOF
gcc -O2 -shared -fPIC -o "$work/frames.so" "$work/frames.c" -ldl

display=:$((90 + RANDOM % 400))
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xpid=$!
sleep 1
export DISPLAY=$display

# Trigger Rally's settings: its shipped defaults with the changes above.
trhome=$work/trhome
mkdir -p "$trhome/.local/share/trigger-rally"
version=$(dpkg-query -W -f '${Version}' trigger-rally | sed 's/-.*//; s/+.*//')
sed -e 's/automatic="yes"/automatic="no"/' -e 's/width="800"/width="1280"/' \
    -e 's/height="600"/height="720"/' -e 's/enablesound="yes"/enablesound="no"/' \
    -e 's/anisotropy="[^"]*"/anisotropy="off"/' \
    /usr/share/games/trigger-rally/trigger-rally.config.defs \
    > "$trhome/.local/share/trigger-rally/trigger-rally-$version.config"

frames() { od -An -tu8 "$1" 2> /dev/null | tr -d ' ' || echo 0; }
cpu() { awk -v t="$(getconf CLK_TCK)" '{printf "%.3f", ($14 + $15) / t}' "/proc/$1/stat"; }

# Runs the command in the background with the frame counter, waits `settle` seconds (doing `drive`
# first), then measures `window` seconds; prints "cpu_ms_per_frame frames".
measure() {
    local settle=$1 drive=$2
    shift 2
    local counter=$work/frames.$RANDOM
    : > "$counter"
    PEER_FRAMES_FILE=$counter LD_PRELOAD=$work/frames.so "$@" > "$work/run.log" 2>&1 &
    runpid=$!
    $drive
    sleep "$settle"
    local f0 c0 f1 c1
    f0=$(frames "$counter")
    c0=$(cpu "$runpid")
    sleep "$window"
    f1=$(frames "$counter")
    c1=$(cpu "$runpid")
    kill "$runpid" 2> /dev/null || true
    wait "$runpid" 2> /dev/null || true
    runpid=""
    awk -v c0="$c0" -v c1="$c1" -v f0="$f0" -v f1="$f1" \
        'BEGIN { n = f1 - f0; if (n <= 0) print "nan 0"; else printf "%.2f %d\n", (c1 - c0) * 1000 / n, n }'
}

drive_game() { :; }
drive_peer() {
    sleep 5
    xdotool mousemove 640 418 click 1 # single race
    sleep 2
    xdotool mousemove 370 205 click 1 # the first track
    sleep 2
    xdotool mousemove 1045 682 click 1 # race
    sleep 3
    xdotool key Return # the first car
    sleep 2
    xdotool keydown Up
}

input=$work/drive.json
echo '{"events": [{"frame": 10, "type": "key", "key": "W", "action": "down"},
            {"frame": 90, "type": "key", "key": "W", "action": "up"}]}' > "$input"

echo "peer-bench: ${rounds} rounds of ${window} s, 1280x720 on $DISPLAY (LP_NUM_THREADS=${LP_NUM_THREADS:-all})"
printf '%-6s %14s %8s %14s %8s %7s\n' round "game ms/frame" frames "peer ms/frame" frames ratio
ratios=()
for r in $(seq 1 "$rounds"); do
    read -r g gn < <(measure 3 drive_game env SDL_VIDEODRIVER=x11 "$game" --scene level_5 \
        --size 1280x720 --input "$input" --frames 1000000 --data-dir "$work/data")
    read -r p pn < <(measure 8 drive_peer env HOME="$trhome" ALSOFT_DRIVERS=null \
        SDL_VIDEODRIVER=x11 /usr/games/trigger-rally)
    xdotool keyup Up 2> /dev/null || true
    ratio=$(awk -v g="$g" -v p="$p" 'BEGIN { if (p + 0 > 0) printf "%.2f", g / p; else print "nan" }')
    ratios+=("$ratio")
    printf '%-6s %14s %8s %14s %8s %7s\n' "$r" "$g" "$gn" "$p" "$pn" "$ratio"
done
printf '%s\n' "${ratios[@]}" | sort -n | awk '{a[NR] = $1} END {printf "median ratio %s (game / peer, CPU per frame)\n", a[int((NR + 1) / 2)]}'
