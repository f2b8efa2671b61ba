/*
 * Converts and scales the picture row by row with two lookup tables, one for colours and one for
 * source columns, so the inner loop does no arithmetic on components or positions. SetLayout must
 * accept the window's layout before the first Draw, as it fills the colour table and sets the
 * pixel size. Draw refreshes the column table when the box width changes, and remembers where it
 * last painted so that unchanged bars are skipped.
 */
#include "platform/frame_scaler.h"

#include <bit>
#include <cstring>

#include "platform/display.h"

namespace platform {
namespace {

// An 8-bit component placed under a mask of any width.
uint32_t Place(uint32_t value8, uint32_t mask) {
    // An empty mask has 32 trailing zeros, and shifting a 32-bit value by 32 is undefined.
    if (mask == 0) {
        return 0;
    }
    int32_t bits = std::popcount(mask);
    int32_t shift = std::countr_zero(mask);
    // The top bits are kept in a narrow mask and moved up in a wide one: 0xFF becomes 0x1F for 5
    // bits and 0x3FC for 10. The mask's bits must be contiguous.
    uint32_t scaled = bits >= 8 ? value8 << (bits - 8) : value8 >> (8 - bits);
    return (scaled << shift) & mask;
}

}  // namespace

bool FrameScaler::SetLayout(int32_t bytesPerPixel, uint32_t redMask, uint32_t greenMask,
                            uint32_t blueMask) {
    // Forgetting the last output makes the next Draw paint the bars, even into the same pixels.
    barsPainted_ = Output{};
    if (bytesPerPixel == 2) {
        bytesPerPixel_ = 2;
        return redMask == 0xF800 && greenMask == 0x07E0 && blueMask == 0x001F;
    }
    if (bytesPerPixel != 4) {
        return false;
    }
    bytesPerPixel_ = 4;
    colors_.resize(65536);
    for (uint32_t c = 0; c < 65536; ++c) {
        uint32_t r5 = c >> 11;
        uint32_t g6 = (c >> 5) & 0x3F;
        uint32_t b5 = c & 0x1F;
        // The high bits are repeated in the low ones so that full intensity stays full: 31 gives
        // 248 | 7 = 255, where a plain shift would stop at 248.
        colors_[c] = Place((r5 << 3) | (r5 >> 2), redMask) |
                     Place((g6 << 2) | (g6 >> 4), greenMask) |
                     Place((b5 << 3) | (b5 >> 2), blueMask);
    }
    return true;
}

void FrameScaler::PrepareColumns(int32_t boxWidth) {
    if (columnsFor_ == boxWidth) {
        return;
    }
    columns_.resize(static_cast<size_t>(boxWidth));
    for (int32_t i = 0; i < boxWidth; ++i) {
        // Rounding down keeps the last column in range: in a box 1600 wide, column 1599 reads 799.
        // The product is 64-bit so that a wide box cannot overflow it.
        columns_[i] = static_cast<int32_t>(static_cast<int64_t>(i) * kScreenWidth / boxWidth);
    }
    columnsFor_ = boxWidth;
}

void FrameScaler::Draw(const uint16_t* frame, void* dest, int32_t pitch, int32_t width,
                       int32_t height, const Rect& box) {
    PrepareColumns(box.right - box.left);
    const int32_t boxHeight = box.bottom - box.top;
    const int32_t boxWidth = box.right - box.left;
    const size_t pixelBytes = static_cast<size_t>(bytesPerPixel_);
    uint8_t* rows = static_cast<uint8_t*>(dest);
    int32_t previousRow = -1;
    // The bars stay black in the window's pixels from one frame to the next: they are
    // painted again only into other pixels or around another box.
    const Output output{dest, pitch, width, height, box.left, box.top, box.right, box.bottom};
    const bool paintBars = !(output == barsPainted_);
    barsPainted_ = output;
    // Black is all bits clear in every layout the window offers.
    for (int32_t y = 0; y < height; ++y) {
        uint8_t* row = rows + static_cast<size_t>(y) * pitch;
        // Rows above and below the box are bar from edge to edge, as is every row when the box has
        // no width.
        if (y < box.top || y >= box.bottom || boxWidth <= 0) {
            if (paintBars) {
                std::memset(row, 0, static_cast<size_t>(width) * pixelBytes);
            }
            continue;
        }
        if (paintBars) {
            std::memset(row, 0, static_cast<size_t>(box.left) * pixelBytes);
            std::memset(row + static_cast<size_t>(box.right) * pixelBytes, 0,
                        static_cast<size_t>(width - box.right) * pixelBytes);
        }
        // The division is safe from zero, since a row gets here only if it lies between top and
        // bottom, which makes boxHeight at least 1.
        int32_t sy =
            static_cast<int32_t>(static_cast<int64_t>(y - box.top) * kScreenHeight / boxHeight);
        // Scaled up, most game rows cover two window rows: the second is the first again.
        if (y > box.top && sy == previousRow) {
            // With a box 1200 high, rows 0 and 1 both read game row 0, and the second is copied
            // from the output row just above, already converted. Only the box is copied; the bars
            // were dealt with before.
            std::memcpy(row + static_cast<size_t>(box.left) * pixelBytes,
                        row - pitch + static_cast<size_t>(box.left) * pixelBytes,
                        static_cast<size_t>(boxWidth) * pixelBytes);
            continue;
        }
        previousRow = sy;
        const uint16_t* src = frame + static_cast<size_t>(sy) * kScreenWidth;
        if (bytesPerPixel_ == 4) {
            uint32_t* out = reinterpret_cast<uint32_t*>(row) + box.left;
            for (int32_t x = 0; x < boxWidth; ++x) {
                out[x] = colors_[src[columns_[x]]];
            }
        } else {
            // The 2-byte layout that SetLayout accepts is the frame's own, so pixels are copied
            // without the colour table.
            uint16_t* out = reinterpret_cast<uint16_t*>(row) + box.left;
            for (int32_t x = 0; x < boxWidth; ++x) {
                out[x] = src[columns_[x]];
            }
        }
    }
}

}  // namespace platform
