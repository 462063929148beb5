"""Reads a Debian copyright file in the machine-readable format and checks
that it covers every file with the holder and the terms of LICENSE, whose
second paragraph is the copyright line and the rest the terms.
Usage: copyright_matches_licence.py COPYRIGHT LICENSE"""
import re
import sys

from debian.copyright import Copyright


def main(copyright_path, licence_path):
    with open(licence_path, encoding="utf-8") as licence_file:
        licence = licence_file.read()
    match = re.search(r"^Copyright \(c\) ([^\n]+)\n\n(.+?)\n*\Z", licence, re.MULTILINE | re.DOTALL)
    if not match:
        return f"{licence_path} has no copyright line followed by the terms"
    holder, terms = match.groups()

    with open(copyright_path, encoding="utf-8") as copyright_file:
        copyright = Copyright(copyright_file, strict=True)
    if copyright.header.upstream_name != "Velmora":
        return f"Upstream-Name is {copyright.header.upstream_name!r}"
    paragraph = copyright.find_files_paragraph("any/file/at/all")
    if paragraph is None or paragraph.files != ("*",):
        return "no Files: * paragraph"
    if paragraph.copyright != holder:
        return f"Copyright is {paragraph.copyright!r}, LICENSE says {holder!r}"
    if paragraph.license.synopsis != "Expat":
        return f"License is {paragraph.license.synopsis!r}, not Expat (MIT)"
    if paragraph.license.text != terms:
        return "the licence text differs from LICENSE"
    return None


if __name__ == "__main__":
    problem = main(*sys.argv[1:])
    if problem:
        print(f"copyright_matches_licence.py: {problem}", file=sys.stderr)
        sys.exit(1)
