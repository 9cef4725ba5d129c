#!/usr/bin/env python3
"""Checks that each language library's texts keep what pelk.exe's texts need: the placeholders
(%1, %2) and the access key (&) of every dialog text and string. The layout is shared, so the
dialogs hold their controls in the same order as pelk.exe's and the strings have the same ids.

Usage: check_languages.py PELK_EXE LIBRARY...
"""
import re
import struct
import sys

import pefile

RT_STRING, RT_DIALOG = 6, 5
DS_SETFONT = 0x40


def resources(path, kind):
    """{name: bytes} of one resource type of a module, in its one language."""
    pe = pefile.PE(path)
    found = {}
    for entry in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if entry.id != kind:
            continue
        for name in entry.directory.entries:
            for language in name.directory.entries:
                data = language.data.struct
                found[name.id] = pe.get_data(data.OffsetToData, data.Size)
    return found


class Reader:
    def __init__(self, data):
        self.data, self.at = data, 0

    def take(self, form):
        values = struct.unpack_from(form, self.data, self.at)
        self.at += struct.calcsize(form)
        return values

    def text_or_number(self):
        (first,) = self.take("<H")
        if first == 0xFFFF:
            return self.take("<H")[0]
        chars = []
        while first != 0:
            chars.append(chr(first))
            (first,) = self.take("<H")
        return "".join(chars)

    def align(self):
        self.at = (self.at + 3) & ~3


def dialog_texts(data):
    """The caption and each control's text (None where it is a resource number) of an extended
    dialog template."""
    reader = Reader(data)
    version, signature, _help, _ex_style, style, count, *_frame = reader.take("<HHIIIHhhhh")
    if (version, signature) != (1, 0xFFFF):
        raise ValueError("not an extended dialog template")
    reader.text_or_number()  # menu
    reader.text_or_number()  # class
    texts = [reader.text_or_number()]
    if style & DS_SETFONT:
        reader.take("<HHBB")
        reader.text_or_number()
    for _ in range(count):
        reader.align()
        reader.take("<IIIhhhhI")
        reader.text_or_number()  # class
        text = reader.text_or_number()
        texts.append(text if isinstance(text, str) else None)
        (extra,) = reader.take("<H")
        reader.at += extra
    return texts


def strings(blocks):
    table = {}
    for block, data in blocks.items():
        at = 0
        for index in range(16):
            (length,) = struct.unpack_from("<H", data, at)
            at += 2
            if length:
                table[(block - 1) * 16 + index] = data[at:at + 2 * length].decode("utf-16-le")
            at += 2 * length
    return table


def marks(text):
    """What a translation must keep: the placeholders and how many access keys there are."""
    return sorted(re.findall(r"%\d", text)), len(re.findall(r"&[^&]", text))


def texts(path):
    """{where: text} of every dialog text and string of a module that has one."""
    found = {}
    for name, data in resources(path, RT_DIALOG).items():
        for index, text in enumerate(dialog_texts(data)):
            if text:
                found[f"dialog {name}, " + (f"control {index}" if index else "caption")] = text
    for string_id, text in strings(resources(path, RT_STRING)).items():
        found[f"string {string_id}"] = text
    return found


def compare(program, path):
    library = texts(path)
    faults = []
    for where, own in sorted(program.items()):
        translated = library.get(where)
        if not translated:
            faults.append(f"{where}: no text where pelk.exe has {own!r}")
        elif marks(translated) != marks(own):
            faults.append(f"{where}: {translated!r} does not keep the placeholders and access key of {own!r}")
    return faults


def main(program_path, libraries):
    program = texts(program_path)
    failed = False
    for path in libraries:
        faults = compare(program, path)
        for fault in faults:
            print(f"{path}: {fault}")
        if not faults:
            print(f"{path}: every text keeps the placeholders and access keys of pelk.exe's")
        failed |= bool(faults)
    return 1 if failed else 0


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2:]))
