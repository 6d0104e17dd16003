#!/usr/bin/env python3
"""Lists the public functions of the engine's headers, one per line, sorted.

Usage: engine_surface.py [--root DIR] [--check FILE | --count]

Reads every header under DIR/engine/ (DIR defaults to the repository) and
prints each function the rest of the code can call: free functions and
function templates at namespace scope, and the member functions in the public
part of classes and structs, nested ones included. Constructors, destructors,
operators and deleted functions are left out, and so are anonymous
namespaces. A line is the qualified name, a template's parameter names, the
parameter types and ` const` for a const member:
`engine::Node::addChild(Node*, int)`.

--check FILE exits 1 with a diff when FILE holds another list; --count prints
the number of functions.

The headers are read with a small tokenizer and bracket tracking, no compiler:
`<` opens template arguments only after a name, so a comparison inside a
default argument can hide the commas after it.
"""

import argparse
import difflib
import pathlib
import re
import sys

# Spaces, comments and preprocessor lines are skipped; the tokens are
# literals, numbers, names, '::', '->', '...', '&&' and single characters
# (so '>>' closes two template argument lists).
TOKEN = re.compile(
    r"""\s+ | //[^\n]* | /\*.*?\*/ | \#(?:\\\n|[^\n])*
    | (?P<tok> (?:u8|[uUL])?R"(?P<delim>[^(\s]*)\(.*?\)(?P=delim)"
      | (?:u8|[uUL])?"(?:\\.|[^"\\\n])*" | (?:u8|[uUL])?'(?:\\.|[^'\\\n])*'
      | \.?\d(?:[\w.]|'(?=\w))* | [A-Za-z_]\w* | :: | -> | \.\.\. | && | \S )""",
    re.VERBOSE | re.DOTALL,
)
OPEN = {"(": ")", "[": "]", "{": "}"}
CLOSE = set(OPEN.values())
NAME = re.compile(r"[A-Za-z_]\w*\Z")
TYPE_WORDS = {"void", "bool", "char", "char8_t", "char16_t", "char32_t", "wchar_t", "short", "int", "long",
              "float", "double", "signed", "unsigned", "auto"}
SPECIFIERS = {"inline", "static", "constexpr", "consteval", "constinit", "virtual", "explicit", "friend",
              "extern", "mutable", "thread_local"}
# Words followed by a parenthesised group that is no parameter list.
GROUP_WORDS = {"__attribute__", "alignas", "decltype", "noexcept", "throw", "explicit"}
ELABORATE = {"const", "volatile", "class", "struct", "union", "enum", "typename"}
KEYWORDS = TYPE_WORDS | SPECIFIERS | GROUP_WORDS | ELABORATE | {
    "operator", "template", "override", "final", "delete", "default", "requires", "static_assert",
    "return", "sizeof", "this", "nullptr", "true", "false", "new", "using", "typedef", "namespace"}
HINT = ("The engine's public functions changed: run `python3 tools/engine_surface.py > "
        "tools/engine_surface.txt` and commit the list with the change.")


class HeaderError(Exception):
    pass


def tokenize(text):
    return [m.group("tok") for m in TOKEN.finditer(text) if m.group("tok")]


def is_name(t):
    return bool(NAME.match(t)) and t not in KEYWORDS


def is_word(t):
    """Names, keywords, numbers and literals."""
    return t[:1].isalnum() or t[:1] in ("_", '"', "'")


def skip_group(toks, i):
    """The index after the bracket group opened at toks[i]."""
    if toks[i] not in OPEN:
        return i + 1
    depth = 0
    for j in range(i, len(toks)):
        depth += (toks[j] in OPEN) - (toks[j] in CLOSE)
        if depth == 0:
            return j + 1
    raise HeaderError(f"unclosed '{toks[i]}'")


def angle_end(toks, i):
    """The index of the '>' closing the '<' at toks[i]."""
    depth, j = 0, i
    while j < len(toks):
        if toks[j] in OPEN:
            j = skip_group(toks, j)
            continue
        depth += (toks[j] == "<") - (toks[j] == ">")
        if depth == 0:
            return j
        j += 1
    raise HeaderError("unclosed '<'")


def nesting(toks):
    """Yields (index, token, number of brackets and template argument lists around it)."""
    stack = []
    for k, t in enumerate(toks):
        if t in CLOSE:
            while stack and stack.pop() == "<":
                pass
        elif t == ">" and stack and stack[-1] == "<":
            stack.pop()
        yield k, t, len(stack)
        if t in OPEN or t == "<" and k and is_name(toks[k - 1]):
            stack.append(t)


def split_top(toks):
    """toks cut at the commas outside brackets and template arguments."""
    parts = [[]]
    for _, t, depth in nesting(toks):
        if t == "," and not depth:
            parts.append([])
        else:
            parts[-1].append(t)
    return parts


def before_top(toks, stop):
    """toks up to the first stop outside brackets and template arguments."""
    return next((toks[:k] for k, t, depth in nesting(toks) if t == stop and not depth), toks)


def join(toks):
    """Tokens written back with a space only between words, after '*', '&', '>' and ','."""
    out = ""
    for k, t in enumerate(toks):
        prev = toks[k - 1] if k else ""
        if prev == "," or is_word(t) and (is_word(prev) or prev in ("*", "&", "&&", ">", "...")):
            out += " "
        out += t
    return out.strip()


def declarator(decl):
    """Where decl names a function: (start of its name, its '(' and its ')'), or None."""
    op = None
    for k, t, depth in nesting(decl):
        if depth:
            continue
        if t == "operator":
            op = k
        elif t == "=" and op is None:
            return None
        elif t == "(":
            if op is not None:
                if k == op + 1:
                    continue
                return op, k, skip_group(decl, k) - 1
            prev = decl[k - 1] if k else ""
            if prev in GROUP_WORDS:
                continue
            if not is_name(prev) or decl[k + 1] in ("*", "&", "^"):
                return None
            start = k - 1
            while start >= 2 and decl[start - 1] == "::" and is_name(decl[start - 2]):
                start -= 2
            if start and decl[start - 1] == "~":
                start -= 1
            return start, k, skip_group(decl, k) - 1
    return None


def opens_body(decl):
    """Whether a '{' after decl opens a function body rather than an initializer."""
    found = declarator(decl)
    if not found:
        return False
    after = decl[found[2] + 1 :]
    initializers = any(t == ":" and not depth for _, t, depth in nesting(after))
    return not initializers or decl[-1] in (")", "}", "...")


def read_declaration(toks, i):
    """One declaration from toks[i], up to its ';' or through its body: (tokens, index after)."""
    j = i
    while j < len(toks):
        t = toks[j]
        if t == ";":
            return toks[i:j], j + 1
        if t == "}":
            return toks[i:j], j
        if t == "{" and opens_body(toks[i:j]):
            return toks[i:j], skip_group(toks, j)
        j = skip_group(toks, j)
    return toks[i:j], j


def without_name(param):
    """A parameter's type: its tokens without the parameter's name."""
    for k, t, depth in nesting(param):
        if t == "(" and not depth and param[k + 1 : k + 2] in (["*"], ["&"], ["^"]):
            close = skip_group(param, k) - 1
            return param[: close - 1] + param[close:] if is_name(param[close - 1]) else param
    end = next((k for k, t, depth in nesting(param) if t == "[" and not depth), len(param))
    if (end >= 2 and is_name(param[end - 1]) and param[end - 2] != "::"
            and any(t not in ELABORATE for t in param[: end - 1])):
        return param[: end - 1] + param[end:]
    return param


def parameter_types(toks):
    if toks in ([], ["void"]):
        return []
    return [join(without_name(before_top(p, "="))) for p in split_top(toks)]


def template_names(toks):
    names = []
    for p in split_top(toks):
        p = before_top(p, "=")
        name = p[-1] if p and is_name(p[-1]) else join(p)
        names.append(name + "..." * ("..." in p))
    return "<" + ", ".join(names) + ">"


def function_line(decl, cls, template):
    """decl's function as listed, without its scope; None when decl declares none to list."""
    found = declarator(decl)
    if not found:
        return None
    start, open_, close = found
    name, head, tail = decl[start:open_], decl[:start], decl[close + 1 :]
    if head[:1] in (["using"], ["typedef"]) or "friend" in head:
        return None
    # Operators, constructors and destructors; a qualified name (Box<T>::get
    # too) defines what was declared elsewhere.
    if name[0] in ("operator", "~") or name == [cls] or len(name) > 1 or head[-1:] == ["::"]:
        return None
    if not any(is_word(t) and t not in SPECIFIERS | GROUP_WORDS for _, t, d in nesting(head) if not d):
        return None  # no return type: a constructor or a deduction guide
    tail = [t for _, t, depth in nesting(tail) if not depth]
    if any(t == "=" and tail[k + 1 : k + 2] in (["delete"], ["default"]) for k, t in enumerate(tail)):
        return None
    qualifiers = []
    for t in tail:
        if t in ("->", "=", ":"):
            break
        if t in ("const", "volatile", "&", "&&"):
            qualifiers.append(" " + t)
    names = template_names(template) if template is not None else ""
    params = ", ".join(parameter_types(decl[open_ + 1 : close]))
    return f"{name[0]}{names}({params}){''.join(qualifiers)}"


def qualify(prefix, name):
    return f"{prefix}::{name}" if prefix else name


class Header:
    """The listed functions of one header's tokens."""

    def __init__(self, toks):
        self.toks = toks
        self.lines = set()
        self.scope(0, "", None, True, True, nested=False)

    def at(self, i):
        return self.toks[i] if i < len(self.toks) else ""

    def scope(self, i, prefix, cls, listed, public, nested=True):
        """Reads the declarations of a scope from toks[i]; returns the index after its '}'.

        cls is the class's name (None in a namespace); listed tells whether the
        scope's public declarations are part of the surface."""
        while i < len(self.toks):
            t = self.toks[i]
            if t == "}":
                if not nested:
                    raise HeaderError("unmatched '}'")
                return i + 1
            if t == ";" or t == "inline" and self.at(i + 1) == "namespace":
                i += 1
            elif cls is not None and t in ("public", "private", "protected") and self.at(i + 1) == ":":
                public = t == "public"
                i += 2
            elif t == "namespace":
                i = self.namespace(i + 1, prefix, listed)
            elif t == "extern" and self.at(i + 1)[:1] == '"' and self.at(i + 2) == "{":
                i = self.scope(i + 3, prefix, None, listed, True)
            else:
                i = self.declaration(i, prefix, cls, listed and public)
        if nested:
            raise HeaderError("unclosed '{'")
        return i

    def declaration(self, i, prefix, cls, listed):
        """Reads one declaration or type definition (with its template head) from toks[i]."""
        template = None
        while self.at(i) == "template" and self.at(i + 1) == "<":
            end = angle_end(self.toks, i + 1)
            template, i = self.toks[i + 2 : end], end + 1
        if self.at(i) in ("class", "struct", "union", "enum") and self.is_type_definition(i):
            return self.type_definition(i, prefix, listed)
        decl, i = read_declaration(self.toks, i)
        line = function_line(decl, cls, template) if listed else None
        if line:
            self.lines.add(qualify(prefix, line))
        return i

    def namespace(self, i, prefix, listed):
        """Reads a namespace (or a namespace alias) after its keyword."""
        names = []
        while self.at(i) not in ("{", "=", ";", ""):
            if is_name(self.at(i)):
                names.append(self.at(i))
            i = skip_group(self.toks, i)
        if self.at(i) != "{":
            return read_declaration(self.toks, i)[1]
        return self.scope(i + 1, qualify(prefix, "::".join(names)), None, listed and bool(names), True)

    def type_head(self, i):
        """Reads 'class|struct|union|enum [class] [attributes] [Name]': (key, name, index after)."""
        key = self.toks[i]
        i += 1
        if key == "enum" and self.at(i) in ("class", "struct"):
            i += 1
        while self.at(i) in GROUP_WORDS or self.at(i) == "[":
            i = skip_group(self.toks, i + (self.at(i) != "["))
        start = i
        while is_name(self.at(i)) or self.at(i) == "::":
            i += 1
        if i > start and self.at(i) == "<":
            i = angle_end(self.toks, i) + 1
        return key, self.toks[start:i], i

    def is_type_definition(self, i):
        _, _, i = self.type_head(i)
        return self.at(i + (self.at(i) == "final")) in ("{", ":")

    def type_definition(self, i, prefix, listed):
        """Reads a class, struct, union or enum definition; the members of an unnamed one are not listed."""
        key, name, i = self.type_head(i)
        while self.at(i) not in ("{", ";", ""):
            i = skip_group(self.toks, i)
        if self.at(i) == "{" and key == "enum":
            i = skip_group(self.toks, i)
        elif self.at(i) == "{":
            plain = before_top(name, "<")
            cls = plain[-1] if plain else ""
            i = self.scope(i + 1, qualify(prefix, join(name)), cls, listed and bool(name), key != "class")
        return read_declaration(self.toks, i)[1]


def surface(root):
    lines = set()
    for path in sorted((root / "engine").rglob("*.h")):
        try:
            lines |= Header(tokenize(path.read_text(encoding="utf-8"))).lines
        except HeaderError as error:
            raise HeaderError(f"{path.relative_to(root)}: {error}") from None
    return sorted(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", type=pathlib.Path, default=pathlib.Path(__file__).resolve().parent.parent,
                        help="the tree whose engine/ headers are read (default: this repository)")
    mode = parser.add_mutually_exclusive_group()
    mode.add_argument("--check", metavar="FILE", type=pathlib.Path, help="compare with the list in FILE")
    mode.add_argument("--count", action="store_true", help="print the number of functions only")
    args = parser.parse_args()
    try:
        lines = surface(args.root)
        committed = args.check.read_text(encoding="utf-8").splitlines() if args.check else None
    except (HeaderError, OSError) as error:
        print(f"engine_surface.py: {error}", file=sys.stderr)
        return 2
    if args.count:
        print(len(lines))
    elif args.check:
        if committed == lines:
            return 0
        for line in difflib.unified_diff(committed, lines, str(args.check), "engine/ headers", lineterm=""):
            print(line)
        print(HINT)
        return 1
    else:
        for line in lines:
            print(line)
    return 0


if __name__ == "__main__":
    sys.exit(main())
