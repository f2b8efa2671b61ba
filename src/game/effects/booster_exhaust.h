#pragma once
// The craft's booster exhaust: light cyan pixels that leave downward under the craft while
// the booster is held, and fade out in 0.1 to 0.5 s. Level set-up creates it at the craft
// and it goes with the rest of the level; the craft moves, starts, stops and steps it.
#include <cstdint>
#include <memory>

#include "game/effects/particles.h"

// The exhaust is born in a box just under the craft's nozzle: from the corner of the craft
// picture, this far across (the gear picture's nozzle sits further) and down.
constexpr int32_t kNozzleX = 14;
constexpr int32_t kNozzleXWithGear = 21;
constexpr int32_t kNozzleY = 24;
constexpr int32_t kExhaustWidth = 11;
constexpr int32_t kExhaustHeight = 10;

extern std::unique_ptr<ParticleStream>& boosterFlame;

void CreateBoosterExhaust();
