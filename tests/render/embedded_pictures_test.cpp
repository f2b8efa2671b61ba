/*
 * Checks the pictures packed into the program: the order of their index, the lookup by exact name
 * and the unpacking. Each entry is unpacked and its BMP header read field by field, then the whole
 * result is compared with the file it was generated from. Altered copies of one entry show that a
 * size that does not fit the packed data is refused.
 */
#include "resources/embedded_pictures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Puts a little-endian value together byte by byte, whatever the host's order: 00 F8 00 00 gives
// 0xF800. The top byte is widened to unsigned first, as shifting it into the sign bit of an int
// must be avoided.
uint32_t Le32(const uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// The index is sorted and unique (the lookup is a binary search), and every entry unpacks
// to a whole 16-bit 5-6-5 BMP file of the size it claims, smaller packed than whole.
TEST(EmbeddedPictures, EveryEntryUnpacksToAWholeBmpFileInNameOrder) {
    size_t count = 0;
    const EmbeddedPicture* pictures = EmbeddedPictures(&count);
    ASSERT_GT(count, 0u);
    for (size_t i = 0; i < count; ++i) {
        const EmbeddedPicture& p = pictures[i];
        SCOPED_TRACE(p.name);
        if (i > 0) {
            // Strictly less, so an equal neighbour fails as well as one out of order.
            EXPECT_LT(std::strcmp(pictures[i - 1].name, p.name), 0);
        }
        EXPECT_EQ(FindEmbeddedPicture(p.name), &p);
        std::vector<uint8_t> bmp;
        ASSERT_TRUE(UnpackEmbeddedPicture(p, &bmp));
        EXPECT_LT(p.packedSize, p.size);
        ASSERT_EQ(bmp.size(), p.size);
        // 54 bytes of headers and three 4-byte channel masks; the reads below reach up to byte 65.
        ASSERT_GE(p.size, 66u);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(bmp.data()), 2), "BM");
        EXPECT_EQ(Le32(bmp.data() + 2), p.size);
        EXPECT_EQ(bmp[28], 16);                // bits per pixel
        EXPECT_EQ(Le32(bmp.data() + 30), 3u);  // bit fields
        EXPECT_EQ(Le32(bmp.data() + 54), 0xF800u);
        EXPECT_EQ(Le32(bmp.data() + 58), 0x07E0u);
        EXPECT_EQ(Le32(bmp.data() + 62), 0x001Fu);
    }
}

// What the program unpacks is the generator's BMP file byte for byte, for every picture.
TEST(EmbeddedPictures, EachUnpacksToTheGeneratorsFileExactly) {
    size_t count = 0;
    const EmbeddedPicture* pictures = EmbeddedPictures(&count);
    for (size_t i = 0; i < count; ++i) {
        SCOPED_TRACE(pictures[i].name);
        std::ifstream file(std::string(TARSOLAN_PICTURE_DIR) + "/" + pictures[i].name + ".bmp",
                           std::ios::binary);
        ASSERT_TRUE(file) << "the generator's file is missing";
        // The extra parentheses keep this from being parsed as a function declaration.
        const std::vector<uint8_t> drawn((std::istreambuf_iterator<char>(file)),
                                         std::istreambuf_iterator<char>());
        std::vector<uint8_t> bmp;
        ASSERT_TRUE(UnpackEmbeddedPicture(pictures[i], &bmp));
        // Compared inside EXPECT_TRUE so that a failure prints the two sizes and not every byte of
        // both files.
        EXPECT_TRUE(bmp == drawn) << bmp.size() << " bytes unpacked, " << drawn.size() << " drawn";
    }
}

// A frame cut short or claiming another length unpacks to nothing.
TEST(EmbeddedPictures, ADamagedBlockUnpacksToNothing) {
    const EmbeddedPicture* ship = FindEmbeddedPicture("SHIP");
    ASSERT_NE(ship, nullptr);
    // Starts with contents, to show that a failed unpacking empties the vector and leaves nothing
    // stale.
    std::vector<uint8_t> bmp{1, 2, 3};
    // A copy of the entry, so the index itself stays as it was for the other tests.
    EmbeddedPicture cut = *ship;
    cut.packedSize /= 2;
    EXPECT_FALSE(UnpackEmbeddedPicture(cut, &bmp));
    EXPECT_TRUE(bmp.empty());
    EmbeddedPicture longer = *ship;
    longer.size += 1;
    EXPECT_FALSE(UnpackEmbeddedPicture(longer, &bmp));
    EmbeddedPicture shorter = *ship;
    shorter.size -= 1;
    EXPECT_FALSE(UnpackEmbeddedPicture(shorter, &bmp));
    // The unaltered entry still unpacks, so the refusals above come from the changed sizes alone.
    EXPECT_TRUE(UnpackEmbeddedPicture(*ship, &bmp));
    EXPECT_EQ(bmp.size(), ship->size);
}

TEST(EmbeddedPictures, FindsOnlyExactNames) {
    ASSERT_NE(FindEmbeddedPicture("SHIP"), nullptr);
    EXPECT_STREQ(FindEmbeddedPicture("SHIP")->name, "SHIP");
    // Another case, a prefix, a longer name, an empty one and null: none may match SHIP.
    EXPECT_EQ(FindEmbeddedPicture("ship"), nullptr);
    EXPECT_EQ(FindEmbeddedPicture("SHI"), nullptr);
    EXPECT_EQ(FindEmbeddedPicture("SHIPS"), nullptr);
    EXPECT_EQ(FindEmbeddedPicture(""), nullptr);
    EXPECT_EQ(FindEmbeddedPicture(nullptr), nullptr);
}

}  // namespace
