#pragma once
// Small debris: 15 x 15 chips that drift fast and can be caught by space storms. Any touch
// destroys the chip; without the shield it costs 5 hull. Small chips never bounce the craft.
#include "game/obstacles/debris_motion.h"
#include "game/obstacles/drifting_debris.h"

class SmallDebris : public DriftingDebris {
public:
    explicit SmallDebris(Sprite* sprite);
};

extern DebrisTable<SmallDebris>& smallDebris;

// The set-up's step: the pictures of the pieces and of their explosion, then
// LevelParams.smallDebris pieces.
void LoadSmallDebris();

// Slots 0 to 99: recycle, turn at the edges, move, draw, the storm step, spin every 20 ms,
// test against the craft.
void UpdateSmallDebris();
