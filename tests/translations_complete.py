#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when a text in the code has no translation in a shipped language, a translation whose
placeholders (%1, %n, %p%) differ from its source's, or a text that is a piece of a sentence
the code puts together (" in ", "Error: "): each language orders a sentence its own way, so a
sentence a person reads is one text with placeholders.

Usage: translations_complete.py LUPDATE SOURCE_DIR
Runs lupdate over the sources into copies of SOURCE_DIR/translations/*.ts, so a text added to
the code since the last update shows up as unfinished; the shipped files are left as they are.
"""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%L?\d+|%n|%p%")
# Leading or trailing space or line break, or a start that continues something before it.
PIECE = re.compile(r"^\s|\s$|^[·,;:)]")


def problems_in(ts_path):
    found = []
    for context in ET.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            forms = [form.text or "" for form in translation.iter("numerusform")] or [translation.text or ""]
            if translation.get("type") in ("unfinished", "vanished", "obsolete") or not all(forms):
                found.append(f"{name}: no translation of {source!r}")
                continue
            wanted = sorted(set(PLACEHOLDER.findall(source)))
            for form in forms:
                if sorted(set(PLACEHOLDER.findall(form))) != wanted:
                    found.append(f"{name}: {form!r} has other placeholders than {source!r}")
    return found


def pieces_in(ts_path):
    return [f"{context.findtext('name')}: {source!r} is a piece of a sentence; make the sentence one text"
            for context in ET.parse(ts_path).getroot().iter("context")
            for source in (message.findtext("source") for message in context.iter("message"))
            if PIECE.search(source)]


def main():
    lupdate, source_dir = sys.argv[1], sys.argv[2]
    shipped = sorted(glob.glob(os.path.join(source_dir, "translations", "*.ts")))
    if not shipped:
        sys.exit("no translations found")
    code = [os.path.join(source_dir, part) for part in ("engine", "gui", "cli")]
    problems = []
    pieces = set()  # the same in every language
    with tempfile.TemporaryDirectory() as scratch:
        for ts_path in shipped:
            copy = os.path.join(scratch, os.path.basename(ts_path))
            shutil.copy(ts_path, copy)
            # English holds only the plurals of the texts.
            plurals_only = ["-pluralonly"] if ts_path.endswith("_en.ts") else []
            subprocess.run([lupdate, "-silent", *plurals_only, "-no-obsolete", "-locations", "none", *code,
                            "-ts", copy], check=True)
            problems += [f"{os.path.basename(ts_path)}: {problem}" for problem in problems_in(copy)]
            pieces.update(pieces_in(copy))
    problems += sorted(pieces)
    for problem in problems:
        print(problem)
    print(f"{len(shipped)} languages checked, {len(problems)} problems")
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
