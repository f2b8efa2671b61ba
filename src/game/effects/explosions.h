#pragma once
// The explosion animations: one per-tick step for each kind of obstacle. They keep no
// data of their own; each object's `exploding` flag (a photon's `dying`) and its frame
// say what is playing. The game loop calls them once a tick, in this order, before the
// obstacles move.
#include <cstdint>

void UpdateMineExplosions();
void UpdateMeteorExplosions();
void UpdatePhotonFades();
void UpdateTurretExplosions();
void UpdateLargeDebrisExplosions();
void UpdateMediumDebrisExplosions();
void UpdateSmallDebrisExplosions();

// The last frame step of each kind; level loading sets them all to `now`.
void ResetExplosionTimers(uint32_t now);
