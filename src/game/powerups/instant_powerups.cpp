/*
 * Pickups that change a value of the craft or level as soon as they are taken. The caller detects
 * the touch and passes in the value to change; PickUp clears onField, which ends the drawing.
 */
#include "game/powerups/instant_powerups.h"

#include "game/level_sprites.h"
#include "game/powerups/powerup_sprites.h"
#include "game/random.h"

namespace {

constexpr int32_t kHealthGain = 50;
constexpr int32_t kFullHull = 100;
constexpr float kEnergyGain = 50.0f;

}  // namespace

AddHealth::AddHealth() : x(RandomPowerupX()), y(RandomPowerupY()) {}

void AddHealth::Update() {
    if (onField) {
        DrawPowerupOnField(powerupHealthSprite.get(), x, y);
    }
}

void AddHealth::PickUp(Shared<int32_t>* hull) {
    onField = 0;
    // A hull of 30 becomes 80 and one of 50 becomes 100; from 51 up the sum would pass 100, so it
    // is set to 100.
    if (*hull <= kFullHull - kHealthGain) {
        *hull += kHealthGain;
    } else {
        *hull = kFullHull;
    }
}

AddEnergy::AddEnergy() : x(RandomPowerupX()), y(RandomPowerupY()) {}

void AddEnergy::Update() {
    if (onField) {
        DrawPowerupOnField(powerupEnergySprite.get(), x, y);
    }
}

void AddEnergy::PickUp(Shared<float>* energy) {
    onField = 0;
    *energy += kEnergyGain;
}

// The upper bound is exclusive, so factorKind is 0 or 1.
ScoreMul::ScoreMul() : x(RandomPowerupX()), y(RandomPowerupY()), factorKind(RandomRange(0, 2)) {}

void ScoreMul::Update() {
    if (onField) {
        DrawPowerupOnField(ScoreMulSprite(factorKind), x, y);
    }
}

// The factor comes from the caller, not from factorKind, so a hidden multiplier can apply a factor
// of its own.
void ScoreMul::PickUp(Shared<int32_t>* multiplier, int32_t factor) {
    onField = 0;
    if (*multiplier < factor) {
        *multiplier = factor;
    }
}

Sprite* ScoreMulSprite(int32_t factorKind) {
    return factorKind == 1 ? powerupX3Sprite.get() : powerupX2Sprite.get();
}
