// Where the 800x600 picture lies in the window, and where a window position falls on it.
#include <algorithm>

#include "platform/display.h"

namespace platform {

// The box is fitted to the width first, and to the height if that comes out too tall. At 1920x1080
// the height would be 1440, so it becomes 1080 by 1440 wide, from x 240 to 1680.
Rect LetterboxRect(int32_t windowWidth, int32_t windowHeight, Scaling scaling) {
    int32_t w = windowWidth;
    int32_t h = windowWidth * 3 / 4;
    if (h > windowHeight) {
        h = windowHeight;
        w = windowHeight * 4 / 3;
    }
    // The smaller whole multiple fits both ways: 1920x1080 gives min(2, 1) = 1. Below 800x600 it
    // is 0 and the fitted size stands.
    const int32_t times = std::min(windowWidth / kScreenWidth, windowHeight / kScreenHeight);
    if (scaling == Scaling::kInteger && times >= 1) {
        w = kScreenWidth * times;
        h = kScreenHeight * times;
    }
    int32_t left = (windowWidth - w) / 2;
    int32_t top = (windowHeight - h) / 2;
    return Rect{left, top, left + w, top + h};
}

void WindowToScreen(int32_t windowX, int32_t windowY, int32_t windowWidth, int32_t windowHeight,
                    int32_t* x, int32_t* y, Scaling scaling) {
    Rect box = LetterboxRect(windowWidth, windowHeight, scaling);
    // An empty window gives an empty box; 1 keeps the divisions valid.
    int32_t w = std::max(box.right - box.left, 1);
    int32_t h = std::max(box.bottom - box.top, 1);
    // Positions on the bars fall outside the picture and are clamped to its nearest edge.
    int64_t sx = static_cast<int64_t>(windowX - box.left) * kScreenWidth / w;
    int64_t sy = static_cast<int64_t>(windowY - box.top) * kScreenHeight / h;
    *x = static_cast<int32_t>(std::clamp<int64_t>(sx, 0, kScreenWidth - 1));
    *y = static_cast<int32_t>(std::clamp<int64_t>(sy, 0, kScreenHeight - 1));
}

void WindowPointToScreen(int32_t x, int32_t y, int32_t width, int32_t height, int32_t pixelWidth,
                         int32_t pixelHeight, Scaling scaling, int32_t* screenX, int32_t* screenY) {
    // The box is measured in pixels, so the point is converted first: x 100 in a window 1280 wide
    // with 2560 pixels becomes 200.
    int32_t px = static_cast<int32_t>(static_cast<int64_t>(x) * pixelWidth / std::max(width, 1));
    int32_t py = static_cast<int32_t>(static_cast<int64_t>(y) * pixelHeight / std::max(height, 1));
    WindowToScreen(px, py, pixelWidth, pixelHeight, screenX, screenY, scaling);
}

}  // namespace platform
