#!/usr/bin/env python3
"""A headless start maps only what it uses: an empty start and the title's
first frame map the same shared objects, at most 30 (no window, audio
device, mixer or GL library), and a drawn shot loads the window module.

Usage: start_objects_test.py PLAYER ASSETS"""

import pathlib
import subprocess
import sys
import tempfile

LIMIT = 30
STARTS = [
    # name, script, exit status
    ("empty", "# no commands\n", 2),
    ("title", "launch\nexpect scene title\n", 0),
    ("title_drawn", "launch\nexpect scene title\nshot title\n", 0),
]


def mapped(player, assets, work, name, script, status):
    run = work / name
    run.mkdir()
    (run / "start.script").write_text(script)
    maps = run / "maps.txt"
    done = subprocess.run([player, "--headless", "--assets", assets, "--script", str(run / "start.script"),
                           "--data", str(run / "data"), "--shots", str(run / "shots"), "--maps", str(maps)],
                          capture_output=True, text=True, timeout=120)
    if done.returncode != status:
        sys.exit(f"{name}: exit status {done.returncode}, not {status}\n{done.stderr}")
    return int(maps.read_text().split()[-1])


def main():
    player, assets = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as tmp:
        counts = {name: mapped(player, assets, pathlib.Path(tmp), name, script, status)
                  for name, script, status in STARTS}
    print(counts)
    failures = []
    if counts["empty"] > LIMIT:
        failures.append(f"an empty start maps {counts['empty']} shared objects, more than {LIMIT}")
    if counts["title"] != counts["empty"]:
        failures.append(f"the title's first frame maps {counts['title']}, the empty start {counts['empty']}")
    if counts["title_drawn"] <= counts["title"]:
        failures.append("a shot maps nothing more: the window module was not loaded")
    if failures:
        sys.exit("\n".join(failures))


main()
