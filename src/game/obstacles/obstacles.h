#pragma once
// Everything the game loop and the level set-up call on the level's hazards: debris,
// space storms, meteors, deadmine fields, photon turrets and their photons, black holes,
// supernovas, and their explosions. The object tables are declared in each kind's header.
#include <cstdint>

#include "game/effects/explosions.h"

// The "Loading: obstacles" stage: empties every object table, then creates each kind's
// sprites followed by its objects, in the order debris, meteors, deadmine fields, photon
// turrets, supernovas, black holes. Also sets every obstacle and explosion step timer to
// now. Powerups, the game-over picture and the HUD are not part of it.
void LoadObstacles();

// The "Enjoy the ride." stage's space storms: LevelParams.storms boxes of 100 x 100.
void CreateSpaceStorms();

// Per-tick steps, in the order the game loop calls them.
void UpdatePhotons();
void UpdateBlackHoles();
void UpdateSupernovas();
// (the seven explosion steps of game/effects/explosions.h come here)
void UpdateMeteors();
void UpdateDeadmines();
void UpdatePhotonTurrets();
void UpdateLargeDebris();
void UpdateMediumDebris();
void UpdateSmallDebris();

// The end of a pause of `d` ms: every supernova that has not exploded yet moves its
// running wait forward by d, so the pause does not count.
void ShiftSupernovaTimers(uint32_t d);
