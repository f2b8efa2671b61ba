#include "platform/bmp_decoder.h"

#include <SDL.h>

#include <cstring>

#include "platform/file_read.h"

namespace platform {
namespace {

constexpr size_t kFileHeaderBytes = 14;    // "BM", file size, two reserved words, pixel offset
constexpr uint32_t kCoreHeaderBytes = 12;  // the OS/2 header: 16-bit width and height
constexpr uint32_t kInfoHeaderBytes = 40;  // and its later, longer forms below
constexpr uint32_t kInfoHeaderSizes[] = {kInfoHeaderBytes, 52, 56, 108, 124};
constexpr uint32_t kBitFieldMasksBytes = 12;  // red, green, blue masks after a 40-byte header

// Compressions.
constexpr uint32_t kRgb = 0;
constexpr uint32_t kRle8 = 1;
constexpr uint32_t kRle4 = 2;
constexpr uint32_t kBitFields = 3;

// The largest file a picture within the bounds needs: the longest header, a full palette
// and 32-bit rows, with room for what some writers put after the rows (a colour profile).
constexpr size_t kMaxFileBytes = kFileHeaderBytes + 124 + 256 * 4 + kMaxBmpPixels * 4 + 65536;

uint32_t Read16(const uint8_t* at) {
    return at[0] | static_cast<uint32_t>(at[1]) << 8;
}

uint32_t Read32(const uint8_t* at) {
    return Read16(at) | Read16(at + 2) << 16;
}

struct BmpHeader {
    uint32_t pixelOffset = 0;
    uint32_t headerBytes = 0;
    int64_t width = 0;
    int64_t height = 0;  // negative: the rows run top to bottom
    uint32_t bits = 0;
    uint32_t compression = kRgb;
    uint32_t colorsUsed = 0;
    uint32_t paletteEntryBytes = 4;
};

bool ReadHeader(const uint8_t* data, size_t size, BmpHeader* h) {
    if (size < kFileHeaderBytes + kCoreHeaderBytes || data[0] != 'B' || data[1] != 'M') {
        return false;
    }
    h->pixelOffset = Read32(data + 10);
    h->headerBytes = Read32(data + 14);
    const uint8_t* info = data + kFileHeaderBytes;
    if (h->headerBytes == kCoreHeaderBytes) {
        h->width = Read16(info + 4);
        h->height = Read16(info + 6);
        h->bits = Read16(info + 10);
        h->paletteEntryBytes = 3;
        return true;
    }
    bool known = false;
    for (uint32_t bytes : kInfoHeaderSizes) {
        known = known || h->headerBytes == bytes;
    }
    if (!known || size < kFileHeaderBytes + h->headerBytes) {
        return false;
    }
    h->width = static_cast<int32_t>(Read32(info + 4));
    h->height = static_cast<int32_t>(Read32(info + 8));
    h->bits = Read16(info + 14);
    h->compression = Read32(info + 16);
    h->colorsUsed = Read32(info + 32);
    return true;
}

bool DepthAndCompressionRead(const BmpHeader& h) {
    switch (h.compression) {
        case kRgb:
            return h.bits == 1 || h.bits == 4 || h.bits == 8 || h.bits == 16 || h.bits == 24 ||
                   h.bits == 32;
        case kRle8:
            return h.bits == 8 && h.height > 0;  // run-length pictures run bottom up only
        case kRle4:
            return h.bits == 4 && h.height > 0;
        case kBitFields:
            return h.bits == 16 || h.bits == 32;
        default:
            return false;
    }
}

bool WithinBounds(const BmpHeader& h) {
    const int64_t rows = h.height < 0 ? -h.height : h.height;
    return h.width >= 1 && h.width <= kMaxBmpSide && rows >= 1 && rows <= kMaxBmpSide &&
           h.width * rows <= kMaxBmpPixels;
}

// The header, the bit-field masks and the palette come before the pixels, and the pixels
// lie within the file: every row of an uncompressed picture, at least one code of a
// compressed one.
bool FitsTheFile(const BmpHeader& h, size_t size) {
    uint64_t paletteEntries = 0;
    if (h.bits <= 8) {
        const uint64_t most = uint64_t{1} << h.bits;
        if (h.colorsUsed > most) {
            return false;
        }
        paletteEntries = h.colorsUsed == 0 ? most : h.colorsUsed;
    }
    uint64_t pixelsStart = kFileHeaderBytes + h.headerBytes + paletteEntries * h.paletteEntryBytes;
    if (h.compression == kBitFields && h.headerBytes == kInfoHeaderBytes) {
        pixelsStart += kBitFieldMasksBytes;
    }
    if (h.pixelOffset < pixelsStart || h.pixelOffset >= size) {
        return false;
    }
    const uint64_t rows = static_cast<uint64_t>(h.height < 0 ? -h.height : h.height);
    const uint64_t rowBytes = (static_cast<uint64_t>(h.width) * h.bits + 31) / 32 * 4;
    const uint64_t pixelBytes =
        h.compression == kRle8 || h.compression == kRle4 ? 2 : rowBytes * rows;
    return h.pixelOffset + pixelBytes <= size;
}

bool ConvertTo565(SDL_Surface* loaded, Bitmap* out) {
    if (loaded == nullptr) {
        return false;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB565, 0);
    SDL_FreeSurface(loaded);
    if (converted == nullptr) {
        return false;
    }
    out->width = converted->w;
    out->height = converted->h;
    out->pixels.assign(static_cast<size_t>(converted->w) * converted->h, 0);
    SDL_LockSurface(converted);
    for (int y = 0; y < converted->h; ++y) {
        std::memcpy(out->pixels.data() + static_cast<size_t>(y) * converted->w,
                    static_cast<const uint8_t*>(converted->pixels) +
                        static_cast<size_t>(y) * converted->pitch,
                    static_cast<size_t>(converted->w) * 2);
    }
    SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);
    return out->width > 0 && out->height > 0;
}

}  // namespace

bool BmpHeaderIsReadable(const uint8_t* data, size_t size) {
    BmpHeader header;
    return data != nullptr && size <= kMaxFileBytes && ReadHeader(data, size, &header) &&
           DepthAndCompressionRead(header) && WithinBounds(header) && FitsTheFile(header, size);
}

bool DecodeBmp(const void* data, size_t size, Bitmap* out) {
    if (!BmpHeaderIsReadable(static_cast<const uint8_t*>(data), size)) {
        return false;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    return rw != nullptr && ConvertTo565(SDL_LoadBMP_RW(rw, 1), out);
}

bool DecodeBmpFile(const std::string& path, Bitmap* out) {
    // The whole file, unless it is larger than any picture we read.
    std::vector<uint8_t> bytes;
    return ReadWholeFile(path, kMaxFileBytes, &bytes) == FileRead::kRead &&
           DecodeBmp(bytes.data(), bytes.size(), out);
}

}  // namespace platform
