#include "render/collision.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/display.h"
#include "render/pixel_format.h"

namespace {

// One sprite's side of the scan: its locked sheet, where the overlap's top-left pixel lies
// on it, and which words count as transparent.
struct SheetScan {
    platform::LockedPixels lock;
    const uint16_t* origin = nullptr;  // sheet pixel under the overlap's top-left corner
    int32_t stride = 0;                // words per sheet row
    uint32_t mask = 0;                 // the component bits a pixel read compares
    uint32_t keyBits = 0;              // the key's components, in place
};

// A component as a pixel read sees it: (word & mask) >> shift, so mask bits below the
// shift drop out (green's lowest bit on 5-6-5).
uint32_t ComparedBits(uint32_t mask, int32_t shift) {
    return mask & ~((1u << shift) - 1u);
}

// The key's components are taken as red = key >> redShift, green = (key >> greenShift) &
// 0x3F, blue = (key >> blueShift) & 0x1F. A pixel is transparent when its three read
// components equal those: the same as its compared bits equalling the components put
// back in place. A key component no word can hold (white's green, 0x3F, against five
// read bits) leaves every pixel opaque: then no bits are compared against a value that
// has a bit set.
void PrepareKey(const Sprite& s, SheetScan* scan) {
    const uint32_t key = s.colorKey[0] & 0xFFFF;
    const uint32_t parts[3] = {key >> redShift, (key >> greenShift) & 0x3F,
                               (key >> blueShift) & 0x1F};
    const int32_t shifts[3] = {redShift, greenShift, blueShift};
    const uint32_t masks[3] = {scan->lock.redMask, scan->lock.greenMask, scan->lock.blueMask};
    scan->mask = 0;
    scan->keyBits = 0;
    for (int k = 0; k < 3; ++k) {
        const uint32_t bits = ComparedBits(masks[k], shifts[k]);
        const uint32_t placed = parts[k] << shifts[k];
        if ((placed & ~bits) != 0) {
            scan->mask = 0;
            scan->keyBits = 1;
            return;
        }
        scan->mask |= bits;
        scan->keyBits |= placed;
    }
}

platform::Rect Intersection(const platform::Rect& a, const platform::Rect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

// A frame outside the sheet (a frame number off the grid) was never drawn: Draw's copy
// refused it. It covers nothing.
bool FrameOnSheet(const Sprite& s) {
    const int32_t left = s.FrameLeft();
    const int32_t top = s.FrameTop();
    return left >= 0 && top >= 0 && left + s.frameWidth <= s.sheet->Width() &&
           top + s.frameHeight <= s.sheet->Height();
}

void PlaceScan(const Sprite& s, const platform::Rect& overlap, SheetScan* scan) {
    scan->stride = scan->lock.pitch / 2;
    const int32_t x = s.FrameLeft() + overlap.left - s.drawnRect.left;
    const int32_t y = s.FrameTop() + overlap.top - s.drawnRect.top;
    scan->origin = scan->lock.pixels + static_cast<ptrdiff_t>(y) * scan->stride + x;
    PrepareKey(s, scan);
}

// Row by row, as the sheets lie in memory; the first row with a pixel both cover ends it.
// Whether a pixel is a hit does not depend on the order the pixels are read in, so each
// row is read whole without a branch, which the compiler turns into wide vector steps.
// With both keys black (most contacts) the key bits are known to be 0, and each read folds
// into one test of the word against the mask.
template <bool kBlackKeys>
bool ScanForHit(const SheetScan& a, const SheetScan& b, int32_t width, int32_t height) {
    const uint16_t maskA = static_cast<uint16_t>(a.mask);
    const uint16_t maskB = static_cast<uint16_t>(b.mask);
    const uint16_t keyA = kBlackKeys ? 0 : static_cast<uint16_t>(a.keyBits);
    const uint16_t keyB = kBlackKeys ? 0 : static_cast<uint16_t>(b.keyBits);
    for (int32_t j = 0; j < height; ++j) {
        const uint16_t* rowA = a.origin + static_cast<ptrdiff_t>(j) * a.stride;
        const uint16_t* rowB = b.origin + static_cast<ptrdiff_t>(j) * b.stride;
        uint16_t hits = 0;
        for (int32_t i = 0; i < width; ++i) {
            hits |= static_cast<uint16_t>(((rowA[i] & maskA) != keyA) & ((rowB[i] & maskB) != keyB));
        }
        if (hits != 0) {
            return true;
        }
    }
    return false;
}

bool ScanForHit(const SheetScan& a, const SheetScan& b, int32_t width, int32_t height) {
    if (a.keyBits == 0 && b.keyBits == 0) {
        return ScanForHit<true>(a, b, width, height);
    }
    return ScanForHit<false>(a, b, width, height);
}

}  // namespace

int SpritesCollide(const Sprite* a, const Sprite* b) {
    if (!platform::WindowActive() || a == nullptr || b == nullptr) {
        return 0;
    }
    if (a->drawnRect.left == 0 || b->drawnRect.left == 0) {
        return 0;
    }
    const platform::Rect overlap = Intersection(a->drawnRect, b->drawnRect);
    if (overlap.left >= overlap.right || overlap.top >= overlap.bottom) {
        return 0;
    }
    a->LoadWhenDeferred();
    b->LoadWhenDeferred();
    // Pixels cannot be read before the display's format is known.
    if (!pixelFormatReady || !a->sheet || !b->sheet || !FrameOnSheet(*a) || !FrameOnSheet(*b)) {
        return 0;
    }

    SheetScan scanA;
    SheetScan scanB;
    if (a->sheet->Lock(&scanA.lock, platform::LockMode::kReadOnly) != platform::kOk) {
        return 0;
    }
    if (b->sheet->Lock(&scanB.lock, platform::LockMode::kReadOnly) != platform::kOk) {
        a->sheet->Unlock();
        return 0;
    }
    PlaceScan(*a, overlap, &scanA);
    PlaceScan(*b, overlap, &scanB);
    const bool hit =
        ScanForHit(scanA, scanB, overlap.right - overlap.left, overlap.bottom - overlap.top);
    b->sheet->Unlock();
    a->sheet->Unlock();
    return hit ? 1 : 0;
}
