#pragma once
// The level time in whole seconds, three digits.
#include <cstdint>
#include <memory>

#include "render/sprite.h"

class TimeIndicator {
public:
    TimeIndicator();

    void Update(int32_t elapsedMs);

    std::unique_ptr<Sprite> iconSprite;
    std::unique_ptr<Sprite> rectSprite;
};
