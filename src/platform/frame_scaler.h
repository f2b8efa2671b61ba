#pragma once
// Puts the 800x600 5-6-5 picture into a window's own pixels where no GPU renderer exists:
// scaled nearest-neighbour into the picture's box (display.h, LetterboxRect), black bars
// around it, and converted to the window's pixel layout in the same pass.
#include <cstdint>
#include <vector>

#include "platform/surface.h"

namespace platform {

class FrameScaler {
public:
    // The window's pixel layout: 4 bytes a pixel with these masks, or 2 bytes a pixel
    // in 5-6-5 (masks 0xF800, 0x07E0, 0x001F). False for any other layout.
    bool SetLayout(int32_t bytesPerPixel, uint32_t redMask, uint32_t greenMask, uint32_t blueMask);

    // Draws `frame` (800x600, no padding) into `dest` (width x height, pitch in bytes),
    // the picture filling `box` (which lies inside the output), each output pixel written
    // once. When the last frame went to the same pixels and box, only the frame's rows
    // flagged in `changedRows` (800x600's 600 flags; null: every row) are drawn, and the
    // black bars are left as they are; otherwise the whole output is. Returns the output's
    // rectangles it wrote, top to bottom.
    const std::vector<Rect>& Draw(const uint16_t* frame, void* dest, int32_t pitch, int32_t width,
                                  int32_t height, const Rect& box,
                                  const uint8_t* changedRows = nullptr);

private:
    void PrepareColumns(int32_t boxWidth);
    void PaintBars(uint8_t* rows, int32_t pitch, int32_t width, int32_t height, const Rect& box);
    // Output rows first..last (inclusive), all showing frame row `source`: each output pixel
    // written once.
    void DrawRows(const uint16_t* source, uint8_t* rows, int32_t pitch, const Rect& box,
                  int32_t first, int32_t last);

    int32_t bytesPerPixel_ = 0;
    std::vector<uint32_t> colors_;  // every 5-6-5 value in the window's layout
    std::vector<int32_t> columns_;  // source column of each column of the picture's box
    int32_t columnsFor_ = 0;        // the box width they were made for
    struct Output {
        void* dest;
        int32_t pitch, width, height, left, top, right, bottom;
        bool operator==(const Output&) const = default;
    };
    Output barsPainted_{};  // where the last frame went, its bars black
    std::vector<Rect> written_;
};

}  // namespace platform
