#!/usr/bin/env python3
"""Fails unless every text of the game, of its desktop entry and of its
metainfo is translated in every language: no message unfinished, none that
the code or the templates no longer have, none that they have missing.

Usage: check_translations.py --lupdate LUPDATE --code FOLDER... \
    --desktop-template FILE --metainfo-template FILE --program TS... \
    --plurals TS --desktop TS...

--plurals names the source language's file, which holds its plural forms
alone.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

import merge_desktop_translations as desktop


def faults_of(ts_file, expected=None):
    """What is not done in a .ts file; expected, if given, is the set of
    (context, source) pairs it must hold, no more and no fewer."""
    faults = []
    found = set()
    for context in ElementTree.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            found.add((name, source))
            translation = message.find("translation")
            state = translation.get("type") if translation is not None else "missing"
            forms = translation.findall("numerusform") if translation is not None else []
            texts = [form.text for form in forms] if forms else [translation.text if translation is not None else None]
            if state is not None:
                faults.append(f"{state}: {source!r} ({name})")
            elif not all(texts):
                faults.append(f"empty: {source!r} ({name})")
    if expected is not None:
        faults += [f"missing: {source!r} ({name})" for name, source in sorted(expected - found)]
        faults += [f"not in the template: {source!r} ({name})" for name, source in sorted(found - expected)]
    return faults


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--code", nargs="+", required=True)
    parser.add_argument("--desktop-template", required=True)
    parser.add_argument("--metainfo-template", required=True)
    parser.add_argument("--program", nargs="+", required=True)
    parser.add_argument("--plurals", required=True)
    parser.add_argument("--desktop", nargs="+", required=True)
    arguments = parser.parse_args()

    faults = []
    with tempfile.TemporaryDirectory() as folder:
        sources = [(ts_file, []) for ts_file in arguments.program] + [(arguments.plurals, ["-pluralonly"])]
        for ts_file, options in sources:
            # lupdate marks what the code no longer has obsolete and adds
            # what it lacks unfinished.
            copy = os.path.join(folder, os.path.basename(ts_file))
            shutil.copyfile(ts_file, copy)
            subprocess.run([arguments.lupdate, "-silent", "-locations", "none", *options, "-I", ".", *arguments.code,
                            "-ts", copy], check=True)
            faults += [f"{ts_file}: {fault}" for fault in faults_of(copy)]

    with open(arguments.desktop_template, encoding="utf-8") as template:
        expected = {(desktop.DESKTOP_CONTEXT, text) for text in desktop.desktop_texts(template.read())}
    with open(arguments.metainfo_template, encoding="utf-8") as template:
        expected |= {(desktop.METAINFO_CONTEXT, text) for text in desktop.metainfo_texts(template.read())}
    for ts_file in arguments.desktop:
        faults += [f"{ts_file}: {fault}" for fault in faults_of(ts_file, expected)]

    for fault in faults:
        print(fault, file=sys.stderr)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
