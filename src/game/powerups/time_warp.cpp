/*
 * Holds a timed powerup that, unlike the other held kinds, keeps its icon blinking while the
 * effect runs. Update drives the timer and DrawIcon the blink.
 */
#include "game/powerups/time_warp.h"

#include "game/powerups/powerup_sprites.h"
#include "game/powerups/timed_effect.h"
#include "game/tick_time.h"

TimeWarp::TimeWarp() : x(RandomPowerupX()), y(RandomPowerupY()) {}

void TimeWarp::Update() {
    if (onField) {
        DrawPowerupOnField(powerupTimeSprite.get(), x, y);
    }
    if (RunTimedEffect(activatedAt, kLastsMs, LevelState.timeFrozen)) {
        // Stops the blink as well; otherwise DrawIcon would keep turning showIcon back on.
        blinkStart = kTimeNotSet;
        showIcon = 0;
    }
}

void TimeWarp::DrawIcon() {
    if (blinkStart != kTimeNotSet) {
        uint32_t now = TickNow();
        uint32_t t = now - blinkStart;
        // Each cycle is off until kBlinkOffMs, then on until kBlinkMs, then starts again from now.
        if (t < kBlinkOffMs) {
            showIcon = 0;
        } else if (t < kBlinkMs) {
            showIcon = 1;
        } else {
            showIcon = 0;
            blinkStart = now;
        }
    }
    if (showIcon) {
        DrawPowerupIconSprite(powerupTimeSprite.get(), kPowerupIconX);
    }
}

void TimeWarp::PickUp() {
    onField = 0;
    showIcon = 1;
    blinkStart = kTimeNotSet;
}

void TimeWarp::Activate() {
    if (used) {
        return;
    }
    uint32_t now = TickNow();
    activatedAt = now;
    blinkStart = now;
    used = 1;
}

void TimeWarp::ShiftTimer(uint32_t elapsed) {
    // Only activatedAt moves; after a long pause DrawIcon finds the blink cycle over and begins a
    // new one.
    ShiftTimedEffect(activatedAt, elapsed);
}
