/*
 * Creates the level's large debris and runs it call by call. UpdateLargeDebris moves and draws the
 * live pieces, and on alternate calls also tests them against the craft and turns them at the
 * edges. The pieces share one picture, and contact is judged from where that picture was last
 * drawn, so a piece has to be tested right after its own draw. The spin timer and the toggle are
 * shared by the whole table.
 */
#include "game/obstacles/large_debris.h"

#include "audio/sound_catalogue.h"
#include "game/level_sprites.h"
#include "game/obstacles/debris_bounce.h"
#include "game/obstacles/obstacle_contact.h"
#include "game/obstacles/obstacle_timers.h"
#include "game/random.h"
#include "game/records.h"
#include "game/tick_time.h"
#include "render/sprite.h"

namespace {

constexpr int32_t kSize = 90;
// A new piece starts in the first columns, and this far above the planet surface or more.
constexpr int32_t kStartColumns = 600;
constexpr int32_t kSurfaceMargin = 200;
constexpr int32_t kHullLost = 20;  // an unshielded hit
constexpr uint32_t kSpinMs = 30;

void TestCollisions(int i) {
    LargeDebris& piece = *largeDebris[i];
    // The slot number goes along because the bounce function finds the piece by index; a true
    // result means the shield took the hit and the piece must go.
    if (ShieldDestroysBouncingDebris(i, largeDebrisSprite.get(), piece.lastHit, kHullLost,
                                     BounceOffLargeDebris, explosion1Sound)) {
        piece.Destroy();
    }
}

}  // namespace

LargeDebris::LargeDebris(Sprite* sprite) : sprite(sprite) {
    vx = DrawDebrisSpeed(0.2f, 0.1f);
    vy = DrawDebrisSpeed(0.2f, 0.1f);
    x = static_cast<float>(RandomOneTo(kStartColumns));
    y = RandomDebrisHeight(kSurfaceMargin);
    vx = RandomSign(vx);
    vy = RandomSign(vy);
}

void LargeDebris::Update() {
    if (!alive) {
        return;
    }
    prevX = x;
    prevY = y;
    DrawAndMoveDebris(sprite, column, row, x, y, vx, vy);
}

void LargeDebris::MoveLeft() {
    // Only a rightward speed is turned, so a piece still past the edge at the next check keeps its
    // new course: -0.2 stays -0.2 instead of flipping back.
    if (vx > 0.0f) {
        vx = -vx;
    }
}

void LargeDebris::MoveRight() {
    if (vx < 0.0f) {
        vx = -vx;
    }
}

void LargeDebris::MoveDown() {
    if (vy < 0.0f) {
        vy = -vy;
    }
}

void LargeDebris::Destroy() {
    alive = 0;
    exploding = 1;
    column = 1;
    row = 1;
}

void LoadLargeDebris() {
    largeDebrisSprite = CreateLevelSprite("LARGEDEBRIS");
    ldExplodeSprite = CreateLevelSprite("LDEXPLODE");
    FillDebrisTable(largeDebris, LevelParams.largeDebris, largeDebrisSprite.get());
}

void UpdateLargeDebris() {
    // Decided once before the loop, so the pieces step their frames in the same call.
    bool spinDue = TickNow() - obstacleTimers.largeSpinTick >= kSpinMs;
    bool stepped = false;
    for (int i = 0; i < kMovingDebrisSlots; ++i) {
        LargeDebris* piece = largeDebris[i].get();
        if (piece == nullptr || !piece->alive) {
            continue;
        }
        RecycleDebris(piece->y);
        piece->Update();
        if (obstacleTimers.largeCheckToggle) {
            if (piece->y <= 0.0f) {
                piece->MoveDown();
            }
            if (piece->alive && RowOnScreen(piece->y)) {
                TestCollisions(i);
            }
            if (piece->x < kShaftLeft) {
                piece->MoveRight();
            }
            if (piece->x + kSize > kShaftRight) {
                piece->MoveLeft();
            }
        }
        // The collision test may just have destroyed the piece, and then its frame must stay at
        // the 1, 1 that Destroy set.
        if (piece->alive && !Cheats.altSprites && spinDue) {
            SpinDebrisFrame(piece->column, piece->row, piece->IsMovingRight());
            stepped = true;
        }
    }
    obstacleTimers.largeCheckToggle = !obstacleTimers.largeCheckToggle;
    // With nothing stepped the timer stays due, so the next live piece spins without waiting.
    if (stepped) {
        obstacleTimers.largeSpinTick = TickNow();
    }
}

void BounceOffLargeDebris(int i) {
    LargeDebris& piece = *largeDebris[i];
    int32_t top = piece.sprite != nullptr ? piece.sprite->drawnRect.top : 0;
    BounceCraftOffDebris(piece.vx, piece.vy, top);
    piece.lastHit = TickNow();
}
