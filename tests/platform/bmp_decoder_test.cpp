// The BMP header is checked before SDL sees the file: what we read decodes, a damaged or
// hostile header is refused as a missing picture is.
#include "platform/bmp_decoder.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "support/scratch_dirs.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Stores the low byte first, as BMP fields are: 0x4E20 becomes 20 4E. It writes in place, so the
// vector must already reach past at + 1.
void Put16(Bytes& b, size_t at, uint32_t v) {
    b[at] = static_cast<uint8_t>(v);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
}

// Low half first: 0x00FF0000 is stored as 00 00 FF 00.
void Put32(Bytes& b, size_t at, uint32_t v) {
    Put16(b, at, v & 0xFFFF);
    Put16(b, at + 2, v >> 16);
}

// Values of the compression field, which sits at byte 30 of the file.
constexpr uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3;

// A whole, valid file of that kind with a 40-byte header: black pixels, a palette of greys for
// the palette depths, 5-6-5 (or 8-8-8) masks for bit fields, an empty picture's codes for
// run-length.
Bytes MakeBmp(int32_t width, int32_t height, uint32_t bits, uint32_t compression) {
    // Four bytes for each colour the depth can index: 2 entries at 1 bit, 256 entries or 1024
    // bytes at 8 bits, none above that.
    const uint32_t palette = bits <= 8 ? (1u << bits) * 4 : 0;
    const uint32_t masks = compression == kBitFields ? 12 : 0;
    // The file header takes 14 bytes and the picture header 40, so a palette or the masks begin at
    // byte 54. The two never meet here, since the cases ask for bit fields only at 16 and 32 bits.
    const uint32_t offset = 14 + 40 + palette + masks;
    // Rows are padded to whole groups of 4 bytes. A width of 9 at 24 bits is 216 bits: (216 + 31)
    // / 32 = 7 groups, 28 bytes, for 27 bytes of pixels.
    const uint32_t rowBytes = (static_cast<uint32_t>(width) * bits + 31) / 32 * 4;
    // A negative height marks rows stored from the top down; the space they take depends on its
    // size alone.
    const uint32_t rows = static_cast<uint32_t>(height < 0 ? -height : height);
    const bool runLength = compression == kRle8 || compression == kRle4;
    const uint32_t pixelBytes = runLength ? 2 : rowBytes * rows;
    Bytes b(offset + pixelBytes, 0);
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, 2, static_cast<uint32_t>(b.size()));
    Put32(b, 10, offset);
    Put32(b, 14, 40);
    Put32(b, 18, static_cast<uint32_t>(width));
    Put32(b, 22, static_cast<uint32_t>(height));
    Put16(b, 26, 1);
    Put16(b, 28, bits);
    Put32(b, 30, compression);
    Put32(b, 34, pixelBytes);
    for (uint32_t i = 0; i < palette / 4; ++i) {
        const uint8_t grey = static_cast<uint8_t>(i);
        b[54 + i * 4] = b[54 + i * 4 + 1] = b[54 + i * 4 + 2] = grey;
    }
    if (masks) {
        const bool wide = bits == 32;
        Put32(b, 54, wide ? 0xFF0000 : 0xF800);
        Put32(b, 58, wide ? 0x00FF00 : 0x07E0);
        Put32(b, 62, wide ? 0x0000FF : 0x001F);
    }
    if (runLength) {
        b[offset] = 0;
        b[offset + 1] = 1;  // end of the picture
    }
    return b;
}

// The picture the damage cases start from. Its pixels begin at 14 + 40 + 12 = 66 and its 29 rows
// take 76 bytes each, 2270 bytes in all with none to spare, so dropping a single byte already cuts
// a row.
Bytes Ours() {
    return MakeBmp(38, 29, 16, kBitFields);
}

TEST(BmpDecoder, ReadsTheDepthsAndCompressionsWeUse) {
    struct Case {
        const char* name;
        Bytes file;
    };
    const Case cases[] = {
        {"16-bit bit fields, as ours", Ours()},
        {"1-bit", MakeBmp(9, 3, 1, kRgb)},
        {"4-bit", MakeBmp(9, 3, 4, kRgb)},
        {"8-bit", MakeBmp(9, 3, 8, kRgb)},
        {"8-bit top down", MakeBmp(9, -3, 8, kRgb)},
        {"16-bit", MakeBmp(9, 3, 16, kRgb)},
        {"24-bit", MakeBmp(9, 3, 24, kRgb)},
        {"32-bit", MakeBmp(9, 3, 32, kRgb)},
        {"32-bit bit fields", MakeBmp(9, 3, 32, kBitFields)},
        {"8-bit run-length", MakeBmp(9, 3, 8, kRle8)},
        {"4-bit run-length", MakeBmp(9, 3, 4, kRle4)},
        {"as wide as the widest allowed", MakeBmp(10000, 1, 8, kRgb)},
    };
    for (const Case& c : cases) {
        platform::Bitmap bitmap;
        EXPECT_TRUE(platform::DecodeBmp(c.file.data(), c.file.size(), &bitmap)) << c.name;
        // One element for each pixel. It also shows that the top-down picture comes back with a
        // positive height: -3 would give -27 against 27 pixels.
        EXPECT_EQ(bitmap.width * bitmap.height, static_cast<int32_t>(bitmap.pixels.size()))
            << c.name;
    }
}

TEST(BmpDecoder, RefusesAHeaderThatDoesNotFitTheFileOrOurBounds) {
    struct Case {
        const char* name;
        std::function<void(Bytes&)> damage;
    };
    // Each entry damages a fresh copy of a valid file. The height 0x80000000 is the one negative
    // int with no positive counterpart, so it cannot simply be negated to count rows. In the last
    // entry, offset 54 is where the masks lie; the pixels may start only after them, at 66.
    const Case cases[] = {
        {"empty", [](Bytes& b) { b.clear(); }},
        {"not BM", [](Bytes& b) { b[1] = 'A'; }},
        {"the header cut short", [](Bytes& b) { b.resize(40); }},
        {"a header size SDL does not read", [](Bytes& b) { Put32(b, 14, 64); }},
        {"a header longer than the file",
         [](Bytes& b) {
             // A header of 124 bytes would end at 14 + 124 = 138, beyond the 100 the file is cut
             // to.
             Put32(b, 14, 124);
             b.resize(100);
         }},
        {"width 0", [](Bytes& b) { Put32(b, 18, 0); }},
        {"negative width", [](Bytes& b) { Put32(b, 18, static_cast<uint32_t>(-38)); }},
        {"height 0", [](Bytes& b) { Put32(b, 22, 0); }},
        {"the lowest int for a height", [](Bytes& b) { Put32(b, 22, 0x80000000u); }},
        {"wider than 10000", [](Bytes& b) { Put32(b, 18, 10001); }},
        {"taller than 10000", [](Bytes& b) { Put32(b, 22, 10001); }},
        {"more pixels than 800 x 10000",
         [](Bytes& b) {
             // Each side is within 10000, but the product, 8,010,000, is over the 8,000,000 pixels
             // allowed.
             Put32(b, 18, 10000);
             Put32(b, 22, 801);
         }},
        {"2 bits a pixel", [](Bytes& b) { Put16(b, 28, 2); }},
        {"64 bits a pixel", [](Bytes& b) { Put16(b, 28, 64); }},
        {"a JPEG inside", [](Bytes& b) { Put32(b, 30, 4); }},
        {"a PNG inside", [](Bytes& b) { Put32(b, 30, 5); }},
        {"run-length at 16 bits", [](Bytes& b) { Put32(b, 30, kRle8); }},
        {"rows beyond the file", [](Bytes& b) { b.pop_back(); }},
        {"pixels beyond the file", [](Bytes& b) { Put32(b, 10, static_cast<uint32_t>(b.size())); }},
        {"pixels inside the header", [](Bytes& b) { Put32(b, 10, 54); }},
    };
    for (const Case& c : cases) {
        Bytes file = Ours();
        c.damage(file);
        platform::Bitmap bitmap;
        EXPECT_FALSE(platform::DecodeBmp(file.data(), file.size(), &bitmap)) << c.name;
    }
}

TEST(BmpDecoder, RefusesPalettesAndCompressionsThatDoNotMatchTheDepth) {
    struct Case {
        const char* name;
        Bytes file;
        std::function<void(Bytes&)> damage;
    };
    // The colour count at byte 46 is 0 in a file from MakeBmp, which stands for the full palette;
    // 257 is one more than 8 bits can index. A full palette ends at 54 + 256 * 4 = 1078, so pixels
    // at 1074 overlap its last entry. The two bytes taken from the run-length file are all the
    // codes it has. In the last entry the pixels start at 54, which leaves no room for 12 bytes of
    // masks.
    const Case cases[] = {
        {"more colours than 8 bits hold", MakeBmp(9, 3, 8, kRgb),
         [](Bytes& b) { Put32(b, 46, 257); }},
        {"a palette running into the pixels", MakeBmp(9, 3, 8, kRgb),
         [](Bytes& b) { Put32(b, 10, 54 + 255 * 4); }},
        {"8-bit run-length at 4 bits", MakeBmp(9, 3, 4, kRle4),
         [](Bytes& b) { Put32(b, 30, kRle8); }},
        {"run-length top down", MakeBmp(9, 3, 8, kRle8),
         [](Bytes& b) { Put32(b, 22, static_cast<uint32_t>(-3)); }},
        {"run-length with no codes", MakeBmp(9, 3, 8, kRle8),
         [](Bytes& b) { b.resize(b.size() - 2); }},
        {"bit fields without their masks", MakeBmp(9, 3, 16, kRgb),
         [](Bytes& b) { Put32(b, 30, kBitFields); }},
    };
    for (const Case& c : cases) {
        Bytes file = c.file;
        c.damage(file);
        platform::Bitmap bitmap;
        EXPECT_FALSE(platform::DecodeBmp(file.data(), file.size(), &bitmap)) << c.name;
    }
}

// 29 bytes whose header claims a picture of 20000 x 20000 at 32 bits, 1.6 GB: refused from
// the header alone, before anything is allocated for it.
TEST(BmpDecoder, RefusesTheTinyFileThatClaimsAHugePicture) {
    // Uses the old 12-byte header, whose width and height are 16-bit fields at bytes 18 and 20: 20
    // 4E is 0x4E20, or 20000. The pixels are said to start at 14 + 12 = 26, which leaves three
    // bytes for them.
    const Bytes file = {'B', 'M', 29, 0,    0,    0,    0,    0, 0, 0,  26, 0, 0, 0, 12,
                        0,   0,   0,  0x20, 0x4e, 0x20, 0x4e, 1, 0, 32, 0,  0, 0, 0};
    ASSERT_EQ(file.size(), 29u);
    // Asks the header check directly, so the answer does not depend on a later decoding step
    // failing.
    EXPECT_FALSE(platform::BmpHeaderIsReadable(file.data(), file.size()));
}

TEST(BmpDecoder, AFileTooLargeForAnyPictureIsNotRead) {
    ScratchDirs dirs{"bmp"};
    const std::filesystem::path path = dirs.Root() / "HUGE.bmp";
    Bytes file = Ours();
    {
        // The inner block closes the stream, so all the bytes are on disk before the file is read
        // back.
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(file.data()),
                  static_cast<std::streamsize>(file.size()));
    }
    platform::Bitmap bitmap;
    ASSERT_TRUE(platform::DecodeBmpFile(path.string(), &bitmap)) << "whole, it reads";
    // Trailing bytes up to what no picture within the bounds could need.
    std::filesystem::resize_file(path, 40u << 20);
    // 40u << 20 is 41,943,040 bytes, while the largest picture allowed, 8,000,000 pixels at 4
    // bytes, needs 32,000,000 and its headers. The start of the file is still the picture that has
    // just decoded, so it is the size that gets it refused.
    EXPECT_FALSE(platform::DecodeBmpFile(path.string(), &bitmap));
    // A missing file gives the same plain false as a refused one.
    EXPECT_FALSE(platform::DecodeBmpFile((dirs.Root() / "MISSING.bmp").string(), &bitmap));
}

}  // namespace
