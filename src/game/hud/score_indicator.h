#pragma once
// The total score, five digits, at the top left.
#include <cstdint>
#include <memory>

#include "render/sprite.h"

class ScoreIndicator {
public:
    ScoreIndicator();

    void Update(int32_t score);

    std::unique_ptr<Sprite> rectSprite;
};
