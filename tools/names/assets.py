"""Asset paths and sprite frames: named as literals, or built from tables and formats."""

import re
from collections import defaultdict

from names.cpp import (FORMAT_CALL_RE, STRING_RE, FormatCall, argument_values, calls,
                       enclosing_parameters, expand_format, function_containing,
                       literals, matching, split_args, unquote)

ASSET_EXTENSIONS = ("png", "jpg", "mp3", "mp4", "plist", "ttf")
ASSET_RE = re.compile(r"^[A-Za-z0-9_][A-Za-z0-9_./-]*\.(?:%s)$" % "|".join(ASSET_EXTENSIONS))

# Calls naming a sprite frame of a loaded sheet.
FRAME_CALLS = ("createWithFrameName", "findFrame", "setFrame")
# Calls opening a close-up view: (view id, variant) positions.
VIEW_CALLS = {"openView": (0, 1), "createGameViewPointActionLayer": (0, 1), "openViewPoint": (0, 1),
              "createViewPoint": (0, 1)}


def collect_literal_assets(sources, out):
    for src in sources:
        frame_spans = []
        for m in re.finditer(r"\b(%s)\s*\(" % "|".join(FRAME_CALLS), src.text):
            end = matching(src.text, m.end() - 1)
            frame_spans.append((m.end(), end))
            for name in literals(src.text[m.end():end]):
                if name:
                    out.frames.setdefault(name, src.where(m.start()))
        for m in STRING_RE.finditer(src.text):
            text = unquote(m.group())
            in_frame_call = any(a <= m.start() < b for a, b in frame_spans)
            if ASSET_RE.match(text) and not text.startswith(".") and not in_frame_call:
                out.asset(text, src.where(m.start()))


def format_calls(sources):
    """Format calls that build an asset path (the format or a text argument holds a folder or
    an extension)."""
    found = []
    for src in sources:
        for m in FORMAT_CALL_RE.finditer(src.text):
            open_pos = m.end() - 1
            args = split_args(src.text[open_pos + 1:matching(src.text, open_pos) - 1])
            fmt_at = next((i for i, a in enumerate(args) if STRING_RE.fullmatch(a.strip())), None)
            if fmt_at is None:
                continue
            fmt = unquote(args[fmt_at].strip())
            rest = args[fmt_at + 1:]
            texts = [fmt] + [unquote(a) for a in rest if STRING_RE.fullmatch(a)]
            if not any("/" in t or re.search(r"\.(%s)\b" % "|".join(ASSET_EXTENSIONS), t) for t in texts):
                continue
            if "INSERT" in fmt or "select" in fmt:
                continue
            found.append(FormatCall(src, m.start(), fmt, rest, args[0].strip() if fmt_at > 0 else ""))
    return found


def expression_around(text, pos):
    """The bounds of the expression holding pos: up to the nearest unbalanced bracket, ",", ";",
    "=" or "return" on either side."""
    stops = set(",;=")
    depth, i = 0, pos
    while i > 0:
        c = text[i - 1]
        if c == '"':
            i = text.rfind('"', 0, i - 1)
            while i > 0 and text[i - 1] == "\\":
                i = text.rfind('"', 0, i - 1)
            continue
        if c in ")]}":
            depth += 1
        elif c in "([{":
            if depth == 0:
                break
            depth -= 1
        elif depth == 0 and (c in stops or text[:i].endswith("return")):
            break
        i -= 1
    start = i
    depth, i = 0, pos
    while i < len(text):
        c = text[i]
        if c == '"':
            m = STRING_RE.match(text, i)
            i = m.end() if m else i + 1
            continue
        if c in "([{":
            depth += 1
        elif c in ")]}":
            if depth == 0:
                break
            depth -= 1
        elif depth == 0 and c in stops:
            break
        i += 1
    return start, i


def concatenations(sources):
    """Paths joined with "+" from literals and run-time parts, as formats: every part that is
    not a literal becomes "%s"."""
    found = []
    for src in sources:
        text = src.text
        seen = set()
        for m in STRING_RE.finditer(text):
            if not text[m.end():].lstrip().startswith("+") and not text[:m.start()].rstrip().endswith("+"):
                continue
            start, end = expression_around(text, m.start())
            if start in seen:
                continue
            seen.add(start)
            operands = split_args(text[start:end], "+")
            parts = [unquote(o) if STRING_RE.fullmatch(o) else "%s" for o in operands]
            fmt = "".join(parts)
            if re.search(r"Game\w*/|\.(%s)\b" % "|".join(ASSET_EXTENSIONS), fmt) and "INSERT" not in fmt:
                found.append(FormatCall(src, start + len(text[start:end]) - len(text[start:end].lstrip()), fmt, []))
    return found


class Derived:
    """Paths the code builds from its tables. Each builder marks the formats it follows as
    covered; every other format is expanded from what its arguments resolve to, or reported."""

    def __init__(self, sources, resolver, out):
        self.sources = {s.name: s for s in sources}
        self.all = sources
        self.resolver = resolver
        self.out = out
        self.covered = set()  # "file:line" of the formats followed by a builder

    def cover(self, fmt, required=True):
        """Marks every place building a path from fmt as handled; the first such place."""
        places = [call for call in self._formats if call.fmt == fmt]
        self.covered.update(call.where for call in places)
        if not places and required:
            self.out.unseen.append(("(collector)", "no code builds \"%s\" any more; its paths are not collected" % fmt))
        return places[0] if places else None

    def run(self, formats):
        self._formats = formats
        self.rooms()
        self.views()
        self.notes_and_stamps()
        self.item_seeds()
        self.story_steps()
        for call in formats:
            if call.where not in self.covered:
                self.generic(call)

    def table_ints(self, src, name):
        m = re.search(r"\b%s\s*\[\s*\]\s*=\s*\{" % re.escape(name), src.text)
        if not m:
            return []
        body = src.text[m.end() - 1:matching(src.text, m.end() - 1)]
        return [int(v) for v in re.findall(r"-?\d+", body)]

    def table_texts(self, src, name):
        m = re.search(r"\b%s\s*\[\s*\]\s*=\s*\{" % re.escape(name), src.text)
        if not m:
            return []
        return literals(src.text[m.end() - 1:matching(src.text, m.end() - 1)])

    def rooms(self):
        """Room photographs: RoomCatalog's rooms in their floor folders, state 0, and for the rooms
        whose picture follows their record every status set with setRoomStatus."""
        catalog = self.sources.get("explore/rooms/RoomCatalog.cpp")
        base = self.cover("GameMain/%s/room_%03d")
        state = self.cover("%s_%d%s")
        self.cover("%s_%s.jpg", required=False)
        if not catalog or not base or not state:
            return
        rooms = self.table_ints(catalog, "kRooms")
        folders = self.table_texts(catalog, "kFloorFolders")
        from_record = set(self.table_ints(catalog, "kStateFromRecord"))
        states = defaultdict(lambda: {0})
        for src in self.all:
            for call in calls(src, ["setRoomStatus"]):
                ids = self.resolver.values(src, call.args[0])
                values = self.resolver.values(src, call.args[1]) if len(call.args) > 1 else set()
                for room in ids:
                    states[room] |= {v for v in values if isinstance(v, int)}
        for room in rooms:
            if room // 100 >= len(folders):
                continue
            stem = "GameMain/%s/room_%03d" % (folders[room // 100], room)
            for s in sorted(states[room] if room in from_record else {0}):
                self.out.asset("%s_%d.jpg" % (stem, s), base.where)

    def views(self):
        """Close-up photographs: every view opened with a known id and variant, in the picture
        state pictureStateFor gives the variant."""
        layer = self.sources.get("puzzles/GameViewPointActionLayer.cpp")
        base = self.cover("GameMain/GameViewPoint/point_view_%d")
        if not layer or not base:
            return
        state_of = {}
        fallback = 0
        m = re.search(r"\bint\s+pictureStateFor\s*\([^)]*\)\s*\{", layer.text)
        if m:
            body = layer.text[m.end() - 1:matching(layer.text, m.end() - 1)]
            for cond, value in re.findall(r"if\s*\(([^;]*?)\)\s*return\s+(\d+)\s*;", body):
                for hotspot in re.findall(r"==\s*(\d+)", cond):
                    state_of[int(hotspot)] = int(value)
            tail = re.findall(r"\n\s*return\s+(\d+)\s*;", body)
            fallback = int(tail[-1]) if tail else 0
        else:
            self.out.unseen.append((base.where, "pictureStateFor is gone; view picture states taken as 0"))
        alias = {int(a): int(b) for a, b in re.findall(r"viewPointId\s*==\s*(\d+)\s*\?\s*(\d+)", " ".join(base.args))}
        for src in self.all:
            for call in calls(src, list(VIEW_CALLS)):
                vi, hi = VIEW_CALLS[call.name]
                if len(call.args) <= hi:
                    continue
                views = self.resolver.values(src, call.args[vi])
                variants = self.resolver.values(src, call.args[hi])
                if call.args[vi] == "id_":
                    # The scope window opens the view of its own room.
                    views = {int(r.group(1)) for s in self.all
                             for r in [re.search(r"GameMainRoom(\d+)Layer\.cpp$", s.name)]
                             if r and "addScopeWindow(" in s.text}
                if not views or not variants:
                    forwarded = enclosing_parameters(src, call.pos)
                    if not all(a.strip() in forwarded or self.resolver.values(src, a) for a in (call.args[vi], call.args[hi])):
                        self.out.unseen.append((call.where, "view %s(%s): id or variant not known"
                                                % (call.name, ", ".join(call.args[:2]))))
                    continue
                for view in views:
                    for variant in variants:
                        state = state_of.get(variant, fallback)
                        self.out.asset("GameMain/GameViewPoint/point_view_%d_%d.jpg" % (alias.get(view, view), state),
                                       call.where)

    def notes_and_stamps(self):
        """Note pictures of addNote, and the stamp of every memo value the code records."""
        note = self.cover("GameMain/GameMemo/notes/note_%d.png")
        stamp = self.cover("GameMain/GameMemo/dialouge_saveNote_%d%s")
        if self.cover("GameMain/GameMemo/dialouge_saveNote_%s.png", required=False):
            stamp = True
        for src in self.all:
            for call in calls(src, ["addNote"]):
                for number in self.resolver.values(src, call.args[0]):
                    if note:
                        self.out.asset("GameMain/GameMemo/notes/note_%d.png" % number, call.where)
        if stamp:
            for number, where in self.out.stamps.items():
                self.out.asset("GameMain/GameMemo/dialouge_saveNote_%d.png" % number, where)

    def item_seeds(self):
        """The bar and close-up pictures of every item seed row (stem + "_item.png", "_big.png")."""
        seeds = self.sources.get("data/SeedRows.cpp")
        if not seeds:
            return
        m = re.search(r"\bItemSeed\s+\w+\s*\[\s*\]\s*=\s*\{", seeds.text)
        suffixes = re.findall(r'"(_\w+\.png)\'', seeds.text)
        folder = re.search(r"'(GameMain/\w+/)\"", seeds.text)
        if not m or not suffixes or not folder:
            self.out.unseen.append((seeds.name, "item seed rows or their picture names not found"))
            return
        body = seeds.text[m.end() - 1:matching(seeds.text, m.end() - 1)]
        for lit in STRING_RE.finditer(body):
            for suffix in suffixes:
                self.out.asset(folder.group(1) + unquote(lit.group()) + suffix, seeds.where(m.end() + lit.start()))

    def story_steps(self):
        """Story pictures of the steps below 101 that set their own ("story_bg_" step ".jpg")."""
        call = self.cover("%s%d%s")
        steps_src = self.sources.get("story/StoryStep.cpp")
        if not call or not steps_src:
            return
        texts = [unquote(a) for a in call.args if STRING_RE.fullmatch(a)]
        body = function_containing(call.src, call.pos)
        limit = re.search(r"step\s*<\s*(\d+)", body)
        kept = {int(v) for v in re.findall(r"step\s*==\s*(\d+)", body)}
        if len(texts) != 2 or not limit:
            self.out.unseen.append((call.where, "story picture format not understood"))
            return
        for step in sorted({int(s) for s in re.findall(r"\.step\s*=\s*(\d+)", steps_src.text)}):
            if step < int(limit.group(1)) and step not in kept:
                self.out.asset("%s%d%s" % (texts[0], step, texts[1]), call.where)

    def generic(self, call):
        """Any other format: expanded when every argument resolves, else reported."""
        value_sets = [argument_values(self.resolver, call.src, call.pos, arg) for arg in call.args]
        body = function_containing(call.src, call.pos)
        is_frame = bool(call.target) and re.search(
            r"\b(%s)\s*\(\s*%s\b" % ("|".join(FRAME_CALLS), re.escape(call.target)), body) is not None
        what = "sprite frame" if is_frame else "path"
        needed = len(re.findall(r"%[-0-9]*[sdi]", call.fmt))
        if len(value_sets) < needed or not all(value_sets[:needed]):
            self.out.unseen.append((call.where, "%s built at run time from \"%s\"" % (what, call.fmt)))
            return
        for name in expand_format(call.fmt, value_sets):
            if is_frame:
                self.out.frames.setdefault(name, call.where)
            elif ASSET_RE.match(name):
                self.out.asset(name, call.where)
