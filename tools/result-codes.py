#!/usr/bin/env python3
"""The reasons (ERR_* constants) of the public headers, in one table.

  tools/result-codes.py                 writes docs/result-codes.md
  tools/result-codes.py --check         fails when docs/result-codes.md differs
  tools/result-codes.py --header FILE   writes the demo's table of names (C++)

A reason's meaning is its reference comment (a Doxygen comment before the
constant, or a trailing ///< or /**< */), else a plain comment on its line.
"""
import argparse
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
HEADERS = ROOT / "include" / "zor"
TABLE = ROOT / "docs" / "result-codes.md"

TOKEN = re.compile(r"""
    (?P<comment>//[^\n]*|/\*.*?\*/)
  | (?P<word>[A-Za-z_]\w*)
  | (?P<number>0[xX][0-9A-Fa-f]+|\d+)[uUlL]*
  | (?P<newline>\n)
  | (?P<punct>[{}=,;])
  | \s+ | .
""", re.S | re.X)


def tokens(text):
    line = 1
    for m in TOKEN.finditer(text):
        kind = m.lastgroup
        if kind is not None:
            yield kind, m.group(kind), line
        line += m.group(0).count("\n")


def comment_text(comment):
    """The words of a comment: markers, leading stars and Doxygen commands
    that only mark up dropped, on one line."""
    body = re.sub(r"^(//[/!]?<?|/\*[*!]?<?)|\*/$", "", comment)
    body = re.sub(r"^\s*\*+", " ", body, flags=re.M)
    body = re.sub(r"[@\\]brief\b", " ", body)
    body = re.sub(r"[@\\][pca]\s+(\w+)", r"`\1`", body)
    body = re.sub(r"(?<![\w`])#(\w+)", r"`\1`", body)
    return " ".join(body.split())


def is_doc(comment):
    return re.match(r"(///|//!|/\*\*|/\*!)(?!<)", comment) is not None and not re.match(r"/\*\*+/", comment)


def is_trailing_doc(comment):
    return re.match(r"(///|//!|/\*\*|/\*!)<", comment) is not None


def reasons_of(path):
    """(name, value, meaning) of each ERR_ constant of the enums of a header."""
    seq = [t for t in tokens(path.read_text()) if t[0] != "newline"]
    found = []
    values = {}
    in_enum = after_enum = False
    before = None  # a reference comment before the next constant
    last = None    # the constant that trailing comments belong to: [name, line, doc, plain]

    def close():
        if last and last[0].startswith("ERR_"):
            found.append((last[0], values[last[0]], last[2] or last[3] or ""))

    i = 0
    while i < len(seq):
        kind, text, line = seq[i]
        if not in_enum:
            if kind == "word" and text == "enum":
                after_enum = True
            elif text == "{" and after_enum:
                in_enum, before, last = True, None, None
            elif text == ";":
                after_enum = False
        elif kind == "comment":
            if is_trailing_doc(text) and last:
                last[2] = " ".join(filter(None, [last[2], comment_text(text)]))
            elif is_doc(text):
                before = comment_text(text)
            elif last and line == last[1]:
                last[3] = comment_text(text)
        elif text == "}":
            close()
            in_enum = after_enum = False
            last = None
        elif kind == "word":
            close()
            # The value: the tokens from '=' to the next ',' or '}'.
            value = []
            j = i + 1
            while seq[j][1] not in (",", "}"):
                if seq[j][0] != "comment":
                    value.append(seq[j])
                    i = j
                j += 1
            if text.startswith("ERR_"):
                if len(value) != 2 or value[0][1] != "=" or value[1][0] not in ("number", "word"):
                    sys.exit(f"{path.name}:{line}: {text} is not a number or the name of another reason")
                values[text] = int(value[1][1], 0) if value[1][0] == "number" else values[value[1][1]]
            last = [text, seq[i][2], before, None]
            before = None
        i += 1
    return found


def all_reasons():
    rows = []
    for path in sorted(HEADERS.glob("*.h")):
        for name, value, meaning in reasons_of(path):
            rows.append((value, path.name, name, meaning))
    rows.sort(key=lambda r: r[0])  # stable: one value's names in header order
    return rows


def table(rows):
    out = [
        "# Result codes",
        "",
        "<!-- Generated from include/zor/*.h by tools/result-codes.py; do not edit. -->",
        "",
        "Every call returns 0, or the function's identifier in bits 31..16 and the",
        "reason in bits 15..0: `0x3101800A` is function 0x3101 with reason 0x800A,",
        "`ERR_DSP_READ`. Below are the reasons that the public headers name, by value.",
        "A reason below 0x8000 that is not listed is the card's own status, passed",
        "on as the card answered it.",
        "",
        "| reason | hex | decimal | header | meaning |",
        "|---|---|---|---|---|",
    ]
    for value, header, name, meaning in rows:
        out.append(f"| `{name}` | 0x{value:04X} | {value} | `{header}` | {meaning.replace('|', chr(92) + '|')} |")
    return "\n".join(out) + "\n"


def names_header(rows):
    by_value = {}
    for value, _, name, _ in rows:
        by_value.setdefault(value, []).append(name)
    out = [
        "// Generated from include/zor/*.h by tools/result-codes.py: the names of",
        "// each reason, by value (a value that several families name has them all).",
        "#pragma once",
        "#include <cstdint>",
        "",
        "struct ReasonName {",
        "  uint16_t value;",
        "  const char* names;",
        "};",
        "",
        "inline constexpr ReasonName kReasonNames[] = {",
    ]
    out += [f'    {{0x{v:04X}, "{"/".join(n)}"}},' for v, n in sorted(by_value.items())]
    out.append("};")
    return "\n".join(out) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="compare with docs/result-codes.md, write nothing")
    parser.add_argument("--header", type=pathlib.Path, help="write the table of names for C++ here")
    args = parser.parse_args()
    rows = all_reasons()
    if args.header:
        args.header.write_text(names_header(rows))
    elif args.check:
        if not TABLE.exists() or TABLE.read_text() != table(rows):
            sys.exit("docs/result-codes.md is out of date: run tools/result-codes.py and commit it")
    else:
        TABLE.write_text(table(rows))


if __name__ == "__main__":
    main()
