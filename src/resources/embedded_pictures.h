#pragma once
// The pictures drawn by tools/artgen at build time, embedded in the program as BMP files
// (16-bit, 5-6-5 bit fields). The generated index lists them by their resource name.
#include <cstddef>

struct EmbeddedPicture {
    const char* name;           // resource name in capitals, e.g. "SHIPSHIELD"
    const unsigned char* data;  // the whole BMP file
    size_t size;                // its length in bytes
};

// The picture with this name (exact, case-sensitive), or null.
const EmbeddedPicture* FindEmbeddedPicture(const char* name);

// Every embedded picture, sorted by name; *count receives their number.
const EmbeddedPicture* EmbeddedPictures(size_t* count);
