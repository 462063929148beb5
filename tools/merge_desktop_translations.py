#!/usr/bin/env python3
"""Writes the desktop entry or the AppStream metainfo with the translated
texts of every language beside the English ones, from the Qt Linguist files
of translations/desktop/, so that a desktop shows the game in its player's
language and the texts never drift from those files.

Usage: merge_desktop_translations.py desktop|metainfo TEMPLATE OUTPUT TS...
"""

import html
import re
import sys
import xml.etree.ElementTree as ElementTree

DESKTOP_CONTEXT = "velmora.desktop"
METAINFO_CONTEXT = "metainfo"
DESKTOP_KEYS = ("Name", "GenericName", "Comment", "Keywords")
DESKTOP_LINE = re.compile(r"^(%s)=(.*)$" % "|".join(DESKTOP_KEYS), re.MULTILINE)
# The metainfo's texts: an element on one line, or a paragraph over several.
METAINFO_ELEMENT = re.compile(r"^( *)<(name|summary|caption)>([^<]*)</\2>$", re.MULTILINE)
METAINFO_PARAGRAPH = re.compile(r"^( *)<p>\n(.*?)\n\1</p>$", re.MULTILINE | re.DOTALL)


def one_line(text):
    return " ".join(text.split())


def desktop_texts(template):
    return [value for _, value in DESKTOP_LINE.findall(template)]


def metainfo_texts(template):
    texts = [html.unescape(text) for _, _, text in METAINFO_ELEMENT.findall(template)]
    texts += [one_line(html.unescape(text)) for _, text in METAINFO_PARAGRAPH.findall(template)]
    return texts


def read_translations(ts_file):
    """The language of a .ts file and its finished translations, by context
    and source text."""
    root = ElementTree.parse(ts_file).getroot()
    translations = {}
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") is not None or not translation.text:
                continue
            translations[(name, message.findtext("source"))] = translation.text
    return root.get("language"), translations


def translated(translations, context, text, ts_file):
    try:
        return translations[(context, text)]
    except KeyError:
        sys.exit(f"{ts_file}: no finished translation of {text!r} ({context})")


def merge_desktop(template, languages):
    def with_translations(match):
        key, value = match.groups()
        lines = [match.group(0)]
        for language, translations, ts_file in languages:
            lines.append(f"{key}[{language}]={translated(translations, DESKTOP_CONTEXT, value, ts_file)}")
        return "\n".join(lines)

    return DESKTOP_LINE.sub(with_translations, template)


def merge_metainfo(template, languages):
    def element_with_translations(match):
        indent, tag, text = match.groups()
        lines = [match.group(0)]
        for language, translations, ts_file in languages:
            words = translated(translations, METAINFO_CONTEXT, html.unescape(text), ts_file)
            lines.append(f'{indent}<{tag} xml:lang="{language}">{html.escape(words, quote=False)}</{tag}>')
        return "\n".join(lines)

    def paragraph_with_translations(match):
        indent, text = match.groups()
        lines = [match.group(0)]
        for language, translations, ts_file in languages:
            words = translated(translations, METAINFO_CONTEXT, one_line(html.unescape(text)), ts_file)
            lines.append(f'{indent}<p xml:lang="{language}">{html.escape(words, quote=False)}</p>')
        return "\n".join(lines)

    return METAINFO_PARAGRAPH.sub(paragraph_with_translations,
                                  METAINFO_ELEMENT.sub(element_with_translations, template))


def main():
    kind, template_file, output_file, *ts_files = sys.argv[1:]
    with open(template_file, encoding="utf-8") as template:
        text = template.read()
    languages = [(*read_translations(ts_file), ts_file) for ts_file in ts_files]
    merged = merge_desktop(text, languages) if kind == "desktop" else merge_metainfo(text, languages)
    with open(output_file, "w", encoding="utf-8") as output:
        output.write(merged)


if __name__ == "__main__":
    main()
