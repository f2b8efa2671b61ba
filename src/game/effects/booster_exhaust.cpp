/*
 * Builds the particle stream of the booster from fixed settings and a birth box laid at the
 * craft's position at the time of the call. The new stream does not emit until it is started, and
 * the box stays put until SetRect moves it.
 */
#include "game/effects/booster_exhaust.h"

#include <cstdint>

#include "game/records.h"

namespace {

// A light cyan that leaves downward, spread left and right, and fades in 0.1 to 0.5 s.
constexpr ParticleSettings kExhaust{.redTo = 14,
                                    .redFrom = 14,
                                    .greenTo = 27,
                                    .greenFrom = 27,
                                    .blueTo = 28,
                                    .blueFrom = 28,
                                    .vxFrom = 0.6f,
                                    .vxTo = 0.0f,
                                    .vyFrom = 0.6f,
                                    .vyTo = 0.3f,
                                    .dragXFrom = 0.008f,
                                    .dragXTo = 0.006f,
                                    .dragYFrom = 0.004f,
                                    .dragYTo = 0.002f,
                                    .lifeTo = 500,
                                    .lifeFrom = 100,
                                    // the birth box follows the craft (below)
                                    .left = 0,
                                    .top = 0,
                                    .right = 0,
                                    .bottom = 0};

}  // namespace

void CreateBoosterExhaust() {
    float x = Ship.x;
    float y = Ship.y;
    ParticleSettings settings = kExhaust;
    // The offset is added before the cut to whole pixels: with Ship.x at 100.7 the box runs from
    // 114 to 125.
    settings.left = static_cast<int32_t>(x + kNozzleX);
    settings.top = static_cast<int32_t>(y + kNozzleY);
    settings.right = static_cast<int32_t>(x + (kNozzleX + kExhaustWidth));
    settings.bottom = static_cast<int32_t>(y + (kNozzleY + kExhaustHeight));
    // The 0 lets each particle's sideways speed flip at random; the 1 keeps the vertical speed
    // positive, which is downward. Assigning destroys an earlier stream.
    boosterFlame = std::make_unique<ParticleStream>(settings, 0, 1);
}
