/*
 * Turns the green and blue masks of the primary surface into three shifts, then uses them to pack
 * and unpack single 16-bit pixels. An Init call has to come first, since PutPixel and GetPixel
 * return 0 until pixelFormatReady is set. Both work on pixels that the caller has already locked.
 */
#include "render/pixel_format.h"

#include <bit>

#include "platform/display.h"
#include "render/display_surfaces.h"

int32_t redShift = 11;
int32_t greenShift = 6;
int32_t blueShift = 0;
Shared<int32_t> pixelFormatReady{0};

void InitPixelFormatFromMasks(uint32_t greenMask, uint32_t blueMask) {
    int32_t greenBits = std::popcount(greenMask & 0xFFFF);
    int32_t blueBits = std::popcount(blueMask & 0xFFFF);
    // With 5-6-5 masks, 0x07E0 has six bits and 0x001F five, so red starts at 11 and green at 6,
    // one above its lowest bit.
    redShift = greenBits + blueBits;
    greenShift = blueBits + 1;
    blueShift = 0;
    // Set after the shifts, because this flag is what lets PixelAccessAllowed pass.
    pixelFormatReady = 1;
}

void InitPixelFormat() {
    platform::LockedPixels lock;
    if (primarySurface != nullptr &&
        primarySurface->Lock(&lock, platform::LockMode::kReadOnly) == platform::kOk) {
        primarySurface->Unlock();
    }
    InitPixelFormatFromMasks(lock.greenMask, lock.blueMask);
}

namespace {

// The pixel functions work only once the format is known and while the window shows;
// a lost surface is restored and the pixel skipped.
bool PixelAccessAllowed(platform::Surface* surface) {
    if (!pixelFormatReady || !platform::WindowActive()) {
        return false;
    }
    if (surface != nullptr && surface->IsLost()) {
        surface->Restore();
        return false;
    }
    return true;
}

}  // namespace

int32_t PutPixel(int32_t r, int32_t g, int32_t b, int32_t x, int32_t y,
                 const platform::LockedPixels& lock, platform::Surface* surface) {
    if (!PixelAccessAllowed(surface)) {
        return 0;
    }
    uint32_t word = (static_cast<uint32_t>(r) << redShift) |
                    (static_cast<uint32_t>(g) << greenShift) |
                    (static_cast<uint32_t>(b) << blueShift);
    // The pitch counts bytes and a pixel takes two, so half of it is one row: with a pitch of
    // 1600, (3, 2) is index 1603.
    lock.pixels[y * (lock.pitch / 2) + x] = static_cast<uint16_t>(word);
    return 1;
}

int32_t GetPixel(int32_t x, int32_t y, int32_t* r, int32_t* g, int32_t* b,
                 const platform::LockedPixels& lock, platform::Surface* surface) {
    if (!PixelAccessAllowed(surface)) {
        return 0;
    }
    uint32_t word = lock.pixels[y * (lock.pitch / 2) + x];
    *r = static_cast<int32_t>((word & lock.redMask) >> redShift);
    *g = static_cast<int32_t>((word & lock.greenMask) >> greenShift);
    *b = static_cast<int32_t>((word & lock.blueMask) >> blueShift);
    return 1;
}
