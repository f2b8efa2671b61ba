#pragma once
// Photon turrets: fixed guns, 116 x 116, that turn to face the craft while in view (41
// directions) and fire a photon at it every 750 ms. Touching one costs 20 hull without
// the shield (at most once per 200 ms) and bounces the craft back either way.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/obstacles/photon.h"

class Sprite;

// The directions a turret shows, one frame each, round the full turn.
constexpr int32_t kTurretDirections = 41;
constexpr float kDegreesPerTurn = 360.0f;

class PhotonTurret {
public:
    PhotonTurret(Sprite* turretSprite, Sprite* photonSprite, int32_t x, int32_t y);

    int32_t FrameIndex() const;  // 1 to 41, row by row
    void SetFrameIndex(int32_t n);
    bool OnScreen() const;  // up to 116 rows above the screen, down to its bottom
    // Degrees counter-clockwise from the right, 0 to 360, from the turret's centre to the
    // craft's.
    float AimAngle(int32_t shipX, int32_t shipY) const;
    // Aims and fires while in view, drops the photons that left the screen, draws.
    void Update(int32_t shipX, int32_t shipY);
    void Fire(int32_t shipX, int32_t shipY);
    void Destroy();

    int32_t column = 1;  // frame in photonTurretSprite: 7 x 6 grid, 41 frames
    int32_t row = 1;
    int32_t x = 0;  // top-left corner, world
    int32_t y = 0;
    uint32_t lastHit = 0;  // the last bounce of the craft off this turret
    int32_t alive = 1;
    int32_t exploding = 0;
    std::vector<std::unique_ptr<Photon>> photons;  // fired and still on the screen
    uint32_t lastShot = 0;
    float angleStep = kDegreesPerTurn / kTurretDirections;
    Sprite* turretSprite = nullptr;
    Sprite* photonSprite = nullptr;
};

constexpr int kPhotonTurrets = 25;

extern std::array<std::unique_ptr<PhotonTurret>, kPhotonTurrets>& photonTurrets;

// The turrets the level uses: the first LevelParams.photonTurrets.
int PhotonTurretsInUse();

// The set-up's step: the turret, photon and fade pictures, then LevelParams.photonTurrets
// turrets at random places.
void LoadPhotonTurrets();

// Every turret in use: update, then test against the craft on screen.
void UpdatePhotonTurrets();

// The craft's motion reversed off turret i.
void BounceOffTurret(int i);
