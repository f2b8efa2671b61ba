#pragma once
// "Freeze Time": for 10 s after activation debris, meteors and supernovas hold still,
// turrets hold their fire and black holes stop pulling; the craft and the photons already
// in flight move on. The icon blinks for as long as time is frozen.
#include <cstdint>

#include "game/powerups/powerup.h"
#include "game/records.h"
#include "platform/shared_value.h"

class TimeWarp : public Powerup {
public:
    static constexpr uint32_t kLastsMs = 10000;
    static constexpr uint32_t kBlinkOffMs = 500;  // then on until 1000 ms, and again
    static constexpr uint32_t kBlinkMs = 1000;

    TimeWarp();

    void Update() override;
    void DrawIcon() override;
    void PickUp() override;
    void Activate() override;
    void ShiftTimer(uint32_t elapsed) override;

    int32_t x = 0;
    int32_t y = 0;
    int32_t onField = 1;
    Shared<uint32_t> activatedAt{kTimeNotSet};  // not set: the effect is not running
    uint32_t blinkStart = kTimeNotSet;          // not set: a steady icon
    int32_t showIcon = 0;
    int32_t used = 0;
};
