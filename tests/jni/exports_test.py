#!/usr/bin/env python3
"""The Android library's dynamic symbol table holds exactly the symbols the
host needs (the load entry and the native methods): a missing one breaks the
host at its first call, an extra one lets the engine's or the C++ runtime's
names clash with the host's other libraries.

    exports_test.py NM LIBRARY SYMBOL...
"""
import subprocess
import sys


def defined_dynamic_symbols(nm, library):
    out = subprocess.run([nm, "-D", "--defined-only", "--format=posix", library], check=True,
                         capture_output=True, text=True).stdout
    return {line.split()[0] for line in out.splitlines() if line.strip()}


def main():
    nm, library, *wanted = sys.argv[1:]
    found = defined_dynamic_symbols(nm, library)
    missing = sorted(set(wanted) - found)
    extra = sorted(found - set(wanted))
    for name in missing:
        print(f"FAIL missing export {name}")
    for name in extra[:20]:
        print(f"FAIL unexpected export {name}")
    if len(extra) > 20:
        print(f"... and {len(extra) - 20} more")
    print(f"{library}: {len(found)} exported symbols")
    return 1 if missing or extra else 0


if __name__ == "__main__":
    sys.exit(main())
