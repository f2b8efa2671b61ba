#pragma once
// The craft's damage picture at the top of the screen: five parts that turn from cyan to
// yellow to red, one step for every ten hull points lost, with the critical parts
// blinking; beside it one small craft for every life left.
#include <cstdint>
#include <memory>

#include "render/sprite.h"

class DamageIndicator {
public:
    struct Part {
        int32_t x;
        int32_t y;
        int32_t state;  // 1 intact, 2 damaged, 3 critical
    };

    DamageIndicator();

    void Update(int32_t hull);

    std::unique_ptr<Sprite> shipSprite;
    std::unique_ptr<Sprite> partsSprite;
    Part parts[5];
    int32_t damageSteps = 0;  // 0..10; the sum of (state - 1) over the parts
    uint32_t blinkTick = 0;
    float hullPerStep = 10.0f;

private:
    void MoveRandomPart(int32_t endState, int32_t change);
    void DrawParts(uint32_t now);
    void DrawLives();
};
