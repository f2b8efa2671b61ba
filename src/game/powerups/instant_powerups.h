#pragma once
// The powerups that act the moment the craft takes them: "Health", "Bonus Energy" and
// "Score Multipliers". They are never held, so they have no icon and no activation.
#include <cstdint>

#include "platform/shared_value.h"

class AddHealth {
public:
    AddHealth();
    virtual ~AddHealth() = default;
    // Draws the pickup while it is on the field.
    virtual void Update();
    // +50 to a hull of 50 or less, else the hull is whole again (100).
    virtual void PickUp(Shared<int32_t>* hull);

    int32_t x = 0;
    int32_t y = 0;
    int32_t onField = 1;
};

class AddEnergy {
public:
    AddEnergy();
    virtual ~AddEnergy() = default;
    virtual void Update();
    // +50 shield energy, with no upper limit.
    virtual void PickUp(Shared<float>* energy);

    int32_t x = 0;
    int32_t y = 0;
    int32_t onField = 1;
};

class ScoreMul {
public:
    ScoreMul();
    virtual ~ScoreMul() = default;
    virtual void Update();
    // The level's score multiplier becomes `factor` if it was lower: a x2 after a x3
    // leaves it at 3.
    virtual void PickUp(Shared<int32_t>* multiplier, int32_t factor);
    // The factor its picture shows: 2 or 3.
    int32_t Factor() const { return factorKind + 2; }

    int32_t x = 0;
    int32_t y = 0;
    int32_t factorKind = 0;  // 0: x2, 1: x3
    int32_t onField = 1;
};

class Sprite;
// The multiplier's picture of a factor kind: "POWERUP_X2" or "POWERUP_X3".
Sprite* ScoreMulSprite(int32_t factorKind);
