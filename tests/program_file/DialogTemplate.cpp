// Reads an extended dialog template.
#include "DialogTemplate.h"

// Reads an extended dialog template in one pass from front to back. All fields come from one
// reader that each call moves on, so the order of the statements is the stored layout and must not
// change. The header goes first, then as many controls as its count field states. A wrong version
// or signature raises runtime_error before anything else is read.
DialogTemplate ParseDialogTemplate(std::span<const std::byte> resource) {
    ByteReader reader(resource);
    DialogTemplate dialog;
    dialog.version = reader.U16();
    dialog.signature = reader.U16();
    if (dialog.version != 1 || dialog.signature != 0xFFFF)
        throw std::runtime_error("not an extended dialog template");
    dialog.helpId = reader.U32();
    dialog.exStyle = reader.U32();
    dialog.style = reader.U32();
    const std::uint16_t count = reader.U16();
    dialog.x = reader.I16();
    dialog.y = reader.I16();
    dialog.cx = reader.I16();
    dialog.cy = reader.I16();
    dialog.menu = reader.NameOrOrdinalField();
    dialog.windowClass = reader.NameOrOrdinalField();
    dialog.caption = reader.Text();
    dialog.pointSize = reader.U16();
    dialog.weight = reader.U16();
    dialog.italic = reader.U8();
    dialog.charSet = reader.U8();
    dialog.typeface = reader.Text();
    for (std::uint16_t i = 0; i < count; ++i) {
        // A control starts on a 32-bit boundary, but the texts before it may end on any 16-bit
        // one: after a text ending at offset 70, the control is read from 72.
        reader.AlignTo32();
        DialogControl control;
        control.helpId = reader.U32();
        control.exStyle = reader.U32();
        control.style = reader.U32();
        control.x = reader.I16();
        control.y = reader.I16();
        control.cx = reader.I16();
        control.cy = reader.I16();
        control.id = reader.U32();
        control.windowClass = reader.NameOrOrdinalField();
        control.text = reader.NameOrOrdinalField();
        control.creationDataBytes = reader.U16();
        // Only the length of the creation data is kept. The bytes still have to be passed over, or
        // the next control would be read from the middle of them.
        reader.Take(control.creationDataBytes);
        dialog.controls.push_back(std::move(control));
    }
    return dialog;
}
