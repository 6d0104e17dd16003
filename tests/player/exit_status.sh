#!/bin/sh
# Exit statuses of scripted play: 0 when every expectation held, 1 at the
# first failed one (its line on standard error), 2 for a script that cannot be
# read or has a malformed line, in which case nothing of the game runs and
# the data directory is never created.
#
#   exit_status.sh PLAYER ASSETS WORKDIR
set -u
player=$1 assets=$2 work=$3
rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1
failures=0

# check NAME STATUS STDERR-TEXT SCRIPT-LINES...: plays the lines (joined by
# newlines) on a fresh, relative data directory and compares the status and
# standard error; STDERR-TEXT "" means standard error must be empty.
check() {
    name=$1 want=$2 text=$3
    shift 3
    printf '%s\n' "$@" > "$name.script"
    rm -rf "data-$name"
    "$player" --headless --script "$name.script" --data "data-$name" --assets "$assets" \
        --transcript "$name.transcript" > "$name.out" 2> "$name.err"
    got=$?
    problem=""
    [ "$got" -eq "$want" ] || problem="exit status $got, wanted $want"
    if [ -z "$text" ]; then
        [ -s "$name.err" ] && problem="$problem; unexpected standard error"
    elif ! grep -qF -- "$text" "$name.err"; then
        problem="$problem; standard error lacks '$text'"
    fi
    if [ "$want" -eq 2 ] && [ -e "data-$name" ]; then problem="$problem; the data directory was created"; fi
    if [ -n "$problem" ]; then
        echo "FAIL $name: $problem"
        sed 's/^/  stderr: /' "$name.err"
        failures=$((failures + 1))
    else
        echo "ok   $name"
    fi
}

check all_held 0 "" launch "expect scene title" "wait 1" "expect flag gameDataIsSave false"
check first_failure 1 "line 3: expect scene main: found scene title" \
    launch "wait 0.5" "expect scene main" "expect scene title"
check failure_names_the_value 1 "line 2: expect flag gameDataIsSave true: found gameDataIsSave = false" \
    launch "expect flag gameDataIsSave true"
# The data directory is relative here: the restarted process must still find
# the settings written before the restart.
check restart_keeps_settings 0 "" launch "set flag gameDataIsSave true" restart \
    "expect flag gameDataIsSave true" "expect scene title"
check failure_after_restart 1 "line 4: expect flag isFirstGame true: found isFirstGame = false" \
    launch "set flag gameDataIsSave true" restart "expect flag isFirstGame true"
check nothing_to_tap 1 "line 2: arrow up: found nothing to tap" launch "arrow up"
# What a view shows: the photograph by its file (or its last part) and the
# hotspot by its id; a failure names what is shown and where.
saved_in_room_011="set flag gameDataIsSave true|set flag saveRoomKeyGameEnd 11|restart|tap 320 700|wait 0.5|button 12|wait 1"
check_in_room_011() {
    name=$1 want=$2 text=$3
    shift 3
    old_ifs=$IFS
    IFS='|'
    # shellcheck disable=SC2086
    set -- launch $saved_in_room_011 "$@"
    IFS=$old_ifs
    check "$name" "$want" "$text" "$@"
}
check no_photograph 1 "line 2: expect photo room_011_0.jpg: found no photograph" launch "expect photo room_011_0.jpg"
check_in_room_011 view_shown 0 "" "expect photo GameMain/GameMainFloorZero/room_011_0.jpg" "expect spot none" \
    "photo 0.15 0.5" "wait 1" "expect photo point_view_11_0.jpg" "expect spot 11"
check_in_room_011 wrong_photo 1 "expect photo room_012_0.jpg: found photo GameMain/GameMainFloorZero/room_011_0.jpg" \
    "expect photo room_012_0.jpg"
check_in_room_011 spot_outside_a_view 1 "expect spot 11: found no view" "expect spot 11"
check_in_room_011 wrong_spot 1 "expect spot none: found spot 11 at 220 621 200 x 130" \
    "photo 0.15 0.5" "wait 1" "expect spot none"
check_in_room_011 spot_taken 1 "expect spot 11: found no spot" \
    "photo 0.15 0.5" "wait 1" "photo 0.5 0.5" "wait 1" "expect spot 11"

# Malformed scripts: the reason names the line; the game is never started.
check unknown_command 2 ":3: unknown command 'jump'" launch "wait 1" "jump 3"
check missing_argument 2 ":2: 'tap' takes 2 argument(s)" launch "tap 100"
check not_a_number 2 ":2: expected a number, found 'x'" launch "wait x"
check bad_arrow 2 ":2: arrow must be up, down, left or right" launch "arrow north"
check bad_expectation 2 ":2: unknown expectation" launch "expect weather sunny"
check bad_item_state 2 ":2: expected 'expect item ID taken|used|inbar|absent'" launch "expect item 41 lost"
check bad_spot 2 ":2: expected 'expect spot ID|none'" launch "expect spot ticket"
check bad_set 2 ":2: expected 'set flag KEY VALUE' or 'set text KEY TEXT'" launch "set flag isFirstGame"
check no_launch_first 2 ":1: a script begins with 'launch'" "wait 1" launch
check empty_script 2 "a script begins with 'launch'" "# nothing but a comment"
check monkey_arguments 2 ":2: 'monkey' takes 2 argument(s)" launch "monkey 7"
check nan_wait 2 ":2: expected a number, found 'nan'" launch "wait nan"
check wait_past_the_cap 2 ":2: a time in seconds must be from 0 to 3600, found '4000'" launch "wait 4000"
check huge_count 2 ":2: a count must be from 0 to 100000" launch "shake 1000000000000"
check huge_flag 2 ":2: a flag value is true, false or a whole number" launch "set flag isHelpStepNum 99999999999999999999"
# A bad line after a restart is found before the first line runs.
check malformed_after_restart 2 ":4: expected a number, found 'soon'" \
    launch "set flag gameDataIsSave true" restart "wait soon"

# A script that cannot be read.
rm -rf data-unreadable
"$player" --headless --script missing.script --data data-unreadable --assets "$assets" 2> unreadable.err
got=$?
if [ "$got" -ne 2 ] || [ -e data-unreadable ] || ! grep -qF "cannot read" unreadable.err; then
    echo "FAIL unreadable: exit status $got"
    failures=$((failures + 1))
else
    echo "ok   unreadable"
fi

# expect_run NAME STATUS STDERR-TEXT ARGS...: runs the player with the
# arguments and checks its status and that standard error holds the text once.
expect_run() {
    name=$1 want=$2 text=$3
    shift 3
    "$player" --headless --assets "$assets" "$@" > "$name.out" 2> "$name.err"
    got=$?
    count=$(grep -cF -- "$text" "$name.err")
    if [ "$got" -ne "$want" ] || [ "$count" -ne 1 ]; then
        echo "FAIL $name: exit status $got (wanted $want), '$text' written $count time(s)"
        sed 's/^/  stderr: /' "$name.err"
        failures=$((failures + 1))
    else
        echo "ok   $name"
    fi
}

printf 'launch\nwait 1\n' > short.script
# A directory given as the script, and a data directory that cannot be made.
mkdir -p a-directory
expect_run script_is_a_directory 2 "a directory, not a script" --script a-directory
touch a-file
expect_run data_dir_cannot_be_made 2 "cannot create the directory" --script short.script --data "$PWD/a-file/data"
# A recovery is logged on standard error without HALVARD_LOG, once: here the
# settings file is a directory, set aside at the first read.
rm -rf data-settings-dir
mkdir -p data-settings-dir/settings.plist
expect_run recovery_logged_once 0 "[settings] warning: unreadable settings file (a directory, not a file)" \
    --script short.script --data data-settings-dir
# Shots are written after the line that takes them: one that cannot be (a
# full disk, here a shot's file that is /dev/full) fails the run at its end.
printf 'launch\nshot full\nwait 1\n' > full.script
rm -rf shots-full
mkdir -p shots-full
ln -s /dev/full shots-full/full.png
expect_run shot_not_written 1 "shots: not every shot could be written" --script full.script --data data-full \
    --shots shots-full
# The device's language given on the command line is ja or en, nothing else.
expect_run language_unknown 2 "--language takes ja or en, not 'fr'" --language fr --script short.script

[ "$failures" -eq 0 ]
