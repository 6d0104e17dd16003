#!/bin/sh
# Random play from a number of seeds, each on a fresh data directory. By the
# seed, a run starts a first game from the title (seeds 1, 4, 7, ...),
# continues a saved game in a room of floors 1 and 2 with a few items in the
# bar (2, 5, 8, ...), or meets the title with a saved game and its start
# panel (3, 6, 9, ...). Fails when a run crashes, hangs or breaks one of the
# player's checks (runner/MonkeyChecks.h).
#
#   monkey.sh PLAYER ASSETS WORKDIR
#   HALVARD_MONKEY_SEEDS    seeds 1 to N (default 6)
#   HALVARD_MONKEY_SECONDS  game seconds per seed (default 60)
#
# A failed run leaves WORKDIR/SEED/replay.script: the start and every move
# played, which replays the run exactly.
set -u
player=$1 assets=$2 work=$3
seeds=${HALVARD_MONKEY_SEEDS:-6}
seconds=${HALVARD_MONKEY_SECONDS:-60}

rooms="111 112 113 121 122 123 131 132 133 141 142 143 151 152 153 161 162 163 171 172 173 181 182 183
211 212 213 221 222 223 231 232 233 241 242 243 251 252 253 261 262 263 271 272 273 281 282 283"
items="24 9 19 1 12 42 2 3 14 25 26 41 43"

# The word at index N (wrapping) of the words after N.
pick() {
    n=$1
    shift
    shift $((n % $#))
    echo "$1"
}

# The start of a run.
start() {
    echo launch
    kind=$(($1 % 3))
    [ $kind -eq 1 ] && return
    room=12
    [ $kind -eq 2 ] && room=$(pick $(($1 / 3 * 7)) $rooms)
    memos=$(printf '4|%.0s' $(seq 1 43))4
    cat <<SCRIPT
set flag gameDataIsSave true
set flag isFirstGame true
set flag 1LockStatus 1
set flag 2LockStatus 1
set flag saveRoomKeyGameEnd $room
set text notelist $memos
restart
SCRIPT
    [ $kind -eq 0 ] && return
    printf '%s\n' "tap 320 700" "wait 0.5" "button 12" "wait 1"
    for item in $items; do echo "give $item"; done
}

failed=0
for seed in $(seq 1 "$seeds"); do
    dir=$work/$seed
    rm -rf "$dir"
    mkdir -p "$dir"
    start "$seed" > "$dir/start.script"
    { cat "$dir/start.script"; echo "monkey $seed $seconds"; } > "$dir/monkey.script"
    "$player" --headless --script "$dir/monkey.script" --data "$dir/data" --assets "$assets" \
        --shots "$dir/shots" > "$dir/moves" 2> "$dir/stderr"
    rc=$?
    if [ $rc -eq 0 ]; then
        rm -rf "$dir"
        continue
    fi
    failed=1
    { cat "$dir/start.script"; grep -v '^{' "$dir/moves"; } > "$dir/replay.script"
    echo "seed $seed: exit status $rc; replay: $dir/replay.script"
    cat "$dir/stderr"
    echo "last moves:"
    tail -n 12 "$dir/moves"
done
[ $failed -eq 0 ] && echo "monkey: $seeds seeds x $seconds s of game time, no fault"
exit $failed
