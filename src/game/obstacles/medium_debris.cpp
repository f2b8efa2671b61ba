/*
 * Creates the level's medium debris and runs it call by call. A live piece is moved and drawn,
 * tested against the craft, turned at the edges, handed to the storm step and then spun. Unlike
 * large debris it is tested on every call. The pieces share one picture and one spin timer, so the
 * contact test has to follow a piece's own draw.
 */
#include "game/obstacles/medium_debris.h"

#include "audio/sound_catalogue.h"
#include "game/level_sprites.h"
#include "game/obstacles/debris_bounce.h"
#include "game/obstacles/obstacle_contact.h"
#include "game/obstacles/obstacle_timers.h"
#include "game/obstacles/space_storms.h"
#include "game/records.h"
#include "game/tick_time.h"
#include "render/sprite.h"

namespace {

constexpr int32_t kSize = 40;
constexpr int32_t kHullLost = 15;  // an unshielded hit
constexpr uint32_t kSpinMs = 20;

void TestCollisions(int i) {
    MediumDebris& piece = *mediumDebris[i];
    if (ShieldDestroysBouncingDebris(i, mediumDebrisSprite.get(), piece.lastHit, kHullLost,
                                     BounceOffMediumDebris, explosion2Sound)) {
        piece.Destroy();
    }
}

}  // namespace

MediumDebris::MediumDebris(Sprite* sprite) : DriftingDebris(sprite, 0.5f) {}

void LoadMediumDebris() {
    mediumDebrisSprite = CreateLevelSprite("MEDIUMDEBRIS");
    mdExplodeSprite = CreateLevelSprite("MDEXPLODE");
    FillDebrisTable(mediumDebris, LevelParams.mediumDebris, mediumDebrisSprite.get());
}

void UpdateMediumDebris() {
    bool spinDue = TickNow() - obstacleTimers.mediumSpinTick >= kSpinMs;
    bool stepped = false;
    for (int i = 0; i < kMovingDebrisSlots; ++i) {
        MediumDebris* piece = mediumDebris[i].get();
        if (piece == nullptr || !piece->alive) {
            continue;
        }
        RecycleDebris(piece->y);
        piece->Update();
        if (piece->alive) {
            // Only the top, left and right edges turn a piece here; at the other end its height is
            // left to RecycleDebris.
            if (piece->y <= 0.0f) {
                piece->MoveDown();
            }
            if (RowOnScreen(piece->y)) {
                TestCollisions(i);
            }
            if (piece->x < kShaftLeft) {
                piece->MoveRight();
            }
            if (piece->x + kSize > kShaftRight) {
                piece->MoveLeft();
            }
        }
        // The stages ask for alive again because TestCollisions can destroy the piece halfway
        // through the loop body.
        if (piece->alive) {
            StormStep(*piece);
        }
        if (piece->alive && !Cheats.altSprites && spinDue) {
            SpinDebrisFrame(piece->column, piece->row, piece->IsMovingRight());
            stepped = true;
        }
    }
    if (stepped) {
        obstacleTimers.mediumSpinTick = TickNow();
    }
}

void BounceOffMediumDebris(int i) {
    MediumDebris& piece = *mediumDebris[i];
    int32_t top = piece.sprite != nullptr ? piece.sprite->drawnRect.top : 0;
    BounceCraftOffDebris(piece.vx, piece.vy, top);
    // Copied only after BounceCraftOffDebris has worked on vx and vy; taken earlier, the cruise
    // speeds would still be those from before the bounce.
    piece.cruiseVx = piece.vx;
    piece.cruiseVy = piece.vy;
    piece.lastHit = TickNow();
}
