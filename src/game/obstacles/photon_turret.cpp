/*
 * Aims, fires and draws the fixed turrets and handles their contact with the craft.
 * LoadPhotonTurrets makes the shared pictures before the turrets, which keep plain pointers to
 * them. UpdatePhotonTurrets then reads the craft's position once per pass and hands it to the
 * Update of each turret in use, which picks a frame from AimAngle, calls Fire when a shot is due
 * and draws. Contact is tested straight after that draw, because the turrets share one sprite and
 * the test is given nothing else. Turrets and photons hold world rows and the craft a screen row,
 * so ViewTop converts between them.
 */
#include "game/obstacles/photon_turret.h"

#include <algorithm>
#include <cmath>

#include "audio/sound_catalogue.h"
#include "game/level_sprites.h"
#include "game/obstacles/obstacle_contact.h"
#include "game/random.h"
#include "game/records.h"
#include "game/tick_time.h"
#include "game/view.h"
#include "render/sprite.h"

namespace {

constexpr double kPi = 3.14159;
constexpr int32_t kSize = 116;
constexpr int32_t kHalf = 58;
constexpr int32_t kPhotonSize = 28;
constexpr int32_t kMuzzle = 64;  // photons start this far from the turret's centre
constexpr uint32_t kShotMs = 750;
constexpr uint32_t kRepeatHitMs = 200;
constexpr int32_t kHullLost = 20;  // an unshielded touch
constexpr int32_t kFrameColumns = 7;
constexpr double kDegreesPerHalfTurn = 180.0;
constexpr double kPhotonSpeed = 2.0;
// Where a turret stands: its corner in these columns, and rows from the second screen down
// to this far above the planet surface.
constexpr int32_t kFirstColumn = 60;
constexpr int32_t kLastColumn = 624;
constexpr int32_t kFirstRow = 800;
constexpr int32_t kSurfaceMargin = 200;

bool PhotonGone(const Photon& photon) {
    float row = ScreenRow(photon.y);
    return photon.x < -kPhotonSize || photon.x > kScreenWidth || row < -kPhotonSize ||
           row > kScreenHeight;
}

void TestCollisions(int i) {
    PhotonTurret& turret = *photonTurrets[i];
    if (HitsBareCraft(photonTurretSprite.get())) {
        // BounceOffTurret sets lastHit, so for the next 200 ms a bare touch does nothing; another
        // swap of the speeds could send the craft back into the turret.
        if (TickNow() - turret.lastHit >= kRepeatHitMs) {
            Ship.hull -= kHullLost;
            Ship.hitFlash = 1;
            BounceOffTurret(i);
            PlayObstacleSound(hitSound);
        }
    } else if (HitsShield(photonTurretSprite.get())) {
        if (!LevelState.powerDescent) {
            BounceOffTurret(i);
        }
        PlayObstacleSound(shieldUpHitSound);
    }
}

}  // namespace

PhotonTurret::PhotonTurret(Sprite* turretSprite, Sprite* photonSprite, int32_t x, int32_t y)
    : x(x), y(y), turretSprite(turretSprite), photonSprite(photonSprite) {
    row = RandomRange(1, 7);
    // RandomRange leaves out its upper bound, so row 6 gets columns 1 to 6: 5 x 7 + 6 = 41 frames.
    column = row == 6 ? RandomRange(1, 7) : RandomRange(1, 8);
}

int32_t PhotonTurret::FrameIndex() const {
    return (row - 1) * kFrameColumns + column;
}

void PhotonTurret::SetFrameIndex(int32_t n) {
    if (n <= kFrameColumns) {
        column = n;
        row = 1;
    } else if (n <= kTurretDirections) {
        column = n % kFrameColumns;
        row = n / kFrameColumns + 1;
        // Frame 14 arrives here as column 0, row 3 and becomes column 7, row 2.
        if (column == 0) {
            column = kFrameColumns;
            --row;
        }
    } else {
        column = 6;
        row = 6;
    }
}

bool PhotonTurret::OnScreen() const {
    int32_t row = y - ViewTop();
    return row >= -kSize && row <= kScreenHeight;
}

float PhotonTurret::AimAngle(int32_t shipX, int32_t shipY) const {
    double dx = (shipX + kCraftCentreX) - (x + kHalf);
    double dy = (shipY + kCraftCentreY) - (y - ViewTop() + kHalf);
    // Rows grow downward, so dy is negated: a craft straight above gives 90.
    double degrees = std::atan2(-dy, dx) * kDegreesPerHalfTurn / kPi;
    if (degrees < 0.0) {
        degrees += kDegreesPerTurn;
    }
    return static_cast<float>(degrees);
}

void PhotonTurret::Update(int32_t shipX, int32_t shipY) {
    if (alive && OnScreen()) {
        // One frame spans 360 / 41, about 8.78 degrees: 90 degrees gives frame 10, and anything
        // under 8.78 gives 0, which is no frame.
        int32_t n = static_cast<int32_t>(AimAngle(shipX, shipY) / angleStep);
        if (n == 0) {
            n = kTurretDirections;  // straight right is the last frame
        }
        if (n != FrameIndex()) {
            SetFrameIndex(n);
        }
        // lastShot stands still out of view, so a turret that comes into view after a longer gap
        // fires at once.
        if (TickNow() - lastShot >= kShotMs && Ship.alive && !LevelState.timeFrozen) {
            Fire(shipX, shipY);
            lastShot = TickNow();
        }
    }
    // Outside the alive and view tests, so the photons of a destroyed or distant turret are still
    // dropped.
    std::erase_if(photons, [](const std::unique_ptr<Photon>& p) { return PhotonGone(*p); });
    if (alive && OnScreen() && turretSprite != nullptr) {
        turretSprite->SetFrame(column, row);
        turretSprite->Draw(x, y - ViewTop());
    }
}

void PhotonTurret::Fire(int32_t shipX, int32_t shipY) {
    double a = AimAngle(shipX, shipY) * kPi / kDegreesPerHalfTurn;
    // At 0 degrees the corner is x + 64 + 58 - 14 = x + 108, which puts the photon's centre 64
    // right of the turret's.
    float px = static_cast<float>(
        static_cast<int32_t>(kMuzzle * std::cos(a) + x + kHalf - kPhotonSize / 2));
    float py = static_cast<float>(
        static_cast<int32_t>(-kMuzzle * std::sin(a) + y + kHalf - kPhotonSize / 2));
    float vx = static_cast<float>(kPhotonSpeed * std::cos(a));
    float vy = static_cast<float>(-kPhotonSpeed * std::sin(a));
    photons.push_back(std::make_unique<Photon>(photonSprite, px, py, vx, vy));
    PlayObstacleSound(photonShootSound);
}

void PhotonTurret::Destroy() {
    alive = 0;
    exploding = 1;
    column = 1;
    row = 2;  // the turret's blast starts one row into the large-debris explosion
}

int PhotonTurretsInUse() {
    return std::clamp<int>(LevelParams.photonTurrets, 0, kPhotonTurrets);
}

void LoadPhotonTurrets() {
    photonTurretSprite = CreateLevelSprite("PHOTONTURRET");
    photonSprite = CreateLevelSprite("PHOTON");
    photonDieSprite = CreateLevelSprite("PHOTONDIE");
    int32_t depth = LevelState.depth;
    for (int i = 0; i < PhotonTurretsInUse(); ++i) {
        int32_t x = RandomRange(kFirstColumn, kLastColumn);
        // A depth of 5000 gives rows 800 to 4799; the depth must exceed 1000 or the range is
        // empty.
        int32_t y = RandomRange(kFirstRow, depth - kSurfaceMargin);
        photonTurrets[i] =
            std::make_unique<PhotonTurret>(photonTurretSprite.get(), photonSprite.get(), x, y);
    }
}

void UpdatePhotonTurrets() {
    int32_t shipX = static_cast<int32_t>(Ship.x.load());
    int32_t shipY = static_cast<int32_t>(Ship.y.load());
    for (int i = 0; i < PhotonTurretsInUse(); ++i) {
        PhotonTurret* turret = photonTurrets[i].get();
        if (turret == nullptr) {
            continue;
        }
        turret->Update(shipX, shipY);
        int32_t row = turret->y - ViewTop();
        // Narrower than OnScreen: a turret partly above the screen aims and fires but is not
        // tested for contact.
        if (turret->alive && row >= 0 && row < kScreenHeight) {
            TestCollisions(i);
        }
    }
}

// Swaps the opposite speeds through copies, since each assignment overwrites one that is still
// needed. Speeds passed to leftSpeed and climbSpeed lose their fraction: rightSpeed 2.7 becomes
// leftSpeed 2.
void BounceOffTurret(int i) {
    float left = Ship.leftSpeed;
    float right = Ship.rightSpeed;
    float fall = Ship.fallSpeed;
    float climb = Ship.climbSpeed;
    Ship.rightSpeed = left;
    Ship.leftSpeed = std::trunc(right);
    Ship.fallSpeed = climb;
    Ship.climbSpeed = std::trunc(fall);
    photonTurrets[i]->lastHit = TickNow();
}
