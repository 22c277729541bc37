#!/usr/bin/env python3
"""Builds the reference and checks in Doxygen's XML that every export and
every record field of the public headers has a description and every
parameter an @param.

  tools/doc-check.py [--doxygen DOXYGEN] DOXYFILE HEADERS

With --doxygen it runs Doxygen on DOXYFILE first and shows its warnings when
it fails.  The XML is read from the Doxyfile's OUTPUT_DIRECTORY.  Doxygen
says nothing of the members of a header without a file comment; the XML
holds them all, and the declarations counted in HEADERS show that none is
missing from it.
"""
import argparse
import pathlib
import re
import subprocess
import sys
import xml.etree.ElementTree as ET


def setting(doxyfile, key):
    m = re.search(rf"^{key}\s*=\s*(.*?)\s*$", doxyfile.read_text(), re.M)
    return m.group(1) if m else ""


def run_doxygen(doxygen, doxyfile):
    """Doxygen's status; its warnings go to the log, shown here when it fails."""
    status = subprocess.run([doxygen, str(doxyfile)]).returncode
    log = setting(doxyfile, "WARN_LOGFILE")
    if status != 0 and log and pathlib.Path(log).exists():
        sys.stderr.write(pathlib.Path(log).read_text())
    return status


def words(element, skip=("parameterlist",)):
    """The text of a description without its parameter and reason lists."""
    if element is None or element.tag in skip or (element.tag == "simplesect" and element.get("kind") == "return"):
        return ""
    return " ".join(filter(None, [(element.text or "").strip()] +
                           [words(c, skip) + " " + (c.tail or "").strip() for c in element])).strip()


def described(member):
    return bool(words(member.find("briefdescription")) or words(member.find("detaileddescription")))


def documented_params(member):
    return {n.text for lst in member.iter("parameterlist") if lst.get("kind") == "param"
            for n in lst.iter("parametername")}


def declared(headers):
    """The exports and the records the headers declare, comments and the
    preprocessor's lines left out."""
    exports, records = set(), 0
    for path in sorted(headers.glob("*.h")):
        text = re.sub(r"/\*.*?\*/|//[^\n]*", " ", path.read_text(), flags=re.S)
        text = re.sub(r"^\s*#.*$", "", text, flags=re.M)
        exports |= set(re.findall(r"\bZOR_API\b[^;(]*?\b(\w+)\s*\(", text))
        records += len(re.findall(r"\b(?:struct|union)\s*\w*\s*\{", text))
    return exports, records


def check(xml_dir, headers):
    problems = []
    functions, records = set(), 0
    for path in sorted(xml_dir.glob("*.xml")):
        for compound in ET.parse(path).getroot().iter("compounddef"):
            kind = compound.get("kind")
            if kind == "file":
                members = [m for m in compound.iter("memberdef") if m.get("kind") == "function"]
            elif kind in ("struct", "union"):
                records += 1
                members = [m for m in compound.iter("memberdef") if m.get("kind") == "variable"]
            else:
                continue
            owner = "" if kind == "file" else compound.findtext("compoundname") + "."
            for m in members:
                name = owner + m.findtext("name")
                if kind == "file":
                    if name in functions:
                        continue
                    functions.add(name)
                where = "{}:{}: {}".format(m.find("location").get("file"), m.find("location").get("line"), name)
                if not described(m):
                    problems.append(f"{where}: no description")
                if kind == "file":
                    have = documented_params(m)
                    for i, p in enumerate(m.findall("param"), 1):
                        declname = p.findtext("declname")
                        if declname is None:
                            if "".join(p.find("type").itertext()).strip() != "void":
                                problems.append(f"{where}: parameter {i} has no name")
                        elif declname not in have:
                            problems.append(f"{where}: no @param for {declname}")
    exports, declared_records = declared(headers)
    for name in sorted(exports - functions):
        problems.append(f"{name}: declared in {headers} but not in the reference")
    if records != declared_records:
        problems.append(f"{declared_records} records declared in {headers}, {records} in the reference")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--doxygen", help="run this Doxygen on DOXYFILE first")
    parser.add_argument("doxyfile", type=pathlib.Path)
    parser.add_argument("headers", type=pathlib.Path)
    args = parser.parse_args()
    status = run_doxygen(args.doxygen, args.doxyfile) if args.doxygen else 0
    problems = check(pathlib.Path(setting(args.doxyfile, "OUTPUT_DIRECTORY")) / "xml", args.headers)
    for p in problems:
        print(p, file=sys.stderr)
    if problems:
        print(f"doc-check: {len(problems)} gaps in the reference", file=sys.stderr)
    sys.exit(1 if status or problems else 0)


if __name__ == "__main__":
    main()
