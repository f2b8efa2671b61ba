#pragma once
// The shield energy: a running animation and the energy in four digits, red while the
// shield is spent.
#include <cstdint>

#include "render/sprite.h"

class EnergyIndicator {
public:
    EnergyIndicator();
    ~EnergyIndicator();
    EnergyIndicator(const EnergyIndicator&) = delete;
    EnergyIndicator& operator=(const EnergyIndicator&) = delete;

    void Update(float energy);

    Sprite* animSprite = nullptr;
    Sprite* rectSprite = nullptr;
    int32_t animColumn = 1;
    int32_t animRow = 1;
    uint32_t animTick = 0;

private:
    void StepAnimation(uint32_t now);
};
