#pragma once
// A held powerup whose effect, once activated, lasts the rest of the level: it raises one
// flag of the level state that the craft or the belts obey.
#include <cstdint>

#include "game/powerups/powerup.h"
#include "platform/shared_value.h"

class Sprite;

class LastingPowerup : public Powerup {
public:
    void Update() override;
    void DrawIcon() override;
    void PickUp() override;
    void Activate() override;
    void ShiftTimer(uint32_t elapsed) override;  // nothing to move: it never ends

    int32_t x = 0;
    int32_t y = 0;
    int32_t onField = 1;
    int32_t showIcon = 0;
    int32_t used = 0;

protected:
    // `picture` is the kind's sprite global; `effect` the flag it raises.
    LastingPowerup(Sprite* const& picture, Shared<int32_t>& effect);

private:
    Sprite* const& picture_;
    Shared<int32_t>& effect_;
};
