#include "game/pause.h"

#include <cstdint>

#include "game/obstacles/obstacles.h"
#include "game/powerups/powerups.h"
#include "game/records.h"
#include "platform/clock.h"

void ResumeFromPause() {
    uint32_t d = platform::GetTickCount() - LevelState.pauseTick;
    ShiftSupernovaTimers(d);
    ShiftPowerupTimers(d);
    LevelState.startTick += d;
    // A pause during the five seconds after a landing or a loss must not count toward
    // them, nor run the stopped level clock backwards: the outcome's time moves too.
    if (LevelState.endTick != kTimeNotSet) {
        LevelState.endTick += d;
    }
    LevelState.paused = 0;
}
