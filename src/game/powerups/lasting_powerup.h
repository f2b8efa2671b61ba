#pragma once
// A held powerup whose effect, once activated, lasts the rest of the level: it raises one
// flag of the level state that the craft or the belts obey.
#include <cstdint>
#include <memory>

#include "game/powerups/powerup.h"
#include "platform/shared_value.h"
#include "render/sprite.h"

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
    // `picture` is the kind's sprite in the level; `effect` the flag it raises.
    LastingPowerup(const std::unique_ptr<Sprite>& picture, Shared<int32_t>& effect);

private:
    const std::unique_ptr<Sprite>& picture_;
    Shared<int32_t>& effect_;
};
