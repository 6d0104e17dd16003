"""A light reading of C++ sources: literals, calls and their arguments, constants and the
values an argument can take. No parser: enough for the plain style of the game code."""

import re
from collections import defaultdict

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


def past_quoted(text, quote_pos):
    """The position just past the string or character literal that starts at quote_pos."""
    quote, j = text[quote_pos], quote_pos + 1
    while j < len(text) and text[j] != quote:
        j += 2 if text[j] == "\\" else 1
    return j + 1


def matching(text, open_pos):
    """The position just past the bracket that closes the one at open_pos."""
    pairs = {"(": ")", "{": "}", "[": "]"}
    stack = []
    i = open_pos
    while i < len(text):
        c = text[i]
        if c == '"' or c == "'":
            i = past_quoted(text, i)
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
            i = past_quoted(inner, i)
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


# A parameter declaration ("int entry", "const char* key", "std::vector<int> ids"), not an
# argument; the type is a built-in one, qualified, or capitalised, so "w * h" is no declaration.
DECLARATION_RE = re.compile(
    r"^(const\s+)?(unsigned\s+)?(int|float|double|bool|char|long|size_t|auto|(?:\w+::)+\w+(?:<[^()]*>)?"
    r"|[A-Z]\w*(?:<[^()]*>)?)[\s*&]+[A-Za-z_]\w*(\s*=.*)?$")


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
        r"(?:\bconstexpr\s+(?:static\s+)?(?:const\s+)?char\s*\*|\bconst\s+char\s*\*\s*const)"
        r"\s*(%s)\s*=\s*((?:\"(?:[^\"\\\n]|\\.)*\"\s*)+);" % IDENT)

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


FORMAT_CALL_RE = re.compile(r"\b(?:std::)?(snprintf|sprintf|StringUtils::format)\s*\(")


class FormatCall:
    def __init__(self, src, pos, fmt, args, target=""):
        self.src, self.pos, self.fmt, self.args, self.target = src, pos, fmt, args, target

    @property
    def where(self):
        return self.src.where(self.pos)


def expand_format(fmt, value_sets):
    """Every text fmt gives for the product of the argument value sets."""
    results = [""]
    pieces = re.split(r"(%[-0-9]*[sdi])", fmt)
    arg = 0
    for piece in pieces:
        if not re.fullmatch(r"%[-0-9]*[sdi]", piece):
            results = [r + piece for r in results]
            continue
        conversion = piece.replace("i", "d")
        fits = [v for v in sorted(value_sets[arg], key=str) if isinstance(v, int) or conversion.endswith("s")]
        results = [r + (conversion % v) for r in results for v in fits]
        arg += 1
    return results


def function_containing(src, pos):
    """The body text of the function around pos (from the last line starting a definition)."""
    start = src.text.rfind("\n}", 0, pos)
    end = src.text.find("\n}", pos)
    return src.text[start + 1 if start >= 0 else 0:end if end >= 0 else len(src.text)]


def local_values(resolver, src, pos, name):
    """Values of a local variable of the function around pos: assigned once from something
    resolvable, or counted by a loop with literal bounds."""
    body = function_containing(src, pos)
    n = re.escape(name)
    loop = re.search(r"for\s*\(\s*int\s+%s\s*=\s*(-?\d+)\s*;\s*%s\s*(<=?)\s*(-?\d+)\s*;\s*(?:\+\+%s|%s\+\+)\s*\)"
                     % (n, n, n, n), body)
    if loop:
        first, last = int(loop.group(1)), int(loop.group(3)) - (loop.group(2) == "<")
        return set(range(first, last + 1))
    m = re.search(r"\b(?:const\s+)?(?:int|auto|char\s*\*|std::string)\s+%s\s*=\s*([^;]+);" % n, body)
    return resolver.values(src, m.group(1)) if m else set()


def argument_values(resolver, src, pos, arg):
    values = resolver.values(src, arg)
    if not values and re.fullmatch(IDENT, arg.strip()):
        values = local_values(resolver, src, pos, arg.strip())
    return values


def buffer_texts(resolver, src, pos, name):
    """The texts a local buffer can hold when the function around pos fills it with a format
    whose arguments are all resolvable; empty otherwise."""
    body_start = src.text.rfind("\n}", 0, pos)
    body = function_containing(src, pos)
    for m in FORMAT_CALL_RE.finditer(body):
        args = split_args(body[m.end():matching(body, m.end() - 1) - 1])
        if len(args) < 3 or args[0].strip() != name or not STRING_RE.fullmatch(args[2].strip()):
            continue
        at = max(body_start, 0) + m.start()
        value_sets = [argument_values(resolver, src, at, a) for a in args[3:]]
        fmt = unquote(args[2].strip())
        if len(value_sets) >= len(re.findall(r"%[-0-9]*[sdi]", fmt)) and all(value_sets):
            return set(expand_format(fmt, value_sets))
    return set()
