// The dialog-template reader: every field of both formats at its offset, and each read bounded by
// the template's end.
#include "winlib/rules/DialogTemplate.h"

#include "resource_bytes/ResourceWriter.h"
#include "resource_bytes/TextOf.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using resource_bytes::Bytes;
using resource_bytes::Control;
using resource_bytes::kButton;
using resource_bytes::kEdit;
using resource_bytes::kStatic;
using resource_bytes::TemplateWriter;
using resource_bytes::TextOf;

// A box, a button whose class is named in text, and an icon label whose text is a resource number.
const std::vector<Control> kControls = {
    {1000, kEdit, {}, u"12"},
    {1004, 0, u"Button", u"+"},
    {0xFFFFFFFF, kStatic, {}, {}, 0, 128},
};

// Where each control's fields lie; the writer's layout, counted by hand.
struct ExpectedControl {
    // Both offsets count bytes from the start of the template. A control starts on a 4-byte
    // boundary, so offset is the position after padding, not the end of the control before it.
    std::size_t offset, idOffset;
    std::uint32_t id;
    std::size_t classOffset;
    // Class and title each come in one of two forms. When the flag is true the number holds the
    // value and the string is empty; otherwise the number is 0 and the string holds it.
    bool classIsOrdinal;
    std::uint16_t classOrdinal;
    std::u16string className;
    std::size_t titleOffset;
    bool titleIsOrdinal;
    std::uint16_t titleOrdinal;
    std::u16string title;
    // Position of the 16-bit size that precedes the creation data, not of the data itself. In the
    // extended template the first title, "12", starts at 100 and takes 6 bytes with its
    // terminator, so the size lies at 106 and the next control starts at 108.
    std::size_t creationDataOffset;
};

// Consumes the reader: each pass takes the next control, so expected must be in template order and
// the reader must not have handed out a control before. The style, position and size are literals
// here because they are the same for each control in these templates.
void ExpectControls(winlib::DialogTemplateReader& reader, const std::vector<ExpectedControl>& expected) {
    for (const ExpectedControl& want : expected) {
        SCOPED_TRACE("control " + std::to_string(want.id));
        const auto control = reader.NextControl();
        // A failed ASSERT leaves this helper only, not the calling test. It must come before the
        // fields are read, since an empty optional has none.
        ASSERT_TRUE(control.has_value());
        EXPECT_EQ(control->offset, want.offset);
        EXPECT_EQ(control->idOffset, want.idOffset);
        EXPECT_EQ(control->id, want.id);
        EXPECT_EQ(control->style, 0x50010000u);
        EXPECT_EQ(control->exStyle, 0u);
        EXPECT_EQ(control->helpId, 0u);
        EXPECT_EQ(control->x, 1);
        EXPECT_EQ(control->y, 2);
        EXPECT_EQ(control->cx, 3);
        EXPECT_EQ(control->cy, 4);
        EXPECT_EQ(control->windowClass.offset, want.classOffset);
        EXPECT_EQ(control->windowClass.isOrdinal, want.classIsOrdinal);
        EXPECT_EQ(control->windowClass.ordinal, want.classOrdinal);
        EXPECT_EQ(TextOf<std::u16string>(control->windowClass.text), want.className);
        EXPECT_EQ(control->title.offset, want.titleOffset);
        EXPECT_EQ(control->title.isOrdinal, want.titleIsOrdinal);
        EXPECT_EQ(control->title.ordinal, want.titleOrdinal);
        EXPECT_EQ(TextOf<std::u16string>(control->title.text), want.title);
        EXPECT_EQ(control->creationDataOffset, want.creationDataOffset);
        EXPECT_EQ(control->creationDataBytes, 0);
    }
    // One more call after the last expected control must give nothing, and the check after it
    // shows that reaching the count is an ordinary end and not damage.
    EXPECT_FALSE(reader.NextControl().has_value()) << "a control past the count";
    EXPECT_FALSE(reader.Damaged());
}

TEST(DialogTemplateReader, ReadsEveryFieldOfAnExtendedTemplate) {
    // The count is passed apart from the controls, so a test can also claim more controls than it
    // writes.
    const Bytes bytes = TemplateWriter().Extended(kControls, 3);
    winlib::DialogTemplateReader reader(bytes);
    ASSERT_TRUE(reader.Header().has_value());
    const winlib::DialogHeader& header = *reader.Header();
    EXPECT_TRUE(header.extended);
    EXPECT_EQ(header.version, 1);
    EXPECT_EQ(header.helpId, 0u);
    EXPECT_EQ(header.exStyle, 0u);
    EXPECT_EQ(header.style, 0x80C800C8u);
    EXPECT_EQ(header.controlCountOffset, 16u);
    EXPECT_EQ(header.controlCount, 3);
    EXPECT_EQ(header.x, 0);
    EXPECT_EQ(header.y, 0);
    EXPECT_EQ(header.cx, 378);
    EXPECT_EQ(header.cy, 258);
    // An absent menu is a single zero word, read as empty text rather than as an ordinal. It takes
    // 2 bytes, which puts the class at 28 and the caption at 30.
    EXPECT_EQ(header.menu.offset, 26u);
    EXPECT_FALSE(header.menu.isOrdinal);
    EXPECT_TRUE(header.menu.text.empty());
    EXPECT_EQ(header.windowClass.offset, 28u);
    EXPECT_TRUE(header.windowClass.text.empty());
    EXPECT_EQ(TextOf<std::u16string>(header.caption), u"pelk");
    EXPECT_TRUE(header.hasFont);
    // The caption's 5 words run from 30 to 40. Point size, weight, italic and character set take
    // the next 6 bytes, and the typeface's 13 words run from 46 to 72, where the first control
    // starts.
    EXPECT_EQ(header.pointSize, 8);
    EXPECT_EQ(header.weight, 400);
    EXPECT_EQ(header.italic, 0);
    EXPECT_EQ(header.charSet, 0);
    EXPECT_EQ(TextOf<std::u16string>(header.typeface), u"MS Shell Dlg");
    // From a control's start, 20 bytes lead to its id, and the 4-byte id leads to its class.
    // "Button" takes 14 bytes with its terminator, so from 132 the title follows at 146. An
    // ordinal takes 4 bytes: 176 to 180.
    ExpectControls(reader, {
                               {72, 92, 1000, 96, true, kEdit, u"", 100, false, 0, u"12", 106},
                               {108, 128, 1004, 132, false, 0, u"Button", 146, false, 0, u"+", 150},
                               {152, 172, 0xFFFFFFFF, 176, true, kStatic, u"", 180, true, 128, u"", 184},
                           });
}

TEST(DialogTemplateReader, ReadsEveryFieldOfAPlainTemplate) {
    const Bytes bytes = TemplateWriter().Plain(kControls);
    winlib::DialogTemplateReader reader(bytes);
    ASSERT_TRUE(reader.Header().has_value());
    const winlib::DialogHeader& header = *reader.Header();
    EXPECT_FALSE(header.extended);
    EXPECT_EQ(header.version, 0);
    EXPECT_EQ(header.style, 0x80C80048u);
    EXPECT_EQ(header.exStyle, 0u);
    // The plain header has no version, signature or help id, so the count lies at 8 instead of 16
    // and the fields up to the caption move down by the same 8 bytes.
    EXPECT_EQ(header.controlCountOffset, 8u);
    EXPECT_EQ(header.controlCount, 3);
    EXPECT_EQ(header.cx, 378);
    EXPECT_EQ(header.cy, 258);
    EXPECT_EQ(header.menu.offset, 18u);
    EXPECT_EQ(header.windowClass.offset, 20u);
    EXPECT_EQ(TextOf<std::u16string>(header.caption), u"pelk");
    EXPECT_TRUE(header.hasFont);
    EXPECT_EQ(header.pointSize, 8);
    EXPECT_EQ(header.weight, 0) << "a plain template has no weight";
    EXPECT_EQ(TextOf<std::u16string>(header.typeface), u"MS Shell Dlg");
    // A plain control's id is a word: a label's -1 reads as 0xFFFF.
    ExpectControls(reader, {
                               {60, 76, 1000, 78, true, kEdit, u"", 82, false, 0, u"12", 88},
                               {92, 108, 1004, 110, false, 0, u"Button", 124, false, 0, u"+", 128},
                               {132, 148, 0xFFFF, 150, true, kStatic, u"", 154, true, 128, u"", 158},
                           });
}

TEST(DialogTemplateReader, StopsAtTheEndOfItsBytes) {
    // The size claims 65535 bytes of creation data that are not all there, so the control must not
    // be handed out even though its other fields can be read.
    Bytes longData = TemplateWriter().Extended({{1, kButton, {}, u"OK", 65535}}, 1);
    const struct {
        const char* name;
        Bytes bytes;
        // How many controls the reader hands out before it meets the damage. Cutting to 60 bytes
        // ends inside the typeface, which runs from 46 to 72, so no control is reached.
        std::size_t wholeControls;
    } cases[] = {
        {"65535 controls claimed", TemplateWriter().Extended(kControls, 65535), 3},
        {"65535 bytes of creation data", longData, 0},
        {"a header cut in its typeface", Bytes(longData.begin(), longData.begin() + 60), 0},
        {"empty", {}, 0},
    };
    // The loop ends at the first control that can't be read whole, not at the claimed count: with
    // 65535 claimed it stops after 3. Damaged() is asked after the loop because the missing
    // control is only met by trying to read it.
    for (const auto& test : cases) {
        winlib::DialogTemplateReader reader(test.bytes);
        std::size_t read = 0;
        while (reader.NextControl())
            ++read;
        EXPECT_EQ(read, test.wholeControls) << test.name;
        EXPECT_TRUE(reader.Damaged()) << test.name;
        EXPECT_FALSE(winlib::DialogTemplateIsWhole(test.bytes)) << test.name;
    }
}

TEST(DialogTemplateReader, ATemplateCutAnywhereIsNotWhole) {
    for (const Bytes& whole : {TemplateWriter().Extended(kControls, 3), TemplateWriter().Plain(kControls)}) {
        EXPECT_TRUE(winlib::DialogTemplateIsWhole(whole));
        // The full size is left out, as that one is whole. The longest cut lacks one byte of the
        // last control's creation-data size, so even a size of zero must be present in full.
        for (std::size_t size = 0; size < whole.size(); ++size) {
            const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
            EXPECT_FALSE(winlib::DialogTemplateIsWhole(cut)) << "cut to " << size << " of " << whole.size();
        }
    }
}

} // namespace
