/*
 * Holds a powerup whose effect runs on a timer. Activate only stores the start time; Update hands
 * it to RunTimedEffect each tick together with the level flag, even after the pickup has left the
 * field.
 */
#include "game/powerups/power_descent.h"

#include "game/powerups/powerup_sprites.h"
#include "game/powerups/timed_effect.h"
#include "game/tick_time.h"

PowerDescent::PowerDescent() : x(RandomPowerupX()), y(RandomPowerupY()) {}

void PowerDescent::Update() {
    if (onField) {
        DrawPowerupOnField(powerupDownSprite.get(), x, y);
    }
    RunTimedEffect(activatedAt, kLastsMs, LevelState.powerDescent);
}

void PowerDescent::DrawIcon() {
    if (showIcon) {
        DrawPowerupIconSprite(powerupDownSprite.get(), kPowerupIconX);
    }
}

void PowerDescent::PickUp() {
    onField = 0;
    showIcon = 1;
}

void PowerDescent::Activate() {
    // Without this test a held key would keep restarting the 2000 ms.
    if (used) {
        return;
    }
    activatedAt = TickNow();
    showIcon = 0;
    used = 1;
}

void PowerDescent::ShiftTimer(uint32_t elapsed) {
    ShiftTimedEffect(activatedAt, elapsed);
}
