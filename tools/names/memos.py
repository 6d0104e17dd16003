"""Memo indices the code records, and the memo stamps it shows."""

import re

from names.cpp import calls

# Calls recording a memo: the position of the memo index among the arguments.
MEMO_CALLS = {"memo": 0, "setNoteEntry": 0, "unlockMemo": 1, "addNote": 1, "openNote": 0}
# Calls showing a memo stamp: the position of the stamp number.
STAMP_CALLS = {"doMemoListAction": 0, "memo": 1, "setNoteEntry": 1, "unlockMemo": 2}

MEMO_CODES = range(500000, 600000)
NOTE_HOTSPOTS = range(700000, 701000)


def collect_memos(sources, resolver, out):
    # Constants bounding a range of codes ("memoFirst = 500000") are no memo codes.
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
