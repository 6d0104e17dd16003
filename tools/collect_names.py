#!/usr/bin/env python3
"""Collects the names the game code uses, for the content check.

Scans game/**/*.h and game/**/*.cpp and writes three lists:

  --keys    every text-table key the code looks up, "<key> <line|words>" (format of
            assets/textkeys.txt); "words" where the code speaks the entry through the hotspot
            words (cut at "_"), "line" where it shows the entry as one record
  --assets  every asset file the code names, "<path>", and every sprite frame, "frame <name>"
  --memos   every memo index the code records, "<index> <where>" (format of assets/memos.txt)

Each line ends with "# file:line" of the place that names it. Names the code builds at run
time in a way this scan cannot follow are listed at the top of the asset list and printed as
warnings, so a gap in the collection shows in the build log.

How names are found (standard library only, a light reading of C++ without a parser):

- Text keys: string literals passed to the calls in KEY_CALLS (also inside braced lists),
  Word_Map lookups by literal, and the string literals of the tables in KEY_TABLES.
- Asset paths: every string literal that is a path ending in one of ASSET_EXTENSIONS; sprite
  frames passed to the calls in FRAME_CALLS; and the paths the code builds from format strings:
  the room photographs (RoomCatalog's rooms and folders, "%s_%d%s" with the picture state), the
  close-up photographs (every view opened with a known id and variant), note pictures and memo
  stamps, the item pictures of the seed rows, the story pictures of the opening and ending
  steps, and any format whose arguments are literals, constants or the result of a function
  that only returns literals.
- Memo indices: memo end codes 5000xx anywhere (index (code - 500000) / 10, stamp code % 10),
  note hotspots 7000xx (index code - 700000), and the index argument of the calls in MEMO_CALLS.

Arguments are resolved through literals, the constants of the sources ("constexpr int x = 1;",
"constexpr const char* p = \"...\";", also static class members) and conditional expressions
(both branches count).
"""

import argparse
import pathlib
import re
import sys
from collections import defaultdict

ASSET_EXTENSIONS = ("png", "jpg", "mp3", "mp4", "plist", "ttf")
ASSET_RE = re.compile(r"^[A-Za-z0-9_][A-Za-z0-9_./-]*\.(?:%s)$" % "|".join(ASSET_EXTENSIONS))

# Calls whose string-literal arguments are text keys, with the way the entry is shown.
KEY_CALLS = {
    "wordText": "line",
    "say": "line",
    "sayWords": "words",
    "dialogueLinesFromKeys": "line",
    "chain": "line",
    "addScopeWindow": "line",
}
# The hotspot words: an entry looked up inside one of these is cut at "_" into lines.
WORD_CALLS = ("setWordEnvent", "setWordEffectMusic", "mySetWordEnvent")
# Tables (arrays or vectors of these row types) whose string literals are text keys.
KEY_TABLES = {"RoomHotspot": "words", "RoomLock": "line", "StoryStep": "line"}
# Calls naming a sprite frame of a loaded sheet.
FRAME_CALLS = ("createWithSpriteFrameName", "getSpriteFrameByName", "setSpriteFrame", "initWithSpriteFrameName")
# Calls recording a memo: the position of the memo index among the arguments.
MEMO_CALLS = {"memo": 0, "setNoteEntry": 0, "unlockMemo": 1, "addNote": 1, "openNote": 0}
# Calls showing a memo stamp: the position of the stamp number.
STAMP_CALLS = {"doMemoListAction": 0, "memo": 1, "setNoteEntry": 1, "unlockMemo": 2}
# Calls opening a close-up view: (view id, variant) positions.
VIEW_CALLS = {"openView": (0, 1), "createGameViewPointActionLayer": (0, 1), "openViewPoint": (0, 1),
              "createViewPoint": (0, 1)}

MEMO_CODES = range(500000, 600000)
NOTE_HOTSPOTS = range(700000, 701000)

STRING_RE = re.compile(r'"(?:[^"\\\n]|\\.)*"')
IDENT = r"[A-Za-z_]\w*"


class Source:
    """One source file with its comments blanked out (strings and line numbers kept)."""

    def __init__(self, path, root):
        self.path = path
        self.name = path.relative_to(root).as_posix()
        self.text = blank_comments(path.read_text(encoding="utf-8"))
        self._line_starts = [0] + [m.end() for m in re.finditer("\n", self.text)]

    def where(self, pos):
        lo, hi = 0, len(self._line_starts)
        while hi - lo > 1:
            mid = (lo + hi) // 2
            if self._line_starts[mid] <= pos:
                lo = mid
            else:
                hi = mid
        return "%s:%d" % (self.name, lo + 1)


def blank_comments(text):
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if c == '"' or c == "'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(text[i:j + 1])
            i = j + 1
        elif text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def unquote(literal):
    return bytes(literal[1:-1], "utf-8").decode("unicode_escape").encode("latin-1").decode("utf-8")


def literals(text):
    return [unquote(m.group()) for m in STRING_RE.finditer(text)]


def matching(text, open_pos):
    """The position just past the bracket that closes the one at open_pos."""
    pairs = {"(": ")", "{": "}", "[": "]"}
    stack = []
    i = open_pos
    while i < len(text):
        c = text[i]
        if c == '"' or c == "'":
            j = i + 1
            while j < len(text) and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            i = j + 1
            continue
        if c in pairs:
            stack.append(pairs[c])
        elif stack and c == stack[-1]:
            stack.pop()
            if not stack:
                return i + 1
        i += 1
    return len(text)


def split_args(inner, separator=","):
    args, depth, start, i = [], 0, 0, 0
    while i < len(inner):
        c = inner[i]
        if c == '"' or c == "'":
            j = i + 1
            while j < len(inner) and inner[j] != c:
                j += 2 if inner[j] == "\\" else 1
            i = j + 1
            continue
        if c in "({[":
            depth += 1
        elif c in ")}]":
            depth -= 1
        elif c == separator and depth == 0:
            args.append(inner[start:i].strip())
            start = i + 1
        i += 1
    if inner[start:].strip():
        args.append(inner[start:].strip())
    return args


# A parameter declaration ("int entry", "const char* key", "engine::Vec2 p"), not an argument.
DECLARATION_RE = re.compile(
    r"^(const\s+)?(unsigned\s+)?(int|float|double|bool|char|long|size_t|auto|[a-z]\w*::[\w:<>]+|[A-Z][\w:<>]*)"
    r"[\s*&]+[A-Za-z_]\w*(\s*=.*)?$")


class Call:
    def __init__(self, src, name, pos, args):
        self.src, self.name, self.pos, self.args = src, name, pos, args

    @property
    def where(self):
        return self.src.where(self.pos)


def calls(src, names):
    """Calls of any of names (not their declarations or definitions)."""
    found = []
    pattern = re.compile(r"\b(%s)\s*\(" % "|".join(map(re.escape, names)))
    for m in pattern.finditer(src.text):
        open_pos = m.end() - 1
        inner = src.text[open_pos + 1:matching(src.text, open_pos) - 1]
        args = split_args(inner)
        if any(DECLARATION_RE.match(a) for a in args):
            continue
        found.append(Call(src, m.group(1), m.start(), args))
    return found


class Constants:
    """Named integer and text constants of all sources, by unqualified name."""

    INT_RE = re.compile(r"\b(?:constexpr|const)\s+(?:static\s+)?(?:int|long|unsigned)\s+(%s)\s*(?:=\s*|\{)(-?\d+)" % IDENT)
    TEXT_RE = re.compile(
        r"\b(?:constexpr|const)\s+(?:static\s+)?(?:const\s+)?char\s*\*\s*(?:const\s+)?(%s)\s*=\s*((?:\"(?:[^\"\\\n]|\\.)*\"\s*)+);" % IDENT)

    def __init__(self, sources):
        self.by_file = defaultdict(dict)
        self.everywhere = defaultdict(set)
        for src in sources:
            for m in self.INT_RE.finditer(src.text):
                self._add(src, m.group(1), int(m.group(2)))
            for m in self.TEXT_RE.finditer(src.text):
                self._add(src, m.group(1), "".join(literals(m.group(2))))

    def _add(self, src, name, value):
        self.by_file[src.name][name] = value
        self.everywhere[name].add(value)

    def lookup(self, src, name):
        name = name.split("::")[-1]
        if name in self.by_file[src.name]:
            return {self.by_file[src.name][name]}
        values = self.everywhere.get(name, set())
        return set(values) if len(values) == 1 else set()


class Resolver:
    def __init__(self, constants, functions):
        self.constants = constants
        self.functions = functions

    def values(self, src, expr):
        """The values an argument can take, or an empty set when the scan cannot tell."""
        expr = expr.strip()
        while expr.startswith("(") and matching(expr, 0) == len(expr):
            expr = expr[1:-1].strip()
        ternary = split_ternary(expr)
        if ternary:
            return self.values(src, ternary[0]) | self.values(src, ternary[1])
        if re.fullmatch(r"-?\d+", expr):
            return {int(expr)}
        if re.fullmatch(r'(?:"(?:[^"\\\n]|\\.)*"\s*)+', expr):
            return {"".join(literals(expr))}
        if re.fullmatch(r"[A-Za-z_][\w:]*", expr):
            return self.constants.lookup(src, expr)
        m = re.fullmatch(r"([A-Za-z_][\w:]*)\s*\(.*\)", expr, re.S)
        if m:
            return set(self.functions.get(m.group(1).split("::")[-1], set()))
        return set()


def split_ternary(expr):
    depth, question = 0, -1
    for i, c in enumerate(expr):
        if c in "({[":
            depth += 1
        elif c in ")}]":
            depth -= 1
        elif depth == 0 and c == "?" and question < 0:
            question = i
        elif depth == 0 and c == ":" and question >= 0 and expr[i - 1] != ":" and expr[i + 1:i + 2] != ":":
            return expr[question + 1:i], expr[i + 1:]
    return None


BLOCK_HEAD_RE = re.compile(r"\(([^()]*)\)\s*(?:const\s*)?(?:override\s*)?(?:->\s*[\w:<>*&]+\s*)?\{")


def enclosing_parameters(src, pos):
    """Names of the parameters of every function or lambda whose body holds pos."""
    names = set()
    for m in BLOCK_HEAD_RE.finditer(src.text, 0, pos):
        if matching(src.text, m.end() - 1) > pos:
            for param in split_args(m.group(1)):
                ident = re.search(r"([A-Za-z_]\w*)\s*(?:=.*)?$", param)
                if ident:
                    names.add(ident.group(1))
    return names


def literal_returning_functions(sources):
    """Functions whose every return is an integer literal: name -> the values."""
    found = {}
    head = re.compile(r"\b(?:int|constexpr int|static int)\s+(%s)\s*\([^;{)]*\)\s*\{" % IDENT)
    for src in sources:
        for m in head.finditer(src.text):
            body = src.text[m.end() - 1:matching(src.text, m.end() - 1)]
            returns = re.findall(r"\breturn\s+([^;]+);", body)
            if returns and all(re.fullmatch(r"-?\d+", r.strip()) for r in returns):
                found[m.group(1)] = {int(r) for r in returns}
    return found


class Collection:
    def __init__(self):
        self.keys = {}  # key -> (mode, where)
        self.assets = {}  # path -> where
        self.frames = {}  # name -> where
        self.memos = {}  # index -> where
        self.stamps = {}  # stamp number -> where
        self.unseen = []  # (where, what)

    def key(self, key, mode, where):
        old = self.keys.get(key)
        if old is None or (mode == "line" and old[0] == "words"):
            self.keys[key] = (mode, where if old is None else old[1])

    def asset(self, path, where):
        self.assets.setdefault(path, where)

    def memo(self, index, where):
        self.memos.setdefault(index, where)

    def stamp(self, number, where):
        self.stamps.setdefault(number, where)


def is_end_code_piece(text):
    return re.fullmatch(r"_\d+", text) is not None


def key_literals(text):
    return [s for s in literals(text) if s and not ASSET_RE.match(s) and not is_end_code_piece(s) and "%" not in s]


# ---- Text keys ----

def collect_keys(sources, out):
    for src in sources:
        word_spans = []
        for m in re.finditer(r"\b(%s)\s*\(" % "|".join(WORD_CALLS), src.text):
            word_spans.append((m.start(), matching(src.text, m.end() - 1)))
        for call in calls(src, list(KEY_CALLS)):
            mode = KEY_CALLS[call.name]
            if any(a <= call.pos < b for a, b in word_spans):
                mode = "words"
            for arg in call.args:
                for key in key_literals(arg):
                    out.key(key, mode, call.where)
        for m in re.finditer(r"\bWord_Map\s*(?:\.at\s*\(|\.find\s*\(|\.count\s*\(|\[)\s*(\"(?:[^\"\\\n]|\\.)*\")", src.text):
            out.key(unquote(m.group(1)), "line", src.where(m.start()))
        for row_type, mode in KEY_TABLES.items():
            decl = re.compile(r"\b(?:std::vector<\s*%s\s*>|%s)\s+%s\s*(?:\[[^\]]*\])?\s*=\s*\{" % (row_type, row_type, IDENT))
            for m in decl.finditer(src.text):
                body_start = m.end() - 1
                body = src.text[body_start:matching(src.text, body_start)]
                for lit in STRING_RE.finditer(body):
                    for key in key_literals(lit.group()):
                        out.key(key, mode, src.where(body_start + lit.start()))


# ---- Assets ----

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


FORMAT_CALL_RE = re.compile(r"\b(?:std::)?(snprintf|sprintf|StringUtils::format)\s*\(")


class FormatCall:
    def __init__(self, src, pos, fmt, args, target=""):
        self.src, self.pos, self.fmt, self.args, self.target = src, pos, fmt, args, target

    @property
    def where(self):
        return self.src.where(self.pos)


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


def expand_format(fmt, value_sets):
    """Every text fmt gives for the product of the argument value sets."""
    results = [""]
    pieces = re.split(r"(%[-0-9]*[sdi])", fmt)
    arg = 0
    for piece in pieces:
        if not re.fullmatch(r"%[-0-9]*[sdi]", piece):
            results = [r + piece for r in results]
            continue
        spec = piece.replace("i", "d")
        results = [r + (spec % v) for r in results for v in sorted(value_sets[arg], key=str)]
        arg += 1
    return results


def function_containing(src, pos):
    """The body text of the function around pos (from the last line starting a definition)."""
    start = src.text.rfind("\n}", 0, pos)
    end = src.text.find("\n}", pos)
    return src.text[start + 1 if start >= 0 else 0:end if end >= 0 else len(src.text)]


def local_values(resolver, src, fmt_call, name):
    """Values of a local variable assigned once in the function of the format call."""
    body = function_containing(src, fmt_call.pos)
    m = re.search(r"\b(?:int|auto|const int)\s+%s\s*=\s*([^;]+);" % re.escape(name), body)
    return resolver.values(src, m.group(1)) if m else set()


class Derived:
    """Paths built from tables; each builder names the format it covers."""

    def __init__(self, sources, resolver, out):
        self.sources = {s.name: s for s in sources}
        self.all = sources
        self.resolver = resolver
        self.out = out
        self.covered = set()  # (file, format) handled here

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
        note = self.cover("GameMain/GameMemo/notes/note_%d.png")
        stamp = self.cover("GameMain/GameMemo/dialouge_saveNote_%d%s")
        stamp = self.cover("GameMain/GameMemo/dialouge_saveNote_%s.png", required=False) or stamp
        for src in self.all:
            for call in calls(src, ["addNote"]):
                for number in self.resolver.values(src, call.args[0]):
                    if note:
                        self.out.asset("GameMain/GameMemo/notes/note_%d.png" % number, call.where)
        if stamp:
            for number, where in self.out.stamps.items():
                self.out.asset("GameMain/GameMemo/dialouge_saveNote_%d.png" % number, where)

    def item_seeds(self):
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
        value_sets = []
        for arg in call.args:
            values = self.resolver.values(call.src, arg)
            if not values and re.fullmatch(IDENT, arg.strip()):
                values = local_values(self.resolver, call.src, call, arg.strip())
            value_sets.append(values)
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


# ---- Memo indices ----

def collect_memos(sources, resolver, out):
    bounds = re.compile(r"\b(?:constexpr|const)\s+(?:static\s+)?int\s+\w*(?:First|Last|Min|Max)\s*=\s*\d+")
    for src in sources:
        skip = [(m.start(), m.end()) for m in bounds.finditer(src.text)]
        for m in re.finditer(r"(?<![0-9A-Za-z.])(\d{6})(?![0-9.])", src.text):
            if any(a <= m.start() < b for a, b in skip):
                continue
            code = int(m.group(1))
            if code in MEMO_CODES:
                out.memo((code - MEMO_CODES.start) // 10, "%s (end code %d)" % (src.where(m.start()), code))
                out.stamp(code % 10, src.where(m.start()))
            elif code in NOTE_HOTSPOTS:
                out.memo(code - NOTE_HOTSPOTS.start, "%s (note hotspot %d)" % (src.where(m.start()), code))
        for call in calls(src, list(MEMO_CALLS)):
            at = MEMO_CALLS[call.name]
            if len(call.args) > at:
                for index in resolver.values(src, call.args[at]):
                    if isinstance(index, int):
                        out.memo(index, "%s (%s)" % (call.where, call.name))
        for call in calls(src, list(STAMP_CALLS)):
            at = STAMP_CALLS[call.name]
            if len(call.args) > at:
                for number in resolver.values(src, call.args[at]):
                    if isinstance(number, int):
                        out.stamp(number, call.where)


# ---- Output ----

HEADER = "# Collected from the game sources by tools/collect_names.py; rebuilt by the build, do not edit.\n"


def write(path, lines, note):
    text = HEADER + note + "".join(lines)
    path = pathlib.Path(path)
    path.parent.mkdir(parents=True, exist_ok=True)
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        path.write_text(text, encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", required=True, help="the game/ folder")
    parser.add_argument("--keys", required=True)
    parser.add_argument("--assets", required=True)
    parser.add_argument("--memos", required=True)
    args = parser.parse_args()

    root = pathlib.Path(args.source)
    sources = [Source(p, root) for p in sorted(root.rglob("*")) if p.suffix in (".h", ".cpp")]
    constants = Constants(sources)
    resolver = Resolver(constants, literal_returning_functions(sources))
    out = Collection()

    collect_keys(sources, out)
    collect_memos(sources, resolver, out)
    collect_literal_assets(sources, out)
    Derived(sources, resolver, out).run(format_calls(sources) + concatenations(sources))

    write(args.keys, ["%s %s # %s\n" % (k, mode, where) for k, (mode, where) in sorted(out.keys.items())],
          "# <key> <line|words>: the text-table keys the code looks up.\n")
    unseen = ["# not collected: %s: %s\n" % u for u in out.unseen]
    write(args.assets,
          unseen + ["%s # %s\n" % (p, where) for p, where in sorted(out.assets.items())] +
          ["frame %s # %s\n" % (f, where) for f, where in sorted(out.frames.items())],
          "# <path> or frame <name>: the asset files and sprite frames the code names.\n")
    write(args.memos, ["%d %s\n" % (i, where) for i, where in sorted(out.memos.items())],
          "# <index> <where>: the memo indices the code records.\n")
    for where, what in out.unseen:
        print("collect_names: not collected: %s: %s" % (where, what), file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
