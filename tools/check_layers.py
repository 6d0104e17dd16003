#!/usr/bin/env python3
"""Checks that includes point down the layers only.

Usage: check_layers.py ROOT

Each top-level folder of ROOT may include the folders listed for it (and the
system's headers); game/data/, the bottom of the game, includes nothing of the
game above it; engine/ and game/ also include no window, JNI or video library
header. Prints one line per include that crosses a layer the wrong
way and exits 1 when there is one.
"""

import pathlib
import re
import sys

# What each layer may include (path prefixes), bottom to top; a folder listed
# on its own (game/data) follows its own line, not its layer's. A host embeds
# the game through game/app/ alone.
ALLOWED = {
    "engine": ("engine/",),
    "platform": ("engine/", "platform/"),
    "game/data": ("engine/", "game/data/"),
    "game": ("engine/", "game/"),
    "hosts": ("engine/", "platform/", "game/app/", "hosts/"),
    "runner": ("engine/", "platform/", "game/", "hosts/", "runner/"),
}
# tests/ and bench/ may include anything below them; tools/ builds on its own.
LAYERS = {"engine", "platform", "game", "hosts", "runner", "tests", "bench"}
# System headers the platform-neutral layers must not use.
FORBIDDEN_SYSTEM = {
    "engine": re.compile(r"^(SDL|jni\.h|libav)"),
    "game": re.compile(r"^(SDL|jni\.h|libav)"),
}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def crossings(root):
    for path in sorted(root.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        rel = path.relative_to(root)
        layer = rel.parts[0]
        if layer not in ALLOWED:
            continue
        folder = "/".join(rel.parts[:2])
        allowed = ALLOWED.get(folder, ALLOWED[layer])
        for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            kind, name = match.groups()
            target = name.split("/")[0]
            if kind == '"' and target in LAYERS and not name.startswith(allowed):
                yield f"{rel}:{number}: {folder if folder in ALLOWED else layer}/ includes {name}"
            forbidden = FORBIDDEN_SYSTEM.get(layer)
            if kind == "<" and forbidden and forbidden.match(name):
                yield f"{rel}:{number}: {layer}/ includes <{name}>"


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    found = list(crossings(pathlib.Path(sys.argv[1])))
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
