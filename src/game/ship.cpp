#include "game/ship.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "audio/ogg_sound.h"
#include "audio/sound_catalogue.h"
#include "game/effects/booster_exhaust.h"
#include "game/level_sprites.h"
#include "game/records.h"
#include "game/ship_landing.h"
#include "game/tick_keys.h"

namespace {

constexpr double kClimbCap = 4.0;  // the fastest climb on every planet
constexpr float kLeftBeltLimit = 16.0f;
constexpr float kRightBeltLimit = 746.0f;
constexpr float kRightBeltLimitWithGear = 739.0f;  // the gear picture is 7 pixels wider each side
constexpr double kBeltPush = 3.5;
constexpr int32_t kScrollLine = 285;   // the view scrolls while the craft sits on this line
constexpr int32_t kSurfaceBand = 550;  // from here down the craft rests on the ground
constexpr double kGround = 551.0;
constexpr double kLandingFall = 0.4;  // the fastest fall that still lands
constexpr double kHardImpact = 2.0;   // a softer strike costs nothing
constexpr double kSteerTop = 2.0;     // steering adds speed only up to this
constexpr double kPowerDescentFall = 8.0;
constexpr float kGearShift = 7.0f;
constexpr double kBounceLoss = 0.5;
constexpr double kBouncePitchSpan = 6.0;
constexpr double kBouncePitchStep = 5000.0;

int32_t Trunc(double value) {
    return static_cast<int32_t>(value);
}

void SwapCraftPictures() {
    std::swap(shipSprite, shipLandingSprite);
    std::swap(shieldSprite, shieldLandingSprite);
}

// Speeds never fall below the planet's floor; a spent fall or climb restarts gently.
void ApplySpeedFloors() {
    float minSpeed = LevelParams.minSpeed;
    if (Ship.fallSpeed < minSpeed) {
        Ship.fallSpeed = LevelParams.gravity.load();
    }
    if (Ship.climbSpeed < minSpeed) {
        Ship.climbSpeed = LevelParams.thrust.load();
    }
    if (Ship.climbSpeed > kClimbCap) {
        Ship.climbSpeed = static_cast<float>(kClimbCap);
    }
    if (Ship.leftSpeed < minSpeed) {
        Ship.leftSpeed = minSpeed;
    }
    if (Ship.rightSpeed < minSpeed) {
        Ship.rightSpeed = minSpeed;
    }
}

void ApplyPowerDescent() {
    if (LevelState.powerDescent && !Ship.descentLatched) {
        Ship.savedFallSpeed = Ship.fallSpeed.load();
        Ship.climbSpeed = 0.0f;
        Ship.fallSpeed = static_cast<float>(kPowerDescentFall);
        Ship.descentLatched = 1;
    } else if (!LevelState.powerDescent && Ship.descentLatched) {
        Ship.fallSpeed = Ship.savedFallSpeed.load();
        Ship.descentLatched = 0;
    }
}

void HitBelt() {
    if (!CraftInPlay()) {
        return;
    }
    if (!TickKeys().shield && !LevelState.powerDescent && !LevelState.noBelts && !Cheats.noDamage) {
        Ship.hull -= LevelParams.beltDamage;
        Ship.hitFlash = 1;
        PlayEffect(radiationBeltSurgeSound);
    } else if (!LevelState.noBelts) {
        PlayEffect(shieldUpHitSound);
    }
}

// The belts throw the craft back into the shaft, also while KillRad has switched them off.
void PushOffBelts() {
    if (Ship.x <= kLeftBeltLimit) {
        Ship.x = kLeftBeltLimit;
        Ship.rightSpeed = static_cast<float>(kBeltPush);
        Ship.leftSpeed = 0.0f;
        HitBelt();
    }
    float limit = Ship.gearDown ? kRightBeltLimitWithGear : kRightBeltLimit;
    if (Ship.x >= limit) {
        Ship.x = limit;
        Ship.leftSpeed = static_cast<float>(kBeltPush);
        Ship.rightSpeed = 0.0f;
        HitBelt();
    }
}

void ChangeVerticalSpeed() {
    float gravity = LevelParams.gravity;
    float thrust = LevelParams.thrust;
    if (!TickKeys().booster || LevelState.powerDescent) {
        if (boosterFlame != nullptr) {
            boosterFlame->Stop();
        }
        if (Ship.fallSpeed < LevelParams.maxFallSpeed) {
            Ship.fallSpeed = Ship.fallSpeed + gravity;
        }
        if (Ship.climbSpeed > 0) {
            Ship.climbSpeed = Ship.climbSpeed - gravity;
        }
    } else if (LevelState.endTick == kTimeNotSet) {
        if (boosterFlame != nullptr) {
            boosterFlame->Start();
        }
        if (Ship.climbSpeed < LevelParams.maxClimbSpeed) {
            Ship.climbSpeed = Ship.climbSpeed + thrust;
        }
        if (Ship.fallSpeed > 0) {
            Ship.fallSpeed = Ship.fallSpeed - thrust;
        }
    }
}

// The craft moves on the screen above the scroll line and below it once the view has
// reached the bottom; on the line, the view scrolls instead. A craft coming down onto the
// line while the view can still scroll stops on it, however fast it falls: passing it, it
// would go on down the screen and land in open space with the shaft unflown.
void MoveVertically(int32_t descent) {
    float v = Ship.fallSpeed - Ship.climbSpeed;
    int32_t y = Trunc(Ship.y);
    if (descent + v < 0) {
        if (Ship.y + v > 0) {
            Ship.y = Ship.y + v;
        } else {
            Ship.y = 0.0f;
            Ship.climbSpeed = LevelParams.thrust.load();
        }
        return;
    }
    if (y <= kScrollLine) {
        bool viewScrolls = descent + v <= LevelState.depth;
        if (viewScrolls && y >= kScrollLine) {
            Ship.descent = Ship.descent + v;
        } else {
            Ship.y = Ship.y + v;
            if (viewScrolls && Trunc(Ship.y) > kScrollLine) {
                Ship.y = static_cast<float>(kScrollLine);
            }
        }
    } else if (!Ship.landed) {
        Ship.y = Ship.y + v;
        if (Ship.y <= static_cast<float>(kScrollLine)) {
            Ship.y = static_cast<float>(kScrollLine);
        }
    }
}

void SlowSideways(double loss) {
    float minSpeed = LevelParams.minSpeed;
    if (Ship.leftSpeed > minSpeed) {
        Ship.leftSpeed = static_cast<float>(Ship.leftSpeed - loss);
    }
    if (Ship.rightSpeed > minSpeed) {
        Ship.rightSpeed = static_cast<float>(Ship.rightSpeed - loss);
    }
}

void Drift() {
    Ship.x = Ship.x + (Ship.rightSpeed - Ship.leftSpeed);
}

// The held key's way speeds up to 2.0 and the other way slows to the floor; then the
// craft moves by the difference.
void Steer(Shared<float>& toward, Shared<float>& away) {
    float minSpeed = LevelParams.minSpeed;
    if (toward < kSteerTop) {
        toward = toward + minSpeed;
    }
    if (away > minSpeed) {
        away = away - minSpeed;
    }
    Drift();
}

// The keys are read once, so a key that changes during the tick cannot steer and drift at
// once.
void FlySideways() {
    bool left = TickKeys().left;
    bool right = TickKeys().right;
    bool powerDescent = LevelState.powerDescent;
    if (left && right && !powerDescent) {
        SlowSideways(LevelParams.steerBrake);
        Drift();
    } else if (left && !right) {
        Steer(Ship.leftSpeed, Ship.rightSpeed);
    } else if (right && !left) {
        Steer(Ship.rightSpeed, Ship.leftSpeed);
    }
    if ((!left && !right) || powerDescent) {
        SlowSideways(LevelParams.drift);
        Drift();
    }
}

// On the ground the keys do nothing and the craft soon stands still; it lands once both
// sideways speeds are at the floor and it falls slowly enough.
void RestOnSurface() {
    float minSpeed = LevelParams.minSpeed;
    SlowSideways(2.0 * minSpeed);
    if (Ship.leftSpeed == minSpeed && Ship.rightSpeed == minSpeed &&
        Ship.fallSpeed <= kLandingFall && LevelState.endTick == kTimeNotSet) {
        LandShip();
    }
}

void LowerGear() {
    SwapCraftPictures();
    Ship.x = Ship.x - kGearShift;
    Ship.gearDown = 1;
    PlayEffect(openLandingGearSound);
}

void RaiseGear() {
    SwapCraftPictures();
    Ship.x = Ship.x + kGearShift;
    Ship.gearDown = 0;
}

// The bounce is pitched by the impact: the harder, the higher.
void PlayBounce(double fall, double climb) {
    OggSound* bounce = bounceOnPlanetSound;
    if (bounce == nullptr) {
        return;
    }
    bounce->Stop();
    double hz = bounceBaseFrequency - (kBouncePitchSpan - fall - climb) * kBouncePitchStep;
    // A base under 30000 Hz could give a negative pitch, which as a frequency would wrap to
    // the highest; it stays at the lowest instead.
    int64_t pitch = std::clamp<int64_t>(static_cast<int64_t>(hz), 0, UINT32_MAX);
    bounce->SetFrequency(static_cast<uint32_t>(pitch), 0);
    PlayEffect(bounce);
}

void StrikeSurface() {
    float fall = Ship.fallSpeed;
    float climb = Ship.climbSpeed;
    if (fall > climb && fall - climb > kHardImpact) {
        Ship.hull = Trunc(Ship.hull - 2.0 * (fall - climb));
        Ship.hitFlash = 1;
    }
    PlayBounce(fall, climb);
    Ship.fallSpeed = climb;
    Ship.climbSpeed = static_cast<float>(fall - kBounceLoss);
    Ship.y = static_cast<float>(kSurfaceBand);
}

void MoveSideways() {
    if (Trunc(Ship.y) < kSurfaceBand) {
        FlySideways();
    } else {
        RestOnSurface();
    }
    if (Ship.y < 0) {
        Ship.y = 0.0f;
    }
    if (Trunc(Ship.y) > kScrollLine) {
        if (!Ship.gearDown) {
            LowerGear();
        }
        if (Ship.y >= kGround) {
            StrikeSurface();
        }
    }
    if (Trunc(Ship.y) <= kScrollLine && Ship.gearDown) {
        RaiseGear();
    }
}

// The exhaust is born just under the craft's nozzle, in world coordinates.
void StepExhaust(int32_t descent) {
    if (boosterFlame == nullptr) {
        return;
    }
    float x = Ship.x;
    float y = Ship.y;
    int32_t nozzle = Ship.gearDown ? kNozzleXWithGear : kNozzleX;
    boosterFlame->SetRect(Trunc(x + nozzle), Trunc(descent + y + kNozzleY),
                          Trunc(x + nozzle + kExhaustWidth),
                          Trunc(descent + y + (kNozzleY + kExhaustHeight)));
    boosterFlame->Step();
}

void DrawCraft() {
    if (Ship.alive && shipSprite != nullptr) {
        shipSprite->Draw(Trunc(Ship.x), Trunc(Ship.y));
    }
}

}  // namespace

bool CraftInPlay() {
    return Ship.alive && !Ship.landed;
}

void UpdateShip() {
    int32_t descent = Trunc(Ship.descent);
    if (Ship.inBlackHole) {
        Ship.x = Ship.x + (Ship.rightSpeed - Ship.leftSpeed);
        Ship.y = Ship.y + (Ship.fallSpeed - Ship.climbSpeed);
    } else {
        ApplySpeedFloors();
        ApplyPowerDescent();
        PushOffBelts();
        if (Ship.hull <= 0) {
            return;  // a destroyed craft neither moves nor is drawn
        }
        ChangeVerticalSpeed();
        MoveVertically(descent);
        MoveSideways();
    }
    StepExhaust(descent);
    DrawCraft();
}
