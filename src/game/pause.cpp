#include "game/pause.h"

#include "game/flow.h"
#include "game/obstacles/obstacles.h"
#include "game/powerups/powerups.h"
#include "game/records.h"
#include "game/replay_recorder.h"

void ShiftLevelTimers(uint32_t d) {
    RecordTimersShifted(d);
    ShiftSupernovaTimers(d);
    ShiftPowerupTimers(d);
    LevelState.startTick += d;
    // A pause during the five seconds after a landing or a loss must not count toward
    // them, nor run the stopped level clock backwards: the outcome's time moves too.
    if (LevelState.endTick != kTimeNotSet) {
        LevelState.endTick += d;
    }
}

void ResumeFromPause(uint32_t now) {
    ShiftLevelTimers(now - LevelState.pauseTick);
    LevelState.paused = 0;
    CloseDialogsLeftBehind();  // the pause screen's
}

void HoldLevelWhileHidden(uint32_t now) {
    if (LevelState.hiddenTick == kTimeNotSet && Game.screen == Screen::kPlaying &&
        !LevelState.paused) {
        LevelState.hiddenTick = now;
    }
}

void ResumeFromHiding(uint32_t now) {
    const uint32_t since = LevelState.hiddenTick;
    if (since == kTimeNotSet) {
        return;
    }
    LevelState.hiddenTick = kTimeNotSet;
    if (LevelState.paused) {
        LevelState.pauseTick = since;
    } else {
        ShiftLevelTimers(now - since);
    }
}
