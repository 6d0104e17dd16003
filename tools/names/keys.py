"""Text keys: what the code looks up and how it shows the entry."""

import re

from names.assets import ASSET_RE
from names.cpp import (IDENT, STRING_RE, argument_values, buffer_texts, calls, enclosing_parameters, function_containing, literals,
                       matching)

# Calls looking up text keys: the position of the key (a literal or a braced list of them) and
# the way the entry is shown.
KEY_CALLS = {
    "wordText": (0, "line"),
    "say": (0, "line"),
    "sayWords": (0, "words"),
    "dialogueLinesFromKeys": (0, "line"),
    "chain": (0, "line"),
    "addScopeWindow": (4, "line"),
}
# The hotspot words: an entry looked up inside one of these is cut at "_" into lines.
WORD_CALLS = ("setWordEnvent", "setWordEffectMusic", "mySetWordEnvent")
# Tables (arrays or vectors of these row types) whose string literals are text keys.
KEY_TABLES = {"RoomHotspot": "words", "RoomLock": "line", "StoryStep": "line", "HintTopic": "line", "NoteText": "words", "Caption": "line",
              "HudButton": "line", "MapPoint": "line", "MapTitle": "line"}


def is_end_code_piece(text):
    """An end code appended to words ("_500333"), no key."""
    return re.fullmatch(r"_\d+", text) is not None


def key_literals(text):
    """The string literals of text that can be keys (no asset path, end code or format)."""
    return [s for s in literals(text) if s and not ASSET_RE.match(s) and not is_end_code_piece(s) and "%" not in s]


def table_key_fields(sources):
    """The text fields of the KEY_TABLES row types ("key" of RoomHotspot, "lines" of StoryStep)."""
    fields = set()
    for src in sources:
        for row_type in KEY_TABLES:
            m = re.search(r"\bstruct\s+%s\s*\{" % row_type, src.text)
            if m:
                body = src.text[m.end() - 1:matching(src.text, m.end() - 1)]
                fields.update(re.findall(r"const\s+char\s*\*\s*>?\s*(%s)\s*(?:=[^;]*)?;" % IDENT, body))
    return fields


def key_argument_covered(src, pos, arg, fields):
    """Whether a key argument that is no literal is still seen: a parameter passed on (its callers
    are scanned), a field of a key table row, a loop over such a field, or a member set from a
    parameter."""
    arg = re.sub(r"\.c_str\(\)$", "", arg.strip())
    params = enclosing_parameters(src, pos)
    if re.match(r"(%s)\s*\(" % "|".join(KEY_CALLS), arg):
        return True  # a lookup of its own, scanned as such
    if not STRING_RE.search(arg) and any(re.search(r"\b%s\b" % re.escape(p), arg) for p in params):
        return True
    field = re.fullmatch(r"[\w\[\]]+(?:\.|->)(%s)" % IDENT, arg)
    if field:
        return field.group(1) in fields
    if not re.fullmatch(IDENT, arg):
        return False
    body = function_containing(src, pos)
    loop = re.search(r"for\s*\((?:[^:;()]|::)*\b%s\s*:(?!:)\s*(?:[\w\[\]]+(?:\.|->))?(%s)\s*\)" % (re.escape(arg), IDENT), body)
    if loop:
        return loop.group(1) in fields or loop.group(1) in params
    for m in re.finditer(r"\b%s\s*=\s*(%s)\s*;" % (re.escape(arg), IDENT), src.text):
        if m.group(1) in enclosing_parameters(src, m.start()):
            return True
    return False


def collect_keys(sources, resolver, out):
    fields = table_key_fields(sources)
    for src in sources:
        word_spans = []
        for m in re.finditer(r"\b(%s)\s*\(" % "|".join(WORD_CALLS), src.text):
            word_spans.append((m.start(), matching(src.text, m.end() - 1)))
        for call in calls(src, list(KEY_CALLS)):
            at, mode = KEY_CALLS[call.name]
            if any(a <= call.pos < b for a, b in word_spans):
                mode = "words"
            if len(call.args) <= at:
                continue
            arg = call.args[at]
            keys = key_literals(arg)
            if not keys:
                values = (argument_values(resolver, src, call.pos, arg) or
                          buffer_texts(resolver, src, call.pos, arg.strip()))
                keys = sorted(v for v in values if isinstance(v, str) and key_literals('"%s"' % v))
            for key in keys:
                out.key(key, mode, call.where)
            if not keys and not key_argument_covered(src, call.pos, arg, fields):
                out.unseen_keys.append((call.where, "text key looked up at run time: %s(%s)" % (call.name, arg)))
        for m in re.finditer(r"\bWord_Map\s*(?:\.at\s*\(|\.find\s*\(|\.count\s*\(|\[)\s*([^)\]]*)", src.text):
            keys = key_literals(m.group(1))
            for key in keys:
                out.key(key, "line", src.where(m.start()))
            if not keys and not key_argument_covered(src, m.start(), m.group(1), fields):
                out.unseen_keys.append((src.where(m.start()), "text key looked up at run time: Word_Map[%s]" % m.group(1)))
        for row_type, mode in KEY_TABLES.items():
            decl = re.compile(r"\b(?:std::vector<\s*%s\s*>|%s)\s+%s\s*(?:\[[^\]]*\])?\s*=\s*\{" % (row_type, row_type, IDENT))
            for m in decl.finditer(src.text):
                body_start = m.end() - 1
                body = src.text[body_start:matching(src.text, body_start)]
                for lit in STRING_RE.finditer(body):
                    for key in key_literals(lit.group()):
                        out.key(key, mode, src.where(body_start + lit.start()))
