#pragma once
// The total score, five digits, at the top left.
#include <cstdint>

#include "render/sprite.h"

class ScoreIndicator {
public:
    ScoreIndicator();
    ~ScoreIndicator();
    ScoreIndicator(const ScoreIndicator&) = delete;
    ScoreIndicator& operator=(const ScoreIndicator&) = delete;

    void Update(int32_t score);

    Sprite* rectSprite = nullptr;
};
