#pragma once
// Decodes a BMP file (any depth SDL reads; ours are 16-bit 5-6-5 bit fields) into 5-6-5
// pixels.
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

// False when the bytes are not a BMP file SDL can read.
bool DecodeBmp(const void* data, size_t size, Bitmap* out);
// False when the file is missing or not a BMP file.
bool DecodeBmpFile(const std::string& path, Bitmap* out);

}  // namespace platform
