// The string table: the program's one string, the absent title string, the library's shown texts.
#include "ByteReader.h"
#include "ProgramResources.h"
#include "texts/MessageTexts.h"
#include "winlib/StandardIds.h"

#include <gtest/gtest.h>

namespace {

// Checks the string table both as raw blocks and through LoadStringW. Sixteen consecutive ids
// share a block numbered id / 16 + 1, so string 101 lies in block 7, which covers the ids 96 to
// 111.
constexpr WORD kStringsPerBlock = 16;

TEST(StringTable, Block7HoldsOnlyTheAboutEntry) {
    ByteReader reader(Program().Bytes(6, 101 / kStringsPerBlock + 1, kRussian));
    ASSERT_GT(reader.Remaining(), 0u);
    // An entry is a 16-bit length in characters followed by that many characters, without a
    // terminating zero. An unused id still has its length of 0, so all sixteen entries must be
    // walked to reach the end of the block.
    for (WORD id = 96; id < 96 + kStringsPerBlock; ++id) {
        std::wstring text;
        for (std::uint16_t length = reader.U16(); length > 0; --length)
            text += static_cast<wchar_t>(reader.U16());
        EXPECT_EQ(text, id == 101 ? L"&About pelk..." : L"") << "string " << id;
    }
    EXPECT_EQ(reader.Remaining(), 0u);
}

TEST(StringTable, HasNoApplicationTitle) {
    EXPECT_TRUE(Program().Bytes(6, AFX_IDS_APP_TITLE / kStringsPerBlock + 1, kRussian).empty());
    wchar_t buffer[64];
    EXPECT_EQ(LoadStringW(Program().Module(), AFX_IDS_APP_TITLE, buffer, 64), 0);
}

TEST(StringTable, TextsThatTheProgramShows) {
    const std::pair<UINT, const wchar_t*> shown[] = {
        {101, L"&About pelk..."},
        {AFX_IDP_FAILED_TO_LAUNCH_HELP, kFailedToLaunchHelp.c_str()},
        {AFX_IDP_PARSE_INT, kParseMessage.c_str()},
        {AFX_IDP_PARSE_INT_RANGE, kRangeFormat.c_str()},
    };
    for (const auto& [id, text] : shown) {
        // Zeroed so that a string that is not found compares as an empty text.
        wchar_t buffer[256] = {};
        LoadStringW(Program().Module(), id, buffer, 256);
        EXPECT_STREQ(buffer, text) << "string " << id;
    }
}

} // namespace
