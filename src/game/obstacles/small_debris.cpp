/*
 * Runs the small chips from loading to their destruction against the craft. LoadSmallDebris makes
 * the picture before FillDebrisTable hands it to the pieces. UpdateSmallDebris then takes each
 * live piece through its edge checks, move, storm step, spin and contact test, in that order. The
 * contact test is given only the shared sprite, so it has to follow the same piece's Update.
 */
#include "game/obstacles/small_debris.h"

#include "audio/sound_catalogue.h"
#include "game/level_sprites.h"
#include "game/obstacles/obstacle_contact.h"
#include "game/obstacles/obstacle_timers.h"
#include "game/obstacles/space_storms.h"
#include "game/records.h"
#include "game/ship.h"
#include "game/tick_time.h"
#include "render/collision.h"

namespace {

constexpr int32_t kSize = 15;
constexpr uint32_t kSpinMs = 20;

// With the shield up, meeting either the craft's or the shield's picture counts, but not while the
// piece also touches the planet.
bool Touches(const Sprite* sprite) {
    if (!CraftInPlay()) {
        return false;
    }
    bool met = SpritesCollide(sprite, shipSprite.get()) ||
               (ShieldActive() && SpritesCollide(sprite, shieldSprite.get()));
    return met && !TouchesPlanet(sprite);
}

void TestCollision(SmallDebris& piece) {
    if (!Touches(smallDebrisSprite.get())) {
        return;
    }
    if (!ShieldActive()) {
        Ship.hull -= 5;
        Ship.hitFlash = 1;
        PlayObstacleSound(hitSound);
    } else {
        PlayObstacleSound(shieldUpHitSound);
    }
    PlayObstacleSound(explosion3Sound);
    piece.Destroy();
}

}  // namespace

SmallDebris::SmallDebris(Sprite* sprite) : DriftingDebris(sprite, 1.0f) {}

void LoadSmallDebris() {
    smallDebrisSprite = CreateLevelSprite("SMALLDEBRIS");
    sdExplodeSprite = CreateLevelSprite("SDEXPLODE");
    FillDebrisTable(smallDebris, LevelParams.smallDebris, smallDebrisSprite.get());
}

void UpdateSmallDebris() {
    // Read once before the loop, so the pieces spin on the same pass: with the last step at 1000,
    // at tick 1020.
    bool spinDue = TickNow() - obstacleTimers.smallSpinTick >= kSpinMs;
    bool stepped = false;
    for (int i = 0; i < kMovingDebrisSlots; ++i) {
        SmallDebris* piece = smallDebris[i].get();
        if (piece == nullptr || !piece->alive) {
            continue;
        }
        RecycleDebris(piece->y);
        if (piece->x < kShaftLeft) {
            piece->MoveRight();
        }
        if (piece->x + kSize > kShaftRight) {
            piece->MoveLeft();
        }
        if (piece->y <= 0.0f) {
            piece->MoveDown();
        }
        piece->Update();
        StormStep(*piece);
        if (!Cheats.altSprites && spinDue) {
            SpinDebrisFrame(piece->column, piece->row, piece->IsMovingRight());
            stepped = true;
        }
        if (RowOnScreen(piece->y)) {
            TestCollision(*piece);
        }
    }
    // If no piece stepped, the timer stays put and the spin remains due.
    if (stepped) {
        obstacleTimers.smallSpinTick = TickNow();
    }
}
