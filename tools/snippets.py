#!/usr/bin/env python3
"""Keeps the code of a guide equal to regions of the example sources.

In a source, a region is marked

    /* [snippet:NAME] */
    ...
    /* [/snippet] */

and in the guide the fenced block after a line

    <!-- snippet: examples/first/axes_ptp.c#NAME -->

holds that region, dedented.  --check (the default) fails when a block
differs from its region, names a region that is not there, or when a marked
region is shown nowhere; --write rewrites the blocks from the sources.

    tools/snippets.py [--check | --write] [GUIDE ...]   (default docs/getting-started.md)
"""
import argparse
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
MARKER = re.compile(r"^<!-- snippet: (?P<file>\S+)#(?P<name>[\w-]+) -->$")
BEGIN = re.compile(r"^\s*/\* \[snippet:(?P<name>[\w-]+)\] \*/$")
END = re.compile(r"^\s*/\* \[/snippet\] \*/$")


def dedent(lines):
    indents = [len(l) - len(l.lstrip(" ")) for l in lines if l.strip()]
    cut = min(indents, default=0)
    return [l[cut:] for l in lines]


def regions(path):
    """The regions of one source: name -> lines."""
    found, name, body = {}, None, []
    for number, line in enumerate(path.read_text().splitlines(), 1):
        begin, end = BEGIN.match(line), END.match(line)
        if begin:
            if name is not None:
                raise SystemExit(f"{path}:{number}: region {begin['name']} inside {name}")
            name, body = begin["name"], []
        elif end:
            if name is None:
                raise SystemExit(f"{path}:{number}: end of a region that was not begun")
            if name in found:
                raise SystemExit(f"{path}:{number}: region {name} twice")
            found[name] = dedent(body)
            name = None
        elif name is not None:
            body.append(line)
    if name is not None:
        raise SystemExit(f"{path}: region {name} is not ended")
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    mode = parser.add_mutually_exclusive_group()
    mode.add_argument("--check", action="store_true", help="compare (the default)")
    mode.add_argument("--write", action="store_true", help="rewrite the guide's blocks")
    parser.add_argument("guides", nargs="*", default=["docs/getting-started.md"])
    args = parser.parse_args()

    sources, shown, problems = {}, set(), []
    for guide in args.guides:
        guide_path = ROOT / guide
        lines = guide_path.read_text().splitlines()
        out, i = [], 0
        while i < len(lines):
            out.append(lines[i])
            marker = MARKER.match(lines[i])
            i += 1
            if not marker:
                continue
            where = f"{guide}:{i}"
            if i >= len(lines) or not lines[i].startswith("```"):
                problems.append(f"{where}: no fenced block after the marker")
                continue
            close = next((k for k in range(i + 1, len(lines)) if lines[k].startswith("```")), None)
            if close is None:
                problems.append(f"{where}: the fenced block is not closed")
                continue
            source = marker["file"]
            if source not in sources:
                path = ROOT / source
                sources[source] = regions(path) if path.is_file() else None
            region = (sources[source] or {}).get(marker["name"])
            if region is None:
                problems.append(f"{where}: {source} has no region {marker['name']}")
                out.extend(lines[i:close + 1])
            else:
                shown.add((source, marker["name"]))
                if lines[i + 1:close] != region and not args.write:
                    problems.append(f"{where}: the block differs from {source}#{marker['name']}")
                out.extend([lines[i]] + region + [lines[close]])
            i = close + 1
        if args.write:
            guide_path.write_text("\n".join(out) + "\n")

    # Every marked region of the examples is shown somewhere.
    for path in sorted((ROOT / "examples").rglob("*.[ch]")):
        source = str(path.relative_to(ROOT))
        for name in regions(path):
            if (source, name) not in shown:
                problems.append(f"{source}: region {name} is shown in no guide")

    for p in problems:
        print(f"snippets: {p}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
