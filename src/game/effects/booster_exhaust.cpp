#include "game/effects/booster_exhaust.h"

#include <cstdint>

#include "game/records.h"

void CreateBoosterExhaust() {
    float x = Ship.x;
    float y = Ship.y;
    ParticleSettings settings{};
    // A light cyan that leaves downward, spread left and right, and fades in 0.1 to 0.5 s.
    settings.redTo = settings.redFrom = 14;
    settings.greenTo = settings.greenFrom = 27;
    settings.blueTo = settings.blueFrom = 28;
    settings.vxFrom = 0.6f;
    settings.vxTo = 0.0f;
    settings.vyFrom = 0.6f;
    settings.vyTo = 0.3f;
    settings.dragXFrom = 0.008f;
    settings.dragXTo = 0.006f;
    settings.dragYFrom = 0.004f;
    settings.dragYTo = 0.002f;
    settings.lifeFrom = 100;
    settings.lifeTo = 500;
    settings.left = static_cast<int32_t>(x + 14);
    settings.top = static_cast<int32_t>(y + 24);
    settings.right = static_cast<int32_t>(x + 25);
    settings.bottom = static_cast<int32_t>(y + 34);
    boosterFlame = std::make_unique<ParticleStream>(settings, 0, 1);
}
