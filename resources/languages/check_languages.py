#!/usr/bin/env python3
"""Checks each language library against pelk.exe: the same dialogs with the same controls (ids,
classes, styles, order and places; a control may only grow), the same strings with the same
placeholders and access keys, the icon, and every resource tagged with the library's language.

Usage: check_languages.py PELK_EXE LIBRARY...   (a library's language comes from its version block)
"""
import re
import struct
import sys

import pefile

RT_STRING, RT_DIALOG, RT_GROUP_ICON, RT_VERSION = 6, 5, 14, 16
DS_SETFONT = 0x40


def resources(path):
    """{(type, name): {language: bytes}} of a module."""
    pe = pefile.PE(path)
    found = {}
    for kind in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        for name in kind.directory.entries:
            for language in name.directory.entries:
                entry = language.data.struct
                data = pe.get_data(entry.OffsetToData, entry.Size)
                found.setdefault((kind.id, name.id), {})[language.id] = data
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


def dialog(data):
    reader = Reader(data)
    version, signature, _help, ex_style, style, count, *frame = reader.take("<HHIIIHhhhh")
    if (version, signature) != (1, 0xFFFF):
        raise ValueError("not an extended dialog template")
    header = {"style": style, "ex style": ex_style, "frame": tuple(frame),
              "menu": reader.text_or_number(), "class": reader.text_or_number()}
    caption = reader.text_or_number()
    if style & DS_SETFONT:
        header["font"] = reader.take("<HHBB") + (reader.text_or_number(),)
    controls = []
    for _ in range(count):
        reader.align()
        _help, ex_style, style, x, y, cx, cy, control_id = reader.take("<IIIhhhhI")
        kind = reader.text_or_number()
        text = reader.text_or_number()
        (extra,) = reader.take("<H")
        reader.at += extra
        controls.append({"id": control_id, "class": kind, "style": style, "ex style": ex_style,
                         "place": (x, y), "size": (cx, cy), "text": text})
    return header, caption, controls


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


def version_language(found):
    data = next(iter(found[(RT_VERSION, 1)].values()))
    translation = data.rfind("Translation".encode("utf-16-le"))
    return struct.unpack_from("<H", data, (translation + 24 + 3) & ~3)[0]


def marks(text):
    """What a translation must keep: the placeholders and whether there is an access key."""
    return sorted(re.findall(r"%\d", text)), len(re.findall(r"&[^&]", text))


def compare(program, path):
    library = resources(path)
    language = version_language(library)
    faults = []
    for (kind, name), languages in library.items():
        if list(languages) != [language]:
            faults.append(f"resource {kind}/{name} is tagged {[hex(l) for l in languages]}, not {language:#06x}")
    for kind in (RT_DIALOG, RT_GROUP_ICON):
        mine = {name for (k, name) in program if k == kind}
        theirs = {name for (k, name) in library if k == kind}
        for name in sorted(mine - theirs):
            faults.append(f"lacks resource {kind}/{name}")
        for name in sorted(theirs - mine):
            faults.append(f"has resource {kind}/{name}, which pelk.exe has not")
    for (kind, name), languages in program.items():
        if kind != RT_DIALOG or (kind, name) not in library:
            continue
        own_header, _, own_controls = dialog(next(iter(languages.values())))
        header, caption, controls = dialog(library[(kind, name)][language])
        if not caption:
            faults.append(f"dialog {name} has no caption")
        for field in ("style", "ex style", "menu", "class", "font"):
            if header.get(field) != own_header.get(field):
                faults.append(f"dialog {name}: {field} differs")
        if header["frame"][:2] != own_header["frame"][:2] or any(
                new < old for new, old in zip(header["frame"][2:], own_header["frame"][2:])):
            faults.append(f"dialog {name}: moved or shrunk")
        if len(controls) != len(own_controls):
            faults.append(f"dialog {name}: {len(controls)} controls, pelk.exe has {len(own_controls)}")
        for index, (new, old) in enumerate(zip(controls, own_controls)):
            where = f"dialog {name}, control {index + 1} (id {old['id']})"
            for field in ("id", "class", "style", "ex style", "place"):
                if new[field] != old[field]:
                    faults.append(f"{where}: {field} differs")
            if any(n < o for n, o in zip(new["size"], old["size"])):
                faults.append(f"{where}: shrunk")
            if isinstance(old["text"], str) and old["text"] and (
                    not isinstance(new["text"], str) or not new["text"] or marks(new["text"]) != marks(old["text"])):
                faults.append(f"{where}: text {new['text']!r} lacks what {old['text']!r} has")
    own_strings = strings({name: next(iter(l.values())) for (k, name), l in program.items() if k == RT_STRING})
    their_strings = strings({name: l[language] for (k, name), l in library.items()
                             if k == RT_STRING and language in l})
    for string_id in sorted(set(own_strings) - set(their_strings)):
        faults.append(f"lacks string {string_id} ({own_strings[string_id]!r})")
    for string_id in sorted(set(their_strings) - set(own_strings)):
        faults.append(f"has string {string_id}, which pelk.exe has not")
    for string_id in sorted(set(own_strings) & set(their_strings)):
        if marks(their_strings[string_id]) != marks(own_strings[string_id]):
            faults.append(f"string {string_id}: {their_strings[string_id]!r} does not keep the placeholders "
                          f"and access key of {own_strings[string_id]!r}")
    return faults


def main(program_path, libraries):
    program = resources(program_path)
    failed = False
    for path in libraries:
        faults = compare(program, path)
        for fault in faults:
            print(f"{path}: {fault}")
        if not faults:
            print(f"{path}: same dialogs, controls and strings as pelk.exe")
        failed |= bool(faults)
    return 1 if failed else 0


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2:]))
