/*
 * Writes the shared level and craft records directly to skip a level's obstacles or its descent;
 * nothing here waits or locks, so the caller has to pick the moment.
 */
#include "support/level_shortcuts.h"

#include "game/records.h"

namespace level_shortcuts {

void ClearObstacles() {
    for (Shared<int32_t>* count :
         {&LevelParams.largeDebris, &LevelParams.mediumDebris, &LevelParams.smallDebris,
          &LevelParams.meteors, &LevelParams.deadmineFields, &LevelParams.photonTurrets,
          &LevelParams.blackHoles, &LevelParams.supernovas, &LevelParams.storms}) {
        *count = 0;
    }
    for (Shared<int32_t>& count : LevelParams.powerups) {
        count = 0;
    }
}

void SetDownAtRest() {
    // Rest is the level's own minimum speed, not a fixed zero.
    const float rest = LevelParams.minSpeed;
    Ship.descent = static_cast<float>(LevelState.depth);
    Ship.y = 550.0f;
    Ship.fallSpeed = rest;
    Ship.climbSpeed = rest;
    Ship.leftSpeed = rest;
    Ship.rightSpeed = rest;
}

}  // namespace level_shortcuts
