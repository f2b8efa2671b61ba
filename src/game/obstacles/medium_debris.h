#pragma once
// Medium debris: 40 x 40 rocks that drift, bounce off the screen edges and can be caught
// by space storms. A hit without the shield costs 15 hull (at most once per 200 ms) and
// bounces the craft; the shield destroys the piece.
#include <cstdint>

#include "game/obstacles/debris_motion.h"
#include "game/obstacles/drifting_debris.h"

class MediumDebris : public DriftingDebris {
public:
    explicit MediumDebris(Sprite* sprite);

    uint32_t lastHit = 0;  // the last unshielded hit on the craft
};

extern DebrisTable<MediumDebris>& mediumDebris;

// The set-up's step: the pictures of the pieces and of their explosion, then
// LevelParams.mediumDebris pieces.
void LoadMediumDebris();

// Slots 0 to 99: recycle, move, draw, test against the craft, turn at the edges, the storm
// step, spin every 20 ms.
void UpdateMediumDebris();

// The craft bounces off the piece in slot i; the piece cruises on at its new speeds.
void BounceOffMediumDebris(int i);
