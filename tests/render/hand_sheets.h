#pragma once
// Small sheets filled by hand, so sprite, collision and font tests know every pixel.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/surface.h"
#include "render/sprite.h"

namespace render_test {

// A word that tells which sheet pixel it came from; bit 15 keeps it off every key.
inline uint16_t Marker(int32_t x, int32_t y) {
    return static_cast<uint16_t>(0x8000 | ((x & 0x7F) << 8) | (y & 0xFF));
}

// A sheet of width x height whose pixel (x, y) is pixel(x, y).
inline std::unique_ptr<platform::Surface> MakeSheet(
    int32_t width, int32_t height, const std::function<uint16_t(int32_t, int32_t)>& pixel) {
    std::unique_ptr<platform::Surface> sheet = platform::Surface::Create(width, height);
    uint16_t* words = sheet->MutablePixels();
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            words[y * width + x] = pixel(x, y);
        }
    }
    return sheet;
}

// A sprite drawing on `target` with the given sheet in place of a loaded picture.
inline std::unique_ptr<Sprite> MakeSprite(int32_t frameWidth, int32_t frameHeight, int32_t columns,
                                          int32_t rows, platform::Surface* target, uint16_t key,
                                          std::unique_ptr<platform::Surface> sheet) {
    auto sprite = std::make_unique<Sprite>(frameWidth, frameHeight, columns, rows, target,
                                           "NO SUCH PICTURE", key);
    sheet->SetColorKey(key);
    sprite->sheet = std::move(sheet);
    return sprite;
}

}  // namespace render_test
