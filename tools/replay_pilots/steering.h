#pragma once
// The flying a pilot does, key by key, from what the records show after the last tick:
// down the shaft at a chosen speed and gently onto the ground, sideways toward a column,
// around what lies ahead, and the shield up when something comes close. World coordinates
// are the level's: a screen row plus the view's descent.
#include <cstdint>

// The craft's centre in the world.
float CraftCentreX();
float CraftCentreY();

// The booster held or not, to fall at `cruise` pixels a tick through the shaft and slow
// down over its last stretch so that the craft comes to rest on the ground and lands.
uint8_t Descend(float cruise);
// The booster held while the craft falls faster than `fall` pixels a tick (a climb, for a
// negative `fall`).
uint8_t FallAt(float fall);
// Left or Right held to bring the craft's centre to world column `x`, and to a stop
// there (a column past a belt's edge steers into the belt). Nothing near the ground, where the keys do nothing and the landing wants the
// craft still.
uint8_t SteerToward(float x);

// The column the craft's centre is safest in over the stretch below it: the one farthest
// from the hazards there (debris, meteors, mines, turrets, black holes, supernovas about to
// go off), the current one unless another is clearly safer.
class ClearColumn {
public:
    float Next();

private:
    float column_ = 400.0f;
};

// Shield held while a hazard is within reach of the craft.
uint8_t ShieldWhenClose();
