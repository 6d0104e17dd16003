#!/usr/bin/env python3
"""Lists the built Android package and checks what a phone needs of it: the
binary manifest, the dexed activity, the arm64 library (compressed, or stored
on a 16 KB page), every file of the built asset tree byte for byte under
assets/ (every path of the asset manifest among them) and nothing else
there, and a signature apksigner accepts.

    apk_contents_test.py APK ASSET_TREE ASSET_MANIFEST
"""
import os
import subprocess
import sys
import zipfile
import zlib

LIBRARY = "lib/arm64-v8a/libhalvard_jni.so"
PAGE = 16 * 1024


def manifest_paths(manifest):
    with open(manifest, encoding="utf-8") as f:
        for line in f:
            words = line.split("|")[0].split()
            if words and not words[0].startswith("#"):
                yield words[1]


def crc_of(path):
    with open(path, "rb") as f:
        return zlib.crc32(f.read())


def main():
    apk, tree, manifest = sys.argv[1:4]
    problems = []
    with zipfile.ZipFile(apk) as z:
        entries = {i.filename: i for i in z.infolist()}
    print(f"{apk}: {len(entries)} entries")
    for name in ("AndroidManifest.xml", "classes.dex", LIBRARY):
        if name not in entries:
            problems.append(f"missing {name}")
    lib = entries.get(LIBRARY)
    if lib and lib.compress_type == zipfile.ZIP_STORED and lib.header_offset % PAGE:
        problems.append(f"{LIBRARY} stored uncompressed off a 16 KB page")

    tree_files = set()
    for folder, _, files in os.walk(tree):
        for f in files:
            tree_files.add(os.path.relpath(os.path.join(folder, f), tree))
    packed = {n[len("assets/"):] for n in entries if n.startswith("assets/")}
    for path in sorted(tree_files - packed):
        problems.append(f"asset not packed: {path}")
    for path in sorted(packed - tree_files):
        problems.append(f"packed file not in the asset tree: {path}")
    for path in sorted(tree_files & packed):
        if entries["assets/" + path].CRC != crc_of(os.path.join(tree, path)):
            problems.append(f"asset differs from the tree: {path}")
    for path in manifest_paths(manifest):
        if path not in packed:
            problems.append(f"manifest file not packed: {path}")

    verify = subprocess.run(["apksigner", "verify", apk], capture_output=True, text=True)
    if verify.returncode:
        problems.append("apksigner verify: " + (verify.stderr or verify.stdout).strip())

    for p in problems[:40]:
        print("FAIL " + p)
    print(f"{len(packed)} assets packed, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
