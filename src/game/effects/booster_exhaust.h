#pragma once
// The craft's booster exhaust: light cyan pixels that leave downward under the craft while
// the booster is held, and fade out in 0.1 to 0.5 s. Level set-up creates it at the craft
// and the level's clean-up frees it; the craft moves, starts, stops and steps it.
#include "game/effects/particles.h"

extern ParticleStream* boosterFlame;

void CreateBoosterExhaust();
void FreeBoosterExhaust();
