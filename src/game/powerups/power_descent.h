#pragma once
// "Power Descent": for 2 s after activation the craft dives at full speed behind its
// shield, which takes every hit and costs no energy.
#include <cstdint>

#include "game/powerups/powerup.h"
#include "game/records.h"
#include "platform/shared_value.h"

class PowerDescent : public Powerup {
public:
    static constexpr uint32_t kLastsMs = 2000;

    PowerDescent();

    void Update() override;
    void DrawIcon() override;
    void PickUp() override;
    void Activate() override;
    void ShiftTimer(uint32_t elapsed) override;

    int32_t x = 0;
    int32_t y = 0;
    int32_t onField = 1;
    Shared<uint32_t> activatedAt{kTimeNotSet};  // not set: the effect is not running
    int32_t showIcon = 0;
    int32_t used = 0;
};
