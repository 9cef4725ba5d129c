#!/usr/bin/env python3
"""Writes the resource script of one language library from the language's table of texts.

Usage: make_language_rc.py TABLE TEMPLATE OUTPUT

The table's file name is the language's abbreviation (DEU.txt gives pelkDEU.dll). Its lines are
"name: text"; "#" starts a comment line. The template names each text as @name@, or as
@name=default@ where the table may leave it out. The script stops, naming the line, when the table
lacks a text that the template needs or holds one that the template does not use.
"""
import pathlib
import re
import sys

PLACEHOLDER = re.compile(r"@([^@=\n]+)(?:=([^@\n]*))?@")
# Filled in by this script from the table's language rather than written by the translator.
DERIVED = {"primary language", "sublanguage", "string block", "file name"}


def read_table(path):
    texts = {}
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        name, colon, text = line.partition(":")
        if not colon or not text.strip():
            sys.exit(f"{path}:{number}: expected 'name: text'")
        name = name.strip()
        if name in texts:
            sys.exit(f"{path}:{number}: '{name}' appears twice")
        texts[name] = text.strip()
    return texts


def rc_string(text):
    return text.replace("\\", "\\\\").replace('"', '""')


def main(table_path, template_path, output_path):
    table_path = pathlib.Path(table_path)
    texts = read_table(table_path)
    if "language" not in texts:
        sys.exit(f"{table_path}: no 'language' line")
    language = int(texts["language"], 16)
    texts["primary language"] = f"0x{language & 0x3FF:02X}"
    texts["sublanguage"] = f"0x{language >> 10:02X}"
    texts["string block"] = f"{language:04x}04b0"
    texts["file name"] = f"pelk{table_path.stem}.dll"

    template = pathlib.Path(template_path).read_text(encoding="utf-8")
    used = set()

    def fill(match):
        name, default = match.group(1), match.group(2)
        used.add(name)
        if name in texts:
            return rc_string(texts[name])
        if default is not None:
            return default
        sys.exit(f"{table_path}: no text for '{name}'")

    script = PLACEHOLDER.sub(fill, template)
    unused = sorted(set(texts) - used - DERIVED - {"language"})
    if unused:
        sys.exit(f"{table_path}: pelk has no place for {', '.join(repr(name) for name in unused)}")
    output = pathlib.Path(output_path)
    output.parent.mkdir(parents=True, exist_ok=True)
    header = f"// Made by make_language_rc.py from {table_path.name}; edit that table instead.\n"
    output.write_text(header + script, encoding="utf-8")


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
