// The two dialog templates, header and controls, field by field.
#include "winlib/rules/DialogTemplate.h"
#include "ProgramResources.h"
#include "resource_bytes/TextOf.h"

#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

namespace {

using resource_bytes::TextOf;

// A name-or-ordinal field of a template: a number, or a text.
using NameOrOrdinal = std::variant<std::uint16_t, std::wstring>;

// Compares dialogs 100 and 102 of the program with a table of expected values. For each row the
// test fetches the raw resource through Program(), lets winlib::DialogTemplateReader read the
// header, then takes the controls from it one after another in stored order. Field turns that
// reader's name-or-ordinal value into the variant used by the table, so a comparison covers the
// kind of the field as well as its content: a number is never equal to a text.
NameOrOrdinal Field(const winlib::NameOrOrdinal& field) {
    if (field.isOrdinal)
        return field.ordinal;
    return TextOf<std::wstring>(field.text);
}

// The predefined ordinals that a template stores in place of the class names Button, Edit and
// Static.
constexpr std::uint16_t kButton = 0x0080, kEdit = 0x0081, kStatic = 0x0082;
// This is -1 as a 32-bit control id. Several controls share it, so rows are matched by position
// and not by id.
constexpr std::uint32_t kStaticId = 0xFFFFFFFF;

// The text is a variant because a control can name a resource by number: the first control of
// dialog 100 holds 128. Its row spells out std::uint16_t since a plain int would narrow and not
// convert to the variant.
struct ExpectedControl {
    std::uint32_t id;
    std::uint16_t windowClass;
    NameOrOrdinal text;
    std::uint32_t style;
    std::int16_t x, y, cx, cy;
};

// Holds what differs between the dialogs. Values that both must share, such as the position 0, 0
// and the font, stand as literals in the test. The controls are listed in stored order.
struct ExpectedDialog {
    WORD number;
    std::uint32_t style, exStyle;
    std::int16_t cx, cy;
    const wchar_t* caption;
    std::vector<ExpectedControl> controls;
};

const ExpectedDialog kDialogs[] = {
    {100,
     0x80C800C8,
     0,
     235,
     55,
     L"About pelk",
     {
         {kStaticId, kStatic, std::uint16_t{128}, 0x50000003, 11, 17, 20, 20},
         {kStaticId, kStatic, L"pelk Version 1.0", 0x50020080, 40, 10, 119, 8},
         {kStaticId, kStatic, L"(C) 2026 pelk developers", 0x50020000, 40, 25, 119, 8},
         {1, kButton, L"OK", 0x50030001, 178, 7, 50, 16},
     }},
    {102,
     0x90C800C8,
     WS_EX_APPWINDOW,
     378,
     258,
     L"pelk",
     {
         {1, kButton, L"OK", 0x50010001, 321, 7, 50, 16},
         {2, kButton, L"Cancel", 0x50010000, 321, 25, 50, 16},
         {0xE146, kButton, L"&Help", 0x50010000, 321, 44, 50, 16},
         {kStaticId, kStatic, L"TODO: Place dialog controls here.", 0x50020001, 7, 7, 149, 8},
         {1000, kEdit, L"", 0x50810080, 7, 144, 66, 21},
         {1001, kEdit, L"", 0x50810080, 105, 142, 66, 24},
         {1003, kStatic, L"Static", 0x50020000, 251, 146, 62, 22},
         {1004, kButton, L"+", 0x50010000, 201, 123, 23, 21},
         {1005, kButton, L"*", 0x50010000, 203, 162, 22, 23},
     }},
};

TEST(DialogTemplates, MatchTheirLayoutFieldByField) {
    for (const auto& expected : kDialogs) {
        SCOPED_TRACE("dialog " + std::to_string(expected.number));
        const auto bytes = Program().Bytes(5, expected.number, kRussian);
        // A fatal check leaves the whole test, not just this round of the loop: if dialog 100 is
        // missing, dialog 102 is not looked at.
        ASSERT_FALSE(bytes.empty());
        winlib::DialogTemplateReader reader(
            {reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()});
        ASSERT_TRUE(reader.Header().has_value()) << "the header runs past the resource";
        const winlib::DialogHeader& dialog = *reader.Header();

        EXPECT_TRUE(dialog.extended);
        EXPECT_EQ(dialog.version, 1);
        EXPECT_EQ(dialog.style, expected.style);
        EXPECT_EQ(dialog.exStyle, expected.exStyle);
        EXPECT_EQ(dialog.helpId, 0u);
        EXPECT_EQ(dialog.x, 0);
        EXPECT_EQ(dialog.y, 0);
        EXPECT_EQ(dialog.cx, expected.cx);
        EXPECT_EQ(dialog.cy, expected.cy);
        EXPECT_EQ(Field(dialog.menu), NameOrOrdinal{L""}) << "no menu";
        EXPECT_EQ(Field(dialog.windowClass), NameOrOrdinal{L""}) << "the system's dialog class";
        EXPECT_EQ(TextOf<std::wstring>(dialog.caption), expected.caption);
        EXPECT_TRUE(dialog.hasFont);
        EXPECT_EQ(dialog.pointSize, 8);
        EXPECT_EQ(dialog.weight, 0);
        EXPECT_EQ(dialog.italic, 0);
        EXPECT_EQ(dialog.charSet, DEFAULT_CHARSET);
        EXPECT_EQ(TextOf<std::wstring>(dialog.typeface), L"MS Shell Dlg");

        ASSERT_EQ(dialog.controlCount, expected.controls.size());
        for (std::size_t i = 0; i < expected.controls.size(); ++i) {
            SCOPED_TRACE("control " + std::to_string(i + 1));
            // The call moves the reader on to the following control, so it is made once per round
            // and its result kept.
            const auto read = reader.NextControl();
            ASSERT_TRUE(read.has_value()) << "the control runs past the resource";
            const winlib::DialogControl& control = *read;
            const ExpectedControl& want = expected.controls[i];
            EXPECT_EQ(control.id, want.id);
            // The class has to be stored as an ordinal. A control with its class spelled out as
            // the text Button would fail here.
            EXPECT_EQ(Field(control.windowClass), NameOrOrdinal{want.windowClass});
            EXPECT_EQ(Field(control.title), want.text);
            EXPECT_EQ(control.style, want.style);
            EXPECT_EQ(control.exStyle, 0u);
            EXPECT_EQ(control.helpId, 0u);
            EXPECT_EQ(control.x, want.x);
            EXPECT_EQ(control.y, want.y);
            EXPECT_EQ(control.cx, want.cx);
            EXPECT_EQ(control.cy, want.cy);
            EXPECT_EQ(control.creationDataBytes, 0);
        }
        // An empty result alone does not tell a regular end from a control that is cut short,
        // since the loop above takes it for the latter. The check of Damaged after it settles
        // which one it was.
        EXPECT_FALSE(reader.NextControl().has_value());
        EXPECT_FALSE(reader.Damaged());
    }
}

} // namespace
