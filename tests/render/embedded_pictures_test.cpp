#include "resources/embedded_pictures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace {

uint32_t Le32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// The index is sorted and unique (the lookup is a binary search), and every entry is a
// whole 16-bit 5-6-5 BMP file of the size it claims.
TEST(EmbeddedPictures, EveryEntryIsAWholeBmpFileInNameOrder) {
    size_t count = 0;
    const EmbeddedPicture* pictures = EmbeddedPictures(&count);
    ASSERT_GT(count, 0u);
    for (size_t i = 0; i < count; ++i) {
        const EmbeddedPicture& p = pictures[i];
        SCOPED_TRACE(p.name);
        if (i > 0) {
            EXPECT_LT(std::strcmp(pictures[i - 1].name, p.name), 0);
        }
        EXPECT_EQ(FindEmbeddedPicture(p.name), &p);
        ASSERT_GE(p.size, 66u);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(p.data), 2), "BM");
        EXPECT_EQ(Le32(p.data + 2), p.size);
        EXPECT_EQ(p.data[28], 16);         // bits per pixel
        EXPECT_EQ(Le32(p.data + 30), 3u);  // bit fields
        EXPECT_EQ(Le32(p.data + 54), 0xF800u);
        EXPECT_EQ(Le32(p.data + 58), 0x07E0u);
        EXPECT_EQ(Le32(p.data + 62), 0x001Fu);
    }
}

TEST(EmbeddedPictures, FindsOnlyExactNames) {
    ASSERT_NE(FindEmbeddedPicture("SHIP"), nullptr);
    EXPECT_STREQ(FindEmbeddedPicture("SHIP")->name, "SHIP");
    EXPECT_EQ(FindEmbeddedPicture("ship"), nullptr);
    EXPECT_EQ(FindEmbeddedPicture("SHI"), nullptr);
    EXPECT_EQ(FindEmbeddedPicture("SHIPS"), nullptr);
    EXPECT_EQ(FindEmbeddedPicture(""), nullptr);
    EXPECT_EQ(FindEmbeddedPicture(nullptr), nullptr);
}

}  // namespace
