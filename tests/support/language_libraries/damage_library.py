#!/usr/bin/env python3
"""Damages one resource of a built language library in place, as a damaged disk or a bad tool might:
the bytes change, their size and every other resource stay.
Usage: damage_library.py LIBRARY DAMAGE"""
import struct
import sys

import pefile

RT_STRING = 6
RT_DIALOG = 5
MAIN_DIALOG = 102
RANGE_MESSAGE = 0xF112  # AFX_IDP_PARSE_INT_RANGE
FIRST_BOX = 1000  # IDC_EDIT_FIRST
ADD_BUTTON = 1004  # IDC_BUTTON_ADD


def resource_offset(pe, type_id, name_id):
    """The file offset and size of the first language of resource NAME_ID of TYPE_ID."""
    for kind in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if kind.id != type_id:
            continue
        for name in kind.directory.entries:
            if name.id == name_id:
                data = name.directory.entries[0].data.struct
                return pe.get_offset_from_rva(data.OffsetToData), data.Size
    sys.exit(f"no resource {name_id} of type {type_id}")


def skip_text(data, at):
    """Past a field that is 0xFFFF and a number, or a text ended by a zero."""
    if struct.unpack_from("<H", data, at)[0] == 0xFFFF:
        return at + 4
    while struct.unpack_from("<H", data, at)[0] != 0:
        at += 2
    return at + 2


def extended_controls(data):
    """Offsets of each control of an extended dialog template: its id and its creation-data count."""
    assert struct.unpack_from("<HH", data, 0) == (1, 0xFFFF), "not an extended template"
    style, count = struct.unpack_from("<IH", data, 12)
    at = 26
    at = skip_text(data, at)  # menu
    at = skip_text(data, at)  # class
    at = skip_text(data, at)  # caption
    if style & 0x40:  # DS_SETFONT
        at = skip_text(data, at + 6)
    for _ in range(count):
        at = (at + 3) & ~3
        id_at = at + 20
        at = skip_text(data, at + 24)  # class
        at = skip_text(data, at)  # text
        extra_at = at
        at += 2 + struct.unpack_from("<H", data, at)[0]
        yield id_at, extra_at


def string_length_offset(data, index):
    at = 0
    for _ in range(index):
        at += 2 + 2 * struct.unpack_from("<H", data, at)[0]
    return at


def main_dialog_control(data, control_id):
    for id_at, _ in extended_controls(data):
        if struct.unpack_from("<I", data, id_at)[0] == control_id:
            return id_at
    sys.exit(f"no control {control_id}")


def damage(image, offset, size, what):
    data = bytes(image[offset:offset + size])
    if what == "string-past-block":
        return [(string_length_offset(data, RANGE_MESSAGE % 16), struct.pack("<H", 0xFFFF))]
    if what == "controls-past-template":
        return [(16, struct.pack("<H", 0xFFFF))]
    if what == "control-data-past-template":
        _, extra_at = next(extended_controls(data))
        return [(extra_at, struct.pack("<H", 0xFFFF))]
    if what == "no-add-button":
        return [(main_dialog_control(data, ADD_BUTTON), struct.pack("<I", 1006))]
    if what == "first-box-moved":
        return [(main_dialog_control(data, FIRST_BOX), struct.pack("<I", 1010))]
    sys.exit(f"unknown damage {what}")


def main():
    library, what = sys.argv[1:]
    pe = pefile.PE(library)
    resource = (RT_STRING, RANGE_MESSAGE // 16 + 1) if what.startswith("string") else (RT_DIALOG, MAIN_DIALOG)
    offset, size = resource_offset(pe, *resource)
    pe.close()
    with open(library, "rb") as file:
        image = bytearray(file.read())
    for at, patch in damage(image, offset, size, what):
        image[offset + at:offset + at + len(patch)] = patch
    with open(library, "wb") as file:
        file.write(image)


main()
