#pragma once
// Everything the game loop, the level set-up and the pause call on the level's hazards:
// debris, space storms, meteors, deadmine fields, photon turrets and their photons, black
// holes, supernovas, and their explosions. The loading and the tick walk the kinds' table
// (obstacle_kinds.h); the object tables are declared in each kind's header.
#include <cstdint>

#include "game/obstacles/obstacle_kinds.h"

// The "Enjoy the ride." stage's space storms: LevelParams.storms boxes of 100 x 100.
void CreateSpaceStorms();

// The end of a pause of `d` ms: every supernova that has not exploded yet moves its
// running wait forward by d, so the pause does not count.
void ShiftSupernovaTimers(uint32_t d);
