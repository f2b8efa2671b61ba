#pragma once
// Decodes a BMP file into 5-6-5 pixels. SDL decodes it, once its header has been checked:
// a damaged or hostile file is refused before anything is allocated for it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct Bitmap {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint16_t> pixels;  // row by row, top row first, no padding
};

// The largest picture read: no side above the world's depth, and no more pixels than an
// 800 x 10000 strip of it. Every picture of the game is far smaller.
constexpr int32_t kMaxBmpSide = 10000;
constexpr int64_t kMaxBmpPixels = 800 * 10000;

// What is read: uncompressed 1, 4, 8, 16, 24 or 32 bits a pixel, run-length compressed 4 or
// 8 bits, or 16 or 32 bits in bit fields; with a header of a size SDL reads. The header
// must fit the file: the palette and, for an uncompressed picture, every row lie within
// it. Anything else is not a picture the game can use.
bool BmpHeaderIsReadable(const uint8_t* data, size_t size);

// False when the bytes are not a BMP file we read.
bool DecodeBmp(const void* data, size_t size, Bitmap* out);
// False when the file is missing or not a BMP file we read.
bool DecodeBmpFile(const std::string& path, Bitmap* out);

}  // namespace platform
