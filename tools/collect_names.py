#!/usr/bin/env python3
"""Collects the names the game code uses, for the content check.

Scans game/**/*.h and game/**/*.cpp and writes three lists:

  --keys    every text-table key the code looks up, "<key> <line|words>" (format of
            assets/textkeys.txt); "words" where the code speaks the entry through the hotspot
            words (cut at "_"), "line" where it shows the entry as one record
  --assets  every asset file the code names, "<path>", and every sprite frame, "frame <name>"
  --memos   every memo index the code records, "<index> <where>" (format of assets/memos.txt)

Each line ends with "# file:line" of the place that names it. Keys and asset names the code
builds at run time in a way this scan cannot follow are listed at the top of their list
("# not collected: ...") and printed as warnings, so a gap in the collection shows in the build
log.

How names are found (standard library only, a light reading of C++ without a parser, in
names/cpp.py; the rules below are in names/keys.py, names/assets.py and names/memos.py):

- Text keys: string literals passed to the calls in KEY_CALLS (also inside braced lists, or
  formatted into a buffer from known values), Word_Map lookups, and the string literals of the
  tables in KEY_TABLES. A key argument that is none of these is reported unless it is passed on
  from a parameter, read from a key table's field or set from a parameter.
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
import sys

sys.dont_write_bytecode = True  # keep the source tree clean

from names.assets import collect_literal_assets, Derived, format_calls, concatenations
from names.cpp import Constants, Resolver, Source, literal_returning_functions
from names.keys import collect_keys
from names.memos import collect_memos


class Collection:
    def __init__(self):
        self.keys = {}  # key -> (mode, where)
        self.assets = {}  # path -> where
        self.frames = {}  # name -> where
        self.memos = {}  # index -> where
        self.stamps = {}  # stamp number -> where
        self.unseen = []  # (where, what): asset names not followed
        self.unseen_keys = []  # (where, what): text keys not followed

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

    collect_keys(sources, resolver, out)
    collect_memos(sources, resolver, out)
    collect_literal_assets(sources, out)
    Derived(sources, resolver, out).run(format_calls(sources) + concatenations(sources))

    def not_collected(entries):
        return ["# not collected: %s: %s\n" % entry for entry in entries]

    write(args.keys, not_collected(out.unseen_keys) +
          ["%s %s # %s\n" % (k, mode, where) for k, (mode, where) in sorted(out.keys.items())],
          "# <key> <line|words>: the text-table keys the code looks up.\n")
    write(args.assets, not_collected(out.unseen) +
          ["%s # %s\n" % (p, where) for p, where in sorted(out.assets.items())] +
          ["frame %s # %s\n" % (f, where) for f, where in sorted(out.frames.items())],
          "# <path> or frame <name>: the asset files and sprite frames the code names.\n")
    write(args.memos, ["%d %s\n" % (i, where) for i, where in sorted(out.memos.items())],
          "# <index> <where>: the memo indices the code records.\n")
    for where, what in out.unseen_keys + out.unseen:
        print("collect_names: not collected: %s: %s" % (where, what), file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
