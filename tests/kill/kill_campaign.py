#!/usr/bin/env python3
"""Kill campaign on the real process.

Plays the walkthroughs (and, one round in four, a shorter scripted run) on the
headless player, each run killed (SIGKILL) at a random moment. After every
kill:

  - the save database passes PRAGMA integrity_check;
  - the settings file (and the settings copy kept in the database) parse;
  - the two stores agree: as the next start sees them (the kept copy applied
    over the settings file), no item is used up without what its use leads to
    or the place where its step starts again, the bar holds only items taken,
    and no two share a slot;
  - a killed walkthrough is finished: the game is continued from the title
    and every line and story it shows is read through (the player's
    "settle"); the room it then rests in, with its items, flags, memos and
    room states, must be one the uninterrupted walkthrough rested in (a
    checkpoint), and the walkthrough is played on from that checkpoint to
    the ending. A continued game that matches no checkpoint or does not reach
    the ending is a soft lock; one that reaches the walkthrough's last
    checkpoint with anything different from the uninterrupted game (a
    chapter's flag, a memo, a clue) is a loss;
  - a killed shorter run is continued from the title and played at random
    (the player's monkey and its checks) without a fault.

    kill_campaign.py PLAYER ASSETS SCRIPTS_DIR WORKDIR [KILLS] [SEED]

KILLS defaults to $HALVARD_KILLS or 20, SEED to $HALVARD_KILL_SEED or 1. The
rounds are played by $HALVARD_KILL_WORKERS processes at a time (default: one
per core, at most 6); a seed draws the same rounds however many play them.
HALVARD_KILL_AT=WALKTHROUGH:FRAME plays only that walkthrough killed at that
frame (WALKTHROUGH:FIRST-LAST: once at every frame of that range). A failed round leaves WORKDIR/round-N with the data directory and its
logs, and is reported with its seed, round, kill frame, what was lost and the
checkpoint it was played on from.
"""

import concurrent.futures
import json
import os
import plistlib
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import threading
import time

# The games killed and finished (the English one continues on an English
# device), and the shorter runs killed and continued at random.
WALKTHROUGHS = {"walkthrough_ja": "ja", "walkthrough_en": "en"}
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


def play(player, assets, script, data, log, kill_after=None, language=None, out=None, extra=()):
    """Plays a script; its standard output goes to out (a file) or the log."""
    with open(log, "ab") as err:
        shots = os.path.join(os.path.dirname(log), "shots")
        args = [player, "--headless", "--script", script, "--data", data, "--assets", assets, "--shots", shots]
        args += list(extra)
        if language:
            args += ["--language", language]
        proc = subprocess.Popen(args, stdout=out or err, stderr=err,
                                env=dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy"))
        if kill_after is None:
            return proc.wait(timeout=600)
        try:
            return proc.wait(timeout=kill_after)
        except subprocess.TimeoutExpired:
            proc.send_signal(signal.SIGKILL)
            proc.wait()
            return -signal.SIGKILL


# ---- Checkpoints ----

# What a continued game has to agree on with the walkthrough's checkpoint
# (the bar's slots are the items' slots; the bar only shows a new item once
# its flight is over). Left out are the flags of screens a start clears: the
# hint panel shown, the bar's last touched slot and the special view's map
# marker.
STATE_KEYS = ("room", "flags", "items", "memos", "rooms")
UNSAVED_FLAGS = ("keyHintDialogIsDisplay", "hasTouchedItemKey", "specialFocusViewId")


def saved_state(dump):
    state = {k: dump[k] for k in STATE_KEYS}
    state["flags"] = {k: v for k, v in dump["flags"].items() if k not in UNSAVED_FLAGS}
    return state


def at_rest(dump):
    """A room shown with nothing over it (an item may be selected in the bar,
    as the continued game's player does again with a tap on its slot)."""
    return dump["scene"] == "main" and dump["view"] == 0 and not dump["dialogue"] and dump["closeup"] == 0


def difference(a, b):
    """A short text of how two saved states differ."""
    found = []
    for key in STATE_KEYS:
        if a[key] == b[key]:
            continue
        if isinstance(a[key], dict):
            # The memo list's flag is told memo by memo below.
            names = sorted((set(a[key]) | set(b[key])) - {"notelist"})
            found += ["%s %s: %s, not %s" % (key, n, a[key].get(n), b[key].get(n)) for n in names
                      if a[key].get(n) != b[key].get(n)]
        elif isinstance(a[key], list) and len(a[key]) == len(b[key]):
            found += ["memo %d: %s, not %s" % (n, x, y) for n, (x, y) in enumerate(zip(a[key], b[key])) if x != y]
        else:
            found.append("%s: %s, not %s" % (key, a[key], b[key]))
    return "; ".join(found[:6])


# A wait longer than this is played in pieces of it with a dump after each,
# so that a state the game saves only inside a long wait (the first second
# of a descent, before its room changes) is one the walkthrough is seen in.
WAIT_PIECE = 0.5


def with_dumps(lines):
    """The script's lines with a state dump after every wait and inside long
    ones; for each dump, the index of the line of the wait and whether it is
    the wait's end."""
    out, marks = [], []
    for i, line in enumerate(lines):
        words = line.split()
        if words[:1] != ["wait"]:
            out.append(line)
            continue
        left = float(words[1])
        while left > WAIT_PIECE + 1e-6:
            out += ["wait %g" % WAIT_PIECE, "dump"]
            marks.append((i, False))
            left -= WAIT_PIECE
        out += ["wait %g" % round(left, 6), "dump"]
        marks.append((i, True))
    return out, marks


def dumps_of(path):
    with open(path, "rb") as f:
        return [json.loads(line) for line in f if line.startswith(b"{")]


class Walkthrough:
    """A walkthrough played once uninterrupted: its state after every wait,
    and the places it rests at (its checkpoints)."""

    def __init__(self, name, player, assets, scripts, work):
        self.name = name
        with open(os.path.join(scripts, name + ".script")) as f:
            self.lines = [line.rstrip("\n") for line in f]
        script, marks = with_dumps(self.lines)
        base = os.path.join(work, "reference-" + name)
        shutil.rmtree(base, ignore_errors=True)
        os.makedirs(base)
        path, out = os.path.join(base, "script"), os.path.join(base, "dumps")
        with open(path, "w") as f:
            f.write("\n".join(script) + "\n")
        frames = os.path.join(base, "frames")
        with open(out, "wb") as f:
            rc = play(player, assets, path, os.path.join(base, "data"), os.path.join(base, "log"), out=f,
                      extra=["--frames", frames])
        with open(frames) as f:
            self.frames = int(f.read().split()[0])
        dumps = dumps_of(out)
        if rc != 0 or len(dumps) != len(marks):
            raise RuntimeError("%s does not play through uninterrupted (exit %d, see %s)" % (name, rc, base))
        # The states inside a wait, by its line; the rest is kept of the end
        # of every wait.
        self.inner = {}
        for (line, end), d in zip(marks, dumps):
            if not end:
                self.inner.setdefault(line, []).append(saved_state(d))
        self.marks = [line for line, end in marks if end]
        dumps = [d for (line, end), d in zip(marks, dumps) if end]
        self.state = {line: saved_state(d) for line, d in zip(self.marks, dumps)}
        self.slots = {line: d["slots"] for line, d in zip(self.marks, dumps)}
        self.selection = {line: d["selected"] for line, d in zip(self.marks, dumps)}
        self.scene = {line: d["scene"] for line, d in zip(self.marks, dumps)}
        self.closeup = {line: d["closeup"] for line, d in zip(self.marks, dumps)}
        # A checkpoint is a room at rest where the walkthrough acts next; one
        # where it only waits on is a timed sequence running (a ride, a
        # stamp), which a kill there would cut.
        self.checkpoints = [line for line, d in zip(self.marks, dumps) if at_rest(d) and self.acts_after(line)]
        self.last = self.checkpoints[-1]
        shutil.rmtree(base)

    def acts_after(self, line):
        for text in self.lines[line + 1:]:
            words = text.split()
            if words and not words[0].startswith("#") and words[0] not in ("expect", "shot"):
                return words[0] != "wait"
        return True

    def ways_on(self, state):
        """The ways a continued game with this saved state may play on (each
        the lines to play and the walkthrough's line they end at; empty when
        the walkthrough never had that state). From a checkpoint with that
        state: the rest of the walkthrough. When the walkthrough had it only
        with a view, box or story open (which a continued game does not
        show), the continued game walks there again from the last checkpoint
        before, as a player who has done part of it already: first with only
        the walkthrough's moves (arrows, taps on the screen but not on a
        story, waits and lines read) up to the last moment with that state
        and everything but the taps on a story up to the next checkpoint,
        then with everything it did. On that stretch the checks of the
        screen are left out, slots are tapped where their items lie now (not
        at all if used up; the item a close-up open at that moment shows now,
        for the slot that opened it; on the first way the tap that used
        an item used up by now is left out too), and a move that finds nothing to tap is let pass ("try"):
        the continued game has done more than the screen then showed. The
        rest of the walkthrough follows as it is."""
        same = self.lines_with(state)
        rest = [line for line in same if line in self.checkpoints and self.state[line] == state]
        if rest:
            return [(self.selected(rest[0], self.slots[rest[0]]) + self.lines[rest[0] + 1:], rest[0])]
        # A state seen only inside the wait of a checkpoint is walked to from
        # the checkpoint before.
        start = max((line for line in self.checkpoints
                     if same and (line < same[0] or line == same[0] and self.state[line] == state)), default=None)
        if start is None:
            return []
        now = self.slots[same[-1]]
        after = next((mark for mark in self.checkpoints if mark > same[-1]), len(self.lines) - 1)
        # The close-up open at the last moment with that state, and the line
        # that opened it.
        opens = None
        if self.closeup[same[-1]]:
            opens = max((i for i in range(start + 1, same[-1] + 1) if self.lines[i].split()[:1] == ["hold-slot"]),
                        default=None)
        moves = ("arrow", "photo", "hold-photo", "tap", "wait", "close", "next", "lines", "pinch")
        ways = []
        for kinds in (moves, None):
            way, bar, scene = self.selected(start, now), self.slots[start], "main"
            spent = False  # an item taken in hand that is used up by now
            for i in range(start + 1, after + 1):
                words = self.lines[i].split()
                if not words or words[0].startswith("#") or words[0] in ("expect", "shot"):
                    pass
                elif spent and words[0] in ("tap", "photo"):
                    # The tap that used it is done already; with an empty
                    # hand it would do something else (the frame of view
                    # 1531 opens its close-up).
                    spent = False
                elif words[0] in ("slot", "hold-slot"):
                    item = bar[int(words[1])] if int(words[1]) < len(bar) else 0
                    if item and item not in now and i == opens:
                        # The close-up this opened has turned its item into
                        # another by the continued state (the iced coffee
                        # drunk sip by sip): that one is opened instead.
                        item = self.closeup[same[-1]]
                    if item and item in now:
                        way.append(" ".join(["try", words[0], str(now.index(item))] + words[2:]))
                    # (Only on the first way: the padlock of room 271 takes
                    # an empty hand again once its key is used.)
                    spent = kinds is not None and words[0] == "slot" and bool(item) and item not in now and \
                        i <= same[-1]
                elif kinds is None or (words[0] in kinds or i > same[-1]) and not (words[0] == "tap" and
                                                                                   scene == "story"):
                    way.append(self.lines[i] if words[0] == "wait" else "try " + self.lines[i])
                bar, scene = self.slots.get(i, bar), self.scene.get(i, scene)
                if i == same[-1]:
                    bar = now
                now = self.slots.get(i, now) if i > same[-1] else now
            ways.append((way + self.lines[after + 1:], after))
        return ways

    def lines_with(self, state):
        """The lines after which, or inside whose wait, the walkthrough had a
        state."""
        return [line for line in self.marks if self.state[line] == state or state in self.inner.get(line, ())]

    def selected(self, line, now):
        """The slot tapped again to select what the walkthrough had selected."""
        item = self.selection[line]
        return ["slot %d" % now.index(item)] if item and item in now else []

    def nearest(self, state):
        """The moment closest to a state, with how they differ."""
        def distance(line):
            ref = self.state[line]
            return sum(ref[k] != state[k] for k in STATE_KEYS) + sum(
                ref["flags"].get(n) != state["flags"].get(n) for n in ref["flags"])
        line = min(self.marks, key=distance)
        return line, difference(state, self.state[line])


CONTINUE = "launch\ntap 320 700\nwait 0.5\nbutton 12\nwait 1\nsettle 120\n"


def finish(walk, language, player, assets, data, round_dir, log):
    """Continues a killed walkthrough and plays it on to the ending; the
    problems found and where in the walkthrough the continued game was
    matched (None when it was not): the last line after which the walkthrough
    had its state, and the checkpoint it was played on from."""
    state, _ = read_state(data)
    saved = state["flags"].get("gameDataIsSave")
    if not saved and state["flags"].get("isFirstGame"):
        return [], None  # killed after the ending had cleared the saved game
    lang = WALKTHROUGHS[walk.name] if saved else None
    if saved:
        path, out = os.path.join(round_dir, "continue.script"), os.path.join(round_dir, "continued")
        with open(path, "w") as f:
            f.write(CONTINUE + "dump\n")
        with open(out, "wb") as f:
            rc = play(player, assets, path, data, log, language=language, out=f)
        dumps = dumps_of(out)
        if rc != 0 or not dumps:
            return ["soft lock: the continued game comes to no rest (exit %d)" % rc], None
        if dumps[-1]["scene"] == "title":
            # The kill cut the ending short, and the continued game played it.
            return ([] if not dumps[-1]["flags"]["gameDataIsSave"] else ["the replayed ending kept the saved game"],
                    None)
        continued = saved_state(dumps[-1])
        ways = walk.ways_on(continued)
        if not ways:
            line, how = walk.nearest(continued)
            return ["soft lock: the continued game matches no checkpoint (nearest after line %d: %s)" %
                    (line + 1, how)], None
        head = CONTINUE.splitlines()
        state_line = walk.lines_with(continued)[-1]
    else:
        ways, head, state_line = [(walk.lines, -1)], [], -1
    found = []
    for n, (rest, at) in enumerate(ways):
        # Each way plays on a copy of the continued game's data.
        copy = os.path.join(round_dir, "way-%d" % n)
        shutil.copytree(data, copy)
        found = play_on(walk, rest, at, head, player, assets, copy, os.path.join(round_dir, "way-%d.script" % n),
                        log, lang)
        if not found:
            return [], (state_line, at)
    return found, (state_line, ways[-1][1])


def play_on(walk, rest, at, head, player, assets, data, path, log, lang):
    """Plays a way on to the ending; the problems found."""
    # The state at the walkthrough's last checkpoint, before the ending
    # clears the saved game, is dumped to be compared with the uninterrupted
    # game's.
    tail = len(walk.lines) - (at + 1)
    last = len(rest) - tail + (walk.last - (at + 1))
    script = rest[:last + 1] + ["dump"] + rest[last + 1:] if walk.last > at else rest
    out = path + ".out"
    with open(path, "w") as f:
        f.write("\n".join(head + script) + "\n")
    with open(out, "wb") as f:
        rc = play(player, assets, path, data, log, language=lang, out=f)
    if rc != 0:
        return ["soft lock: played on from after line %d, the walkthrough does not reach the ending (exit %d)" %
                (at + 1, rc)]
    if walk.last > at:
        dumps = dumps_of(out)
        if not dumps:
            return ["soft lock: played on from after line %d, no state at the last checkpoint" % (at + 1)]
        ending = saved_state(dumps[-1])
        if ending != walk.state[walk.last]:
            return ["loss at the last checkpoint (line %d): %s" %
                    (walk.last + 1, difference(ending, walk.state[walk.last]))]
    return []


class Round:
    """One kill, drawn before any is played so that a seed always draws the
    same rounds however many workers play them: a walkthrough killed at a
    frame, or a shorter run killed at a share of its length (a moment of the
    clock, which may fall inside a write)."""

    def __init__(self, n, run, at):
        self.n, self.run, self.at = n, run, at


def draw_rounds(rnd, kills, walks, runs):
    rounds = []
    for n in range(kills):
        run = rnd.choice(runs) if n % 4 == 3 else rnd.choice(sorted(walks))
        at = rnd.randint(1, walks[run].frames) if run in walks else rnd.uniform(0.0, 1.0)
        rounds.append(Round(n, run, at))
    return rounds


class Campaign:
    def __init__(self, player, assets, scripts, work, seed):
        self.player, self.assets, self.scripts, self.work, self.seed = player, assets, scripts, work, seed
        self.walks = {}
        self.length = {}
        self.lock = threading.Lock()

    def window(self, run):
        """How long a shorter run lasts when nothing kills it: the window to
        kill in, measured the first time the run is played."""
        with self.lock:
            if run not in self.length:
                data = os.path.join(self.work, "measure-" + run)
                shutil.rmtree(data, ignore_errors=True)
                start = time.monotonic()
                play(self.player, self.assets, os.path.join(self.scripts, run + ".script"), data,
                     os.path.join(self.work, "measure.log"))
                self.length[run] = time.monotonic() - start
                shutil.rmtree(data, ignore_errors=True)
            return self.length[run]

    def play_round(self, r):
        """Plays a round; what it found (its data is left in its directory
        when it failed)."""
        round_dir = os.path.join(self.work, "round-%d" % r.n)
        shutil.rmtree(round_dir, ignore_errors=True)
        os.makedirs(round_dir)
        data, log = os.path.join(round_dir, "data"), os.path.join(round_dir, "log")
        script = os.path.join(self.scripts, r.run + ".script")
        result = {"round": r.n, "run": r.run, "matched": None, "finished": False}
        if r.run in self.walks:
            rc = play(self.player, self.assets, script, data, log, extra=["--kill-after-frames", str(r.at)])
            result["when"] = "frame %d" % r.at
        else:
            at = 0.05 + r.at * max(0.0, self.window(r.run) - 0.05)
            rc = play(self.player, self.assets, script, data, log, kill_after=at)
            result["when"] = "%.3f s" % at
        result["killed"] = rc == -signal.SIGKILL
        state, error = read_state(data)
        problems = [error] if error else disagreements(state)
        if not problems and r.run in self.walks:
            problems, result["matched"] = finish(self.walks[r.run], WALKTHROUGHS[r.run], self.player, self.assets,
                                                 data, round_dir, log)
            result["finished"] = not problems
        elif not problems:
            continued = os.path.join(round_dir, "continue.script")
            with open(continued, "w") as f:
                f.write("launch\nmonkey %d 20\n" % (self.seed * 100000 + r.n))
            rc = play(self.player, self.assets, continued, data, log)
            if rc != 0:
                problems.append("the continued game failed (exit %d)" % rc)
        result["problems"] = problems
        if problems:
            with open(log, "rb") as f:
                tail = [line for line in f.readlines() if not line.startswith(b"{")][-6:]
            result["log"] = b"".join(tail).decode(errors="replace")
        else:
            shutil.rmtree(round_dir)
        return result

    def report(self, result):
        """A failed round: the seed and round that draw it again, where it was
        killed, what was found and the checkpoint it was played on from."""
        matched = result["matched"]
        walk = self.walks.get(result["run"])
        if matched is None:
            where = "no checkpoint"
        elif matched[1] < 0:
            where = "the walkthrough's start"
        else:
            state, at = matched
            where = "after line %d (%s), its state last seen after line %d" % (at + 1, walk.lines[at].strip(),
                                                                                state + 1)
        print("seed %d round %d: %s killed at %s, played on from %s: %s" %
              (self.seed, result["round"], result["run"], result["when"], where, "; ".join(result["problems"])))
        print(result["log"])


def main():
    player, assets, scripts, work = sys.argv[1:5]
    kills = int(sys.argv[5]) if len(sys.argv) > 5 else int(os.environ.get("HALVARD_KILLS", "20"))
    seed = int(sys.argv[6]) if len(sys.argv) > 6 else int(os.environ.get("HALVARD_KILL_SEED", "1"))
    workers = int(os.environ.get("HALVARD_KILL_WORKERS", "0")) or min(6, len(os.sched_getaffinity(0)))
    os.makedirs(work, exist_ok=True)
    campaign = Campaign(player, assets, scripts, work, seed)
    runs = [r for r in RUNS if os.path.exists(os.path.join(scripts, r + ".script"))]
    with concurrent.futures.ThreadPoolExecutor(workers) as pool:
        built = {name: pool.submit(Walkthrough, name, player, assets, scripts, work) for name in WALKTHROUGHS}
        campaign.walks = {name: future.result() for name, future in built.items()}
        rounds = draw_rounds(random.Random(seed), kills, campaign.walks, runs)
        # HALVARD_KILL_AT=WALKTHROUGH:FRAME plays the one round of a walkthrough
        # killed at that frame (a failed round's report names both);
        # WALKTHROUGH:FIRST-LAST one round for every frame from FIRST to LAST,
        # to find where a window opens and closes.
        only = os.environ.get("HALVARD_KILL_AT")
        if only:
            name, frames = only.split(":")
            first, _, last = frames.partition("-")
            rounds = [Round(n, name, f) for n, f in enumerate(range(int(first), int(last or first) + 1))]
        started = time.monotonic()
        results = list(pool.map(campaign.play_round, rounds))
    failures = [r for r in results if r["problems"]]
    for result in failures:
        campaign.report(result)
    print("kill campaign: %d rounds, %d killed while running, %d walkthroughs finished, %d failed "
          "(seed %d, %d workers, %.0f s)" % (len(results), sum(r["killed"] for r in results),
                                             sum(r["finished"] for r in results), len(failures), seed, workers,
                                             time.monotonic() - started))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
