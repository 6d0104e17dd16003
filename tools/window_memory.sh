#!/bin/sh
# The window's memory idle in room 111 at 450 x 800: private resident memory
# (Private_Clean + Private_Dirty of /proc/PID/smaps_rollup) of RUNS runs, their
# median and spread, and the pictures' bytes the state dump reports there (the
# window uploads them at its scale: bench WindowRender reports its uploads).
#
# Usage: tools/window_memory.sh [RUNS] [-- HALVARD_ARGS...]
#   HALVARD_BUILD_DIR  the build tree (build/)
#   MEMORY_SHOT=FILE   also write the screen of the last run (xwd format)
#   MEMORY_MAPPINGS=1  list the largest private mappings of the last run
#
# A saved game in room 111 is made first by playing the Japanese walkthrough
# headless up to its first arrival there; each run copies it into a fresh data
# directory, opens the window on an Xvfb display of its own (Mesa's software
# GL), taps the title and its resume button, waits 6 s and reads the figures.
set -e
cd "$(dirname "$0")/.."
BUILD="$(cd "${HALVARD_BUILD_DIR:-build}" && pwd)"
RUNS="${1:-3}"
[ $# -gt 0 ] && shift
[ "$1" = "--" ] && shift
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "needs $tool (scripts/setup.sh installs it)"; exit 1; }
done

work=$(mktemp -d)
xvfb=""
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

# The saved game: the walkthrough up to room 111, the state dumped there.
awk '{ print } /^expect room 111$/ { exit }' tests/scripts/walkthrough_ja.script > "$work/to111.script"
printf 'wait 2\ndump\nbackground\n' >> "$work/to111.script"
mkdir "$work/saved" "$work/shots"
"$BUILD/halvard" --headless --script "$work/to111.script" --data "$work/saved" --shots "$work/shots" \
    > "$work/dump.txt"
tex=$(sed -n 's/.*"pictureBytes":\([0-9]*\).*/\1/p' "$work/dump.txt" | tail -1)

# An Xvfb on a display it picks itself.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> "$work/display" 2>/dev/null &
xvfb=$!
for _ in 1 2 3 4 5 6 7 8 9 10; do [ -s "$work/display" ] && break; sleep 0.5; done
export DISPLAY=":$(cat "$work/display")"

# Places in the window (450 x 800, y down) of the title's tap and the start
# panel's resume button (the middle of the screen).
figures=""
i=0
while [ "$i" -lt "$RUNS" ]; do
    i=$((i + 1))
    d="$work/data$i"
    mkdir "$d"
    cp "$work/saved/"* "$d/"
    (cd "$work" && HALVARD_DATA="$d" SDL_AUDIODRIVER=dummy exec "$BUILD/halvard" "$@") \
        > "$work/run$i.log" 2>&1 &
    pid=$!
    sleep 3
    w=$(xdotool search --pid "$pid" | head -1)
    xdotool mousemove --window "$w" 225 306 click 1
    sleep 1.5
    xdotool mousemove --window "$w" 225 400 click 1
    sleep 6
    kb=$(awk '/^Private_(Clean|Dirty)/ { s += $2 } END { print s }' "/proc/$pid/smaps_rollup")
    rss=$(awk '/^Rss/ { print $2 }' "/proc/$pid/smaps_rollup")
    echo "run $i: private ${kb} kB, resident ${rss} kB"
    figures="$figures $kb"
    if [ "$i" -eq "$RUNS" ]; then
        [ -n "$MEMORY_SHOT" ] && xwd -root -silent > "$MEMORY_SHOT"
        if [ -n "$MEMORY_MAPPINGS" ]; then
            echo "largest private mappings (kB):"
            awk '/^[0-9a-f]+-[0-9a-f]+ / { name = $6 == "" ? "[anon]" : $6 }
                 /^Private_(Clean|Dirty)/ { p[name] += $2 }
                 END { for (n in p) if (p[n] >= 256) print p[n], n }' "/proc/$pid/smaps" | sort -rn | head -20
        fi
    fi
    kill "$pid"
    wait "$pid" 2>/dev/null || true
done
echo "$figures" | tr ' ' '\n' | sed '/^$/d' | sort -n | awk -v tex="$tex" '
    { v[NR] = $1 }
    END {
        m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "private memory: median %.1f MB, spread %.1f-%.1f MB over %d runs\n",
               m / 1024, v[1] / 1024, v[NR] / 1024, NR
        if (tex != "") printf "pixels of the pictures cached in room 111 (state dump): %.1f MB\n", tex / 1048576
    }'
