// The application icon: the group's directory and the layout of each of its nine images.
#include "ByteReader.h"
#include "ProgramResources.h"

#include <gtest/gtest.h>

namespace {

// Checks the application icon against one table in two ways: the group resource, type 14, as a
// list of directory entries, and each image resource, type 3, that an entry names by its id. The
// rows stand in directory order. The byte count ties both tests together, as the directory has to
// state it and the stored image has to have it. UncompressedImageBytes works the same count out
// again from the dimensions and the colour depth.
struct IconImage {
    WORD id;
    BYTE size;
    WORD bits;
    BYTE directoryColours;
    DWORD bytes;
};

const IconImage kImages[] = {
    {1, 48, 4, 16, 1640}, {2, 32, 4, 16, 744},  {3, 16, 4, 16, 296},
    {4, 48, 8, 0, 3752},  {5, 32, 8, 0, 2216},  {6, 16, 8, 0, 1384},
    {7, 48, 24, 0, 7336}, {8, 32, 24, 0, 3240}, {9, 16, 24, 0, 872},
};

// Rounds a row up to whole 32-bit units: 16 pixels of 1 bit give (16 + 31) / 32 * 4 = 4 bytes,
// although 2 would hold them.
DWORD rowBytes(DWORD width, DWORD bits) { return (width * bits + 31) / 32 * 4; }

// Bitmap header, colour table, colour rows, then the 1-bit mask, rows padded to 32 bits.
DWORD UncompressedImageBytes(const IconImage& image) {
    // The table has four bytes for each of its 2^bits colours, and 24-bit images have none. For
    // image 3 that is 4 << 4 = 64, so the whole image takes 40 + 64 + (8 + 4) * 16 = 296 bytes.
    const DWORD colourTable = image.bits <= 8 ? 4u << image.bits : 0;
    return sizeof(BITMAPINFOHEADER) + colourTable +
           (rowBytes(image.size, image.bits) + rowBytes(image.size, 1)) * image.size;
}

TEST(Icon, GroupDirectoryListsTheNineImagesInOrder) {
    ByteReader reader(Program().Bytes(14, 128, kRussian));
    // A 6-byte header and 14 bytes per entry, 132 bytes for nine images. An entry in a resource
    // ends with a 16-bit image id.
    ASSERT_EQ(reader.Remaining(), 6u + 14u * std::size(kImages));
    EXPECT_EQ(reader.U16(), 0);
    EXPECT_EQ(reader.U16(), 1) << "resource type: icon";
    ASSERT_EQ(reader.U16(), std::size(kImages));
    for (const auto& image : kImages) {
        SCOPED_TRACE("image " + std::to_string(image.id));
        EXPECT_EQ(reader.U8(), image.size) << "width";
        EXPECT_EQ(reader.U8(), image.size) << "height";
        // The colour count is a single byte, so 256 colours and more are stored as 0.
        EXPECT_EQ(reader.U8(), image.directoryColours);
        EXPECT_EQ(reader.U8(), 0) << "reserved";
        EXPECT_EQ(reader.U16(), 1) << "planes";
        EXPECT_EQ(reader.U16(), image.bits);
        EXPECT_EQ(reader.U32(), image.bytes);
        EXPECT_EQ(reader.U16(), image.id);
    }
}

TEST(Icon, EachImageIsAnUncompressedBitmapWithMask) {
    for (const auto& image : kImages) {
        SCOPED_TRACE("image " + std::to_string(image.id));
        auto bytes = Program().Bytes(3, image.id, kRussian);
        ASSERT_EQ(bytes.size(), image.bytes);
        EXPECT_EQ(bytes.size(), UncompressedImageBytes(image)) << "not the size of a bitmap with its mask";

        ByteReader header(bytes);
        EXPECT_EQ(header.U32(), sizeof(BITMAPINFOHEADER));
        EXPECT_EQ(header.U32(), image.size) << "width";
        EXPECT_EQ(header.U32(), 2u * image.size) << "height, colour rows and mask rows";
        EXPECT_EQ(header.U16(), 1) << "planes";
        EXPECT_EQ(header.U16(), image.bits);
        EXPECT_EQ(header.U32(), static_cast<DWORD>(BI_RGB)) << "compression";

        // Asking for the image's own size keeps scaling out of the check.
        HICON icon = CreateIconFromResourceEx(reinterpret_cast<PBYTE>(const_cast<std::byte*>(bytes.data())),
                                              static_cast<DWORD>(bytes.size()), TRUE, 0x00030000, image.size,
                                              image.size, LR_DEFAULTCOLOR);
        EXPECT_NE(icon, nullptr) << "the system cannot make an icon of it";
        if (icon)
            DestroyIcon(icon);
    }
}

} // namespace
