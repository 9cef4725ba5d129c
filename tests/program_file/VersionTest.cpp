// The version block: fixed part, the one string block with its keys in order, and the translation.
#include "PelkVersion.h"
#include "ProgramResources.h"
#include "VersionInfo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace {

// Parses the version resource, type 16, into a tree of VersionNode and checks its three parts: the
// fixed structure in the root's value, the strings below StringFileInfo and the translation below
// VarFileInfo. The expected version comes from the build's PELK_VERSION macros, as numbers and as
// text. ExpectStringBlock serves both the program itself and a renamed copy. Node values point
// into the opened file, so its ProgramResources has to live as long as the tree is used.
struct FixedField {
    const char* name;
    DWORD VS_FIXEDFILEINFO::*field;
    DWORD expected;
};

// The version that the build declares, as the fixed part stores it: two 16-bit parts to a field.
constexpr DWORD kVersionHigh = DWORD{PELK_VERSION_MAJOR} << 16 | PELK_VERSION_MINOR;
constexpr DWORD kVersionLow = DWORD{PELK_VERSION_PATCH} << 16 | PELK_VERSION_TWEAK;
// The empty wide literal in front makes the joined literal wide.
constexpr const wchar_t* kVersionText = L"" PELK_VERSION_TEXT;

const FixedField kFixedFields[] = {
    {"signature", &VS_FIXEDFILEINFO::dwSignature, 0xFEEF04BD},
    {"structure version", &VS_FIXEDFILEINFO::dwStrucVersion, 0x00010000},
    {"file version, high", &VS_FIXEDFILEINFO::dwFileVersionMS, kVersionHigh},
    {"file version, low", &VS_FIXEDFILEINFO::dwFileVersionLS, kVersionLow},
    {"product version, high", &VS_FIXEDFILEINFO::dwProductVersionMS, kVersionHigh},
    {"product version, low", &VS_FIXEDFILEINFO::dwProductVersionLS, kVersionLow},
    {"flags mask", &VS_FIXEDFILEINFO::dwFileFlagsMask, 0x3F},
    {"flags", &VS_FIXEDFILEINFO::dwFileFlags, VS_FF_DEBUG},
    {"operating system", &VS_FIXEDFILEINFO::dwFileOS, VOS__WINDOWS32},
    {"file type", &VS_FIXEDFILEINFO::dwFileType, VFT_APP},
    {"file subtype", &VS_FIXEDFILEINFO::dwFileSubtype, 0},
    {"file date, high", &VS_FIXEDFILEINFO::dwFileDateMS, 0},
    {"file date, low", &VS_FIXEDFILEINFO::dwFileDateLS, 0},
};

// The entries are compared by index, so their order here has to be the stored one.
const std::pair<const wchar_t*, const wchar_t*> kStrings[] = {
    {L"CompanyName", L"pelk developers"},
    {L"FileDescription", L"pelk calculator"},
    {L"FileVersion", kVersionText},
    {L"InternalName", L"pelk.exe"},
    {L"LegalCopyright", L"Copyright (C) 2026 pelk developers. MIT License."},
    {L"OriginalFilename", L"pelk.exe"},
    {L"ProductName", L"pelk"},
    {L"ProductVersion", kVersionText},
};

VersionNode VersionOf(const ProgramResources& resources) {
    auto bytes = resources.Bytes(16, 1, kRussian);
    // Stops with a clear message before the parser runs out of bytes. The test framework reports
    // the exception as a failure of the test.
    if (bytes.empty())
        throw std::runtime_error("no version block tagged 0x0419");
    return ParseVersionInfo(bytes);
}

// Returns void because the fatal checks need it. They leave only this function, so a caller would
// carry on after a failure.
void ExpectStringBlock(const VersionNode& version) {
    const VersionNode* info = version.Child(L"StringFileInfo");
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->children.size(), 1u);
    const VersionNode& block = info->children[0];
    // The key is a language and a code page in hexadecimal, 0409 and 04e4, the same pair that the
    // translation holds. It is independent of the language the resource itself is tagged with.
    EXPECT_EQ(block.key, L"040904e4");
    ASSERT_EQ(block.children.size(), std::size(kStrings));
    for (std::size_t i = 0; i < block.children.size(); ++i) {
        EXPECT_EQ(block.children[i].key, kStrings[i].first) << "entry " << i;
        EXPECT_TRUE(block.children[i].isText) << "entry " << i;
        EXPECT_EQ(block.children[i].Text(), kStrings[i].second) << "entry " << i;
    }
}

TEST(Version, FixedPart) {
    VersionNode version = VersionOf(Program());
    EXPECT_EQ(version.key, L"VS_VERSION_INFO");
    // The size must be right before the copy, which would otherwise read past the value or leave
    // part of the structure unset.
    ASSERT_EQ(version.value.size(), sizeof(VS_FIXEDFILEINFO));
    VS_FIXEDFILEINFO fixed;
    std::memcpy(&fixed, version.value.data(), sizeof fixed);
    for (const auto& field : kFixedFields)
        EXPECT_EQ(fixed.*field.field, field.expected) << field.name;
}

TEST(Version, StringBlockKeysInOrder) { ExpectStringBlock(VersionOf(Program())); }

TEST(Version, TranslationIsEnglishUsWindowsLatin1) {
    VersionNode version = VersionOf(Program());
    const VersionNode* varInfo = version.Child(L"VarFileInfo");
    ASSERT_NE(varInfo, nullptr);
    ASSERT_EQ(varInfo->children.size(), 1u);
    const VersionNode& translation = varInfo->children[0];
    EXPECT_EQ(translation.key, L"Translation");
    // The value is two 16-bit numbers, the language and then the code page: 0x04E4 is 1252.
    ByteReader reader(translation.value);
    ASSERT_EQ(reader.Remaining(), 4u);
    EXPECT_EQ(reader.U16(), 0x0409);
    EXPECT_EQ(reader.U16(), 0x04E4);
}

// The version block describes the file as built, so a renamed copy still calls itself pelk.exe.
TEST(Version, RenamedCopyKeepsItsNames) {
    namespace fs = std::filesystem;
    const fs::path copy = fs::temp_directory_path() / L"pelk-resource-test" / L"calc.exe";
    fs::create_directories(copy.parent_path());
    // Overwriting lets the test run even if an earlier run left its copy behind.
    fs::copy_file(ProgramPath(), copy, fs::copy_options::overwrite_existing);
    // Declared before the copy is opened, so it is destroyed after it: the file is unmapped first,
    // and Windows does not delete a file that is still mapped. The error code keeps remove_all
    // from throwing out of the destructor.
    struct RemoveAfterwards {
        fs::path path;
        ~RemoveAfterwards() {
            std::error_code ignored;
            fs::remove_all(path, ignored);
        }
    } cleanup{copy.parent_path()};
    ProgramResources renamed(copy.wstring());
    ExpectStringBlock(VersionOf(renamed));
}

} // namespace
