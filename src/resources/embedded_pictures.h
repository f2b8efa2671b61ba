#pragma once
// The pictures drawn by tools/artgen at build time, embedded in the program as BMP files
// (16-bit, 5-6-5 bit fields), each compressed as one zstd frame. The generated index lists
// them by their resource name.
#include <cstddef>
#include <cstdint>
#include <vector>

struct EmbeddedPicture {
    const char* name;             // resource name in capitals, e.g. "SHIPSHIELD"
    const unsigned char* packed;  // the whole BMP file, compressed
    size_t packedSize;            // the compressed length in bytes
    size_t size;                  // the BMP file's length in bytes
};

// The picture's BMP file, unpacked into *bmp. False (and *bmp empty) if the frame does not
// unpack to exactly its length.
bool UnpackEmbeddedPicture(const EmbeddedPicture& picture, std::vector<uint8_t>* bmp);

// The picture with this name (exact, case-sensitive), or null.
const EmbeddedPicture* FindEmbeddedPicture(const char* name);

// Every embedded picture, sorted by name; *count receives their number.
const EmbeddedPicture* EmbeddedPictures(size_t* count);
