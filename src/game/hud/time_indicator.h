#pragma once
// The level time in whole seconds, three digits.
#include <cstdint>

#include "render/sprite.h"

class TimeIndicator {
public:
    TimeIndicator();
    ~TimeIndicator();
    TimeIndicator(const TimeIndicator&) = delete;
    TimeIndicator& operator=(const TimeIndicator&) = delete;

    void Update(int32_t elapsedMs);

    Sprite* iconSprite = nullptr;
    Sprite* rectSprite = nullptr;
};
