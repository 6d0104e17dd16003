#!/usr/bin/env python3
"""Kill campaign on the real process.

Plays the longest scripted runs again and again on the headless player, each
run killed (SIGKILL) at a random moment. After every kill:

  - the save database passes PRAGMA integrity_check;
  - the settings file (and the settings copy kept in the database) parse;
  - the two stores agree: as the next start sees them (the kept copy applied
    over the settings file), no item is used up without what its use leads to
    or the place where its step starts again, the bar holds only items taken,
    and no two share a slot;
  - the continued game plays on: a start from the title and random play
    (the player's monkey and its checks) end without a fault.

    kill_campaign.py PLAYER ASSETS SCRIPTS_DIR WORKDIR [KILLS] [SEED]

KILLS defaults to $HALVARD_KILLS or 10, SEED to $HALVARD_KILL_SEED or 1; with
more than 20 kills the walkthroughs are among the runs killed.
A failed round leaves WORKDIR/round-N with the data directory and its logs.
"""

import os
import plistlib
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import time

# The longest scripted runs of play, killed at random. The walkthroughs play
# for minutes: only a long campaign (more than 20 kills) takes them as well.
WALKTHROUGHS = ["walkthrough_ja", "walkthrough_restarts", "walkthrough_en"]
RUNS = [
    "tutorial_walk", "floor_rings", "continue_after_restart", "code_keyboard_password", "item_coffee_clip",
    "item_blacklight_coin", "code_keyboard_medal", "telephone_keypad", "item_box_key_padlock",
    "item_ticket_elevator", "item_corner_people_story", "picture_puzzle",
]


def used_leads_to(item, room, flags):
    """What the use of an item that is used up must have led to, or where its
    step starts again (None: the item has no rule here)."""
    hint = flags.get("keyHintStatus", 0)
    if item == 41:  # elevator ticket: floor 2 reached, or the hall of room 022 rides again
        return room == 22 or room >= 100
    if item == 9:  # padlock key: the first descent's story, or the padlock of room 271 again
        return hint >= 3 or room == 271
    return None


def read_state(data):
    """The stores as the next start sees them, or an error text."""
    db_path = os.path.join(data, "halvard.db")
    settings_path = os.path.join(data, "settings.plist")
    flags = {}
    if os.path.exists(settings_path):
        try:
            with open(settings_path, "rb") as f:
                flags = plistlib.load(f)
        except Exception as e:  # noqa: BLE001 - any parse failure is the finding
            return None, "settings file does not parse: %s" % e
    if not os.path.exists(db_path):
        return {"flags": flags, "items": {}}, None
    con = sqlite3.connect(db_path)
    try:
        check = con.execute("PRAGMA integrity_check").fetchone()[0]
        if check != "ok":
            return None, "integrity_check: %s" % check
        tables = {r[0] for r in con.execute("select name from sqlite_master where type = 'table'")}
        if "pending_settings" in tables:
            row = con.execute("select contents from pending_settings").fetchone()
            if row:
                try:
                    flags = plistlib.loads(row[0].encode())
                except Exception as e:  # noqa: BLE001
                    return None, "settings copy does not parse: %s" % e
        items = {}
        if "item" in tables:
            for item_id, used, enable, index in con.execute("select itemID, isUsed, isEnable, scrollIndex from item"):
                items[int(item_id)] = (int(used), int(enable), int(index))
    finally:
        con.close()
    return {"flags": flags, "items": items}, None


def disagreements(state):
    flags, items = state["flags"], state["items"]
    room = flags.get("saveRoomKeyGameEnd", 0)
    found = []
    slots = {}
    for item, (used, enable, index) in items.items():
        if used and not enable:
            found.append("item %d used up but never taken" % item)
        if index > 0:
            # Only never having been taken is wrong in the bar here; an item
            # in the bar that is marked used is the continued game's monkey
            # check.
            if not enable:
                found.append("item %d in slot %d but never taken" % (item, index))
            if index in slots:
                found.append("items %d and %d share slot %d" % (slots[index], item, index))
            slots[index] = item
        if used and flags.get("gameDataIsSave") and used_leads_to(item, room, flags) is False:
            found.append("item %d used up in room %d without its effect" % (item, room))
    return found


def play(player, assets, script, data, log, kill_after=None):
    with open(log, "ab") as out:
        shots = os.path.join(os.path.dirname(log), "shots")
        proc = subprocess.Popen([player, "--headless", "--script", script, "--data", data, "--assets", assets,
                                 "--shots", shots],
                                stdout=out, stderr=out, env=dict(os.environ, SDL_VIDEODRIVER="dummy",
                                                                 SDL_AUDIODRIVER="dummy"))
        if kill_after is None:
            return proc.wait(timeout=300)
        try:
            return proc.wait(timeout=kill_after)
        except subprocess.TimeoutExpired:
            proc.send_signal(signal.SIGKILL)
            proc.wait()
            return -signal.SIGKILL


def main():
    player, assets, scripts, work = sys.argv[1:5]
    kills = int(sys.argv[5]) if len(sys.argv) > 5 else int(os.environ.get("HALVARD_KILLS", "10"))
    seed = int(sys.argv[6]) if len(sys.argv) > 6 else int(os.environ.get("HALVARD_KILL_SEED", "1"))
    rnd = random.Random(seed)
    os.makedirs(work, exist_ok=True)
    runs = [r for r in (WALKTHROUGHS if kills > 20 else []) + RUNS
            if os.path.exists(os.path.join(scripts, r + ".script"))]

    # How long a run lasts when nothing kills it: the window to kill in,
    # measured the first time the run is chosen.
    length = {}

    def window(run):
        if run not in length:
            data = os.path.join(work, "measure")
            shutil.rmtree(data, ignore_errors=True)
            start = time.monotonic()
            play(player, assets, os.path.join(scripts, run + ".script"), data, os.path.join(work, "measure.log"))
            length[run] = time.monotonic() - start
            shutil.rmtree(data, ignore_errors=True)
        return length[run]

    continued = os.path.join(work, "continue.script")
    failures = killed = 0
    for n in range(kills):
        run = rnd.choice(runs)
        round_dir = os.path.join(work, "round-%d" % n)
        shutil.rmtree(round_dir, ignore_errors=True)
        os.makedirs(round_dir)
        data = os.path.join(round_dir, "data")
        log = os.path.join(round_dir, "log")
        at = rnd.uniform(0.05, window(run))
        rc = play(player, assets, os.path.join(scripts, run + ".script"), data, log, kill_after=at)
        killed += rc == -signal.SIGKILL
        state, error = read_state(data)
        problems = [error] if error else disagreements(state)
        if not problems:
            with open(continued, "w") as f:
                f.write("launch\nmonkey %d 20\n" % (seed * 100000 + n))
            rc = play(player, assets, continued, data, log)
            if rc != 0:
                problems.append("the continued game failed (exit %d)" % rc)
        if problems:
            failures += 1
            print("round %d (%s killed at %.3f s): %s" % (n, run, at, "; ".join(problems)))
            with open(log, "rb") as f:
                print(b"".join(line for line in f.readlines()[-6:] if not line.startswith(b"{")).decode(errors="replace"))
        else:
            shutil.rmtree(round_dir)
    print("kill campaign: %d rounds, %d killed while running, %d failed (seed %d)" % (kills, killed, failures, seed))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
