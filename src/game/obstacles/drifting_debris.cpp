/*
 * Gives a piece random speeds and a random place, then moves it each tick while easing its speeds
 * back to the cruise speeds it was born with. Outside pushes change vx and vy alone, whereas the
 * Move methods turn speed and cruise speed together.
 */
#include "game/obstacles/drifting_debris.h"

#include "game/obstacles/debris_motion.h"
#include "game/random.h"
#include "game/records.h"

namespace {

// A new piece starts in the first columns, and this far above the planet surface or more.
constexpr int32_t kStartColumns = 750;
constexpr int32_t kSurfaceMargin = 100;

// Steps are not cut short at the target, so the speed ends up hovering within one step of it: with
// cruise 1.0 and accel 0.06, 0.97 becomes 1.03, then 0.97 again.
float SteerToward(float speed, float cruise, float accel) {
    if (cruise > speed) {
        return speed + accel;
    }
    if (cruise < speed) {
        return speed - accel;
    }
    return speed;
}

}  // namespace

DriftingDebris::DriftingDebris(Sprite* sprite, float speedScale) : sprite(sprite) {
    vx = DrawDebrisSpeed(speedScale, 0.2f);
    vy = DrawDebrisSpeed(speedScale, 0.2f);
    x = static_cast<float>(RandomOneTo(kStartColumns));
    y = RandomDebrisHeight(kSurfaceMargin);
    // Signs come after the draw because DrawDebrisSpeed's floor of 0.2 applies to positive values.
    vx = RandomSign(vx);
    vy = RandomSign(vy);
    cruiseVx = vx;
    cruiseVy = vy;
}

void DriftingDebris::Update() {
    if (!alive) {
        return;
    }
    DrawAndMoveDebris(sprite, column, row, x, y, vx, vy);
    vx = SteerToward(vx, cruiseVx, accel);
    vy = SteerToward(vy, cruiseVy, accel);
}

void DriftingDebris::MoveLeft() {
    if (vx > 0.0f) {
        vx = -vx;
        // Without this flip, SteerToward would gradually turn the piece back to its old direction.
        cruiseVx = -cruiseVx;
    }
}

void DriftingDebris::MoveRight() {
    if (vx < 0.0f) {
        vx = -vx;
        cruiseVx = -cruiseVx;
    }
}

void DriftingDebris::MoveDown() {
    if (vy < 0.0f) {
        vy = -vy;
        cruiseVy = -cruiseVy;
    }
}

// spinLeft overrides a rightward speed, while spinRight matters only when vx is exactly zero.
bool DriftingDebris::IsMovingRight() const {
    if (vx < 0.0f || spinLeft) {
        return false;
    }
    return vx > 0.0f || spinRight;
}

void DriftingDebris::Destroy() {
    alive = 0;
    exploding = 1;
    column = 1;
    row = 1;
}
