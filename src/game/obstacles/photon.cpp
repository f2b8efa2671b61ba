/*
 * Moves the photons that the turrets fire and settles their contact with the craft. UpdatePhotons
 * goes through the turrets' own photon lists; each live photon steps its frame, moves and draws,
 * and is then tested. A hit ends in Stop, which leaves the photon dying.
 */
#include "game/obstacles/photon.h"

#include <memory>

#include "audio/sound_catalogue.h"
#include "game/level_sprites.h"
#include "game/obstacles/frame_cycle.h"
#include "game/obstacles/obstacle_contact.h"
#include "game/obstacles/photon_turret.h"
#include "game/random.h"
#include "game/records.h"
#include "game/tick_time.h"
#include "render/sprite.h"

namespace {

constexpr uint32_t kFrameMs = 15;
constexpr int32_t kHullLost = 10;  // an unshielded hit
constexpr FrameCycle kPhotonFrames{7, 4, 3};

void TestCollisions(Photon& photon) {
    if (HitsBareCraft(photonSprite.get())) {
        Ship.hull -= kHullLost;
        Ship.hitFlash = 1;
        photon.Stop();
        PlayObstacleSound(photonHitSound);
    } else if (HitsShield(photonSprite.get())) {
        photon.Stop();
        PlayObstacleSound(shieldUpHitSound);
        PlayObstacleSound(photonHitSound);
    }
}

}  // namespace

Photon::Photon(Sprite* sprite, float x, float y, float vx, float vy)
    : x(x), y(y), frameTick(TickNow()), vx(vx), vy(vy), sprite(sprite) {
    row = RandomRange(1, 5);
    // The last row has fewer frames, so the row is drawn first and row 4 takes its column from a
    // narrower range.
    column = row == 4 ? RandomRange(1, 4) : RandomRange(1, 8);
}

void Photon::Update() {
    if (!alive) {
        return;
    }
    uint32_t now = TickNow();
    // However late the call, the photon steps one frame at most: after 40 ms it still moves on by
    // one.
    if (now - frameTick >= kFrameMs) {
        StepFrameForward(kPhotonFrames, column, row);
        frameTick = now;
    }
    x += vx;
    y += vy;
    if (sprite != nullptr) {
        sprite->SetFrame(column, row);
        sprite->Draw(static_cast<int32_t>(x), static_cast<int32_t>(ScreenRow(y)));
    }
}

void Photon::Stop() {
    alive = 0;
    dying = 1;
    column = 1;
    row = 1;
}

void UpdatePhotons() {
    for (int t = 0; t < PhotonTurretsInUse(); ++t) {
        PhotonTurret* turret = photonTurrets[t].get();
        if (turret == nullptr) {
            continue;
        }
        // The turret's own state is not asked, so photons already fired fly on without it. They
        // share one picture, so each is tested straight after its draw.
        for (const std::unique_ptr<Photon>& photon : turret->photons) {
            photon->Update();
            if (photon->alive && RowOnScreen(photon->y)) {
                TestCollisions(*photon);
            }
        }
    }
}
