/*
 * Works a timer whose only state is the caller's start time: kTimeNotSet means stopped, so a pause
 * must leave that value alone or the effect would seem to run.
 */
#include "game/powerups/timed_effect.h"

#include "game/records.h"
#include "game/tick_time.h"

bool RunTimedEffect(Shared<uint32_t>& activatedAt, uint32_t lastsMs, Shared<int32_t>& flag) {
    if (activatedAt == kTimeNotSet) {
        return false;
    }
    if (MsSinceShifted(activatedAt) < lastsMs) {
        flag = 1;
        return false;
    }
    flag = 0;
    activatedAt = kTimeNotSet;
    return true;
}

void ShiftTimedEffect(Shared<uint32_t>& activatedAt, uint32_t elapsed) {
    if (activatedAt != kTimeNotSet) {
        activatedAt += elapsed;
    }
}
