#pragma once
// The shield energy: a running animation and the energy in four digits, red while the
// shield is spent.
#include <cstdint>
#include <memory>

#include "render/sprite.h"

class EnergyIndicator {
public:
    EnergyIndicator();

    void Update(float energy);

    std::unique_ptr<Sprite> animSprite;
    std::unique_ptr<Sprite> rectSprite;
    int32_t animColumn = 1;
    int32_t animRow = 1;
    uint32_t animTick = 0;

private:
    void StepAnimation(uint32_t now);
};
