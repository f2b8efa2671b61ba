/*
 * Writes and reads one fixed BMP layout: a 66-byte header, then 16-bit rows from the bottom up,
 * padded to four bytes. The decoder finds its fields by the offsets that the encoder's order of
 * writes produces, so the two must change together.
 */
#include "bmp.h"

#include <cstdint>

namespace {

constexpr uint32_t kHeaderBytes = 14 + 40 + 12;  // file header, info header, three masks

void Put16(std::vector<unsigned char>& out, uint32_t v) {
    out.push_back(static_cast<unsigned char>(v));
    out.push_back(static_cast<unsigned char>(v >> 8));
}

void Put32(std::vector<unsigned char>& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// Goes from the last byte to the first because the file is little-endian: 00 F8 reads as 0xF800.
// The caller makes sure the bytes exist.
uint32_t Get(const std::vector<unsigned char>& in, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        v = (v << 8) | in[at + i];
    }
    return v;
}

int RowBytes(int width) {
    // Rounds up to a multiple of 4: width 3 needs 6 bytes, and (6 + 3) & ~3 = 8.
    return (width * 2 + 3) & ~3;
}

}  // namespace

std::vector<unsigned char> EncodeBmp565(const Pixels565& p) {
    const uint32_t imageBytes = static_cast<uint32_t>(RowBytes(p.width)) * p.height;
    std::vector<unsigned char> out;
    out.reserve(kHeaderBytes + imageBytes);
    out.push_back('B');
    out.push_back('M');
    Put32(out, kHeaderBytes + imageBytes);
    Put32(out, 0);
    Put32(out, kHeaderBytes);
    Put32(out, 40);
    Put32(out, static_cast<uint32_t>(p.width));
    Put32(out, static_cast<uint32_t>(p.height));  // positive: bottom-up
    Put16(out, 1);
    Put16(out, 16);
    Put32(out, 3);  // BI_BITFIELDS
    Put32(out, imageBytes);
    Put32(out, 2835);  // 72 dpi
    Put32(out, 2835);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 0xF800);
    Put32(out, 0x07E0);
    Put32(out, 0x001F);
    for (int y = p.height - 1; y >= 0; --y) {
        for (int x = 0; x < p.width; ++x) {
            Put16(out, p.At(x, y));
        }
        for (int pad = p.width * 2; pad < RowBytes(p.width); ++pad) {
            out.push_back(0);
        }
    }
    return out;
}

bool DecodeBmp565(const std::vector<unsigned char>& in, Pixels565* p) {
    // The size is tested first, as the reads after it reach up to byte 65.
    if (in.size() < kHeaderBytes || in[0] != 'B' || in[1] != 'M' ||
        Get(in, 10, 4) != kHeaderBytes || Get(in, 14, 4) != 40 || Get(in, 28, 2) != 16 ||
        Get(in, 30, 4) != 3 || Get(in, 54, 4) != 0xF800 || Get(in, 58, 4) != 0x07E0 ||
        Get(in, 62, 4) != 0x001F) {
        return false;
    }
    int width = static_cast<int>(Get(in, 18, 4));
    int height = static_cast<int>(Get(in, 22, 4));
    // A top-down file has a negative height and is refused here. The exact size match also keeps
    // the pixel loop inside the buffer.
    if (width <= 0 || height <= 0 ||
        in.size() != kHeaderBytes + static_cast<size_t>(RowBytes(width)) * height ||
        Get(in, 2, 4) != in.size()) {
        return false;
    }
    p->width = width;
    p->height = height;
    // Nothing is written to the result before the checks have passed. The file carries no opacity,
    // so that array is left as it was.
    p->words.assign(static_cast<size_t>(width) * height, 0);
    for (int y = 0; y < height; ++y) {
        // Row 0 of the picture is the last row in the file.
        size_t row = kHeaderBytes + static_cast<size_t>(RowBytes(width)) * (height - 1 - y);
        for (int x = 0; x < width; ++x) {
            p->words[static_cast<size_t>(y) * width + x] =
                static_cast<uint16_t>(Get(in, row + 2 * x, 2));
        }
    }
    return true;
}
