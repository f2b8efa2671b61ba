#pragma once
// The craft's booster exhaust: light cyan pixels that leave downward under the craft while
// the booster is held, and fade out in 0.1 to 0.5 s. Level set-up creates it at the craft
// and it goes with the rest of the level; the craft moves, starts, stops and steps it.
#include <memory>

#include "game/effects/particles.h"

extern std::unique_ptr<ParticleStream>& boosterFlame;

void CreateBoosterExhaust();
