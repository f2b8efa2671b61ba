/*
 * Steps and draws the explosions, one pass over a kind's objects per call. Each pass asks Due
 * once, hands every playing object to PlayExplosion, and ends those whose last frame has been
 * shown. The frame lives in the object, but the timer is shared by its kind, so all explosions of
 * a kind step on the same ticks. The timer is restarted after the loop; restarting it inside would
 * not change the decision already taken, but the passes rely on one decision for all.
 */
#include "game/effects/explosions.h"

#include <memory>

#include "game/level_sprites.h"
#include "game/obstacles/deadmine.h"
#include "game/obstacles/large_debris.h"
#include "game/obstacles/medium_debris.h"
#include "game/obstacles/meteor.h"
#include "game/obstacles/obstacle_contact.h"
#include "game/obstacles/photon_turret.h"
#include "game/obstacles/small_debris.h"
#include "game/records.h"
#include "game/tick_time.h"
#include "render/sprite.h"

namespace {

// A sheet played row by row once: `columns` frames a row, ending after (lastColumn,
// lastRow). Each kind steps every `stepMs` on a timer of its own, and draws its frames
// (left, up) from the object's corner, the blast centred on the object.
struct ExplosionFrames {
    int32_t columns;
    int32_t lastColumn;
    int32_t lastRow;
    uint32_t stepMs;
    float left;
    float up;
};

constexpr ExplosionFrames kLargeDebrisBlast{9, 7, 6, 20, 30, 30};
constexpr ExplosionFrames kMediumDebrisBlast{9, 7, 6, 20, 20, 20};
constexpr ExplosionFrames kSmallDebrisBlast{8, 3, 7, 20, 6, 6};
constexpr ExplosionFrames kMeteorBlast{10, 10, 5, 20, 30, 185};  // on the head, up the tail
constexpr ExplosionFrames kMineBlast{9, 8, 6, 20, 19, 18};
constexpr ExplosionFrames kTurretBlast{9, 7, 6, 20, 18, 30};
constexpr ExplosionFrames kPhotonFade{4, 3, 2, 40, 3, 2};

// When each kind last stepped. A timer stands still while nothing of its kind explodes, so a new
// explosion can be due on its very first tick.
struct ExplosionTimers {
    uint32_t mine = 0;
    uint32_t meteor = 0;
    uint32_t photon = 0;
    uint32_t turret = 0;
    uint32_t large = 0;
    uint32_t medium = 0;
    uint32_t small = 0;
};

ExplosionTimers timers;

// Advances one frame; false once the last frame has been passed.
bool StepFrame(const ExplosionFrames& frames, int32_t& column, int32_t& row) {
    // Tested before advancing, so the last frame stays up for a whole step. Only equality ends the
    // run, so a frame must never start beyond it. Small debris from (1, 1) plays 6 * 8 + 3 = 51
    // frames, at least 1020 ms.
    if (column == frames.lastColumn && row == frames.lastRow) {
        return false;
    }
    if (column < frames.columns) {
        ++column;
    } else {
        // Columns and rows count from 1: with 8 columns, (8, 1) is followed by (1, 2).
        column = 1;
        ++row;
    }
    return true;
}

void DrawFrame(Sprite* sprite, int32_t column, int32_t row, float x, float screenY) {
    // Without a sprite the explosion still steps and ends, only unseen.
    if (sprite != nullptr) {
        // A sheet is shared by all objects of a kind, and ldExplodeSprite by turrets and large
        // debris, so the frame has to be set before each draw.
        sprite->SetFrame(column, row);
        sprite->Draw(static_cast<int32_t>(x), static_cast<int32_t>(screenY));
    }
}

// One tick of one object's explosion: steps when due, draws while it plays. Returns
// whether the object is still playing.
template <typename Object>
bool PlayExplosion(const ExplosionFrames& frames, bool due, Object& object, Sprite* sprite,
                   bool& stepped) {
    if (due) {
        // Set before the step, so an explosion's ending restarts the timer too.
        stepped = true;
        if (!StepFrame(frames, object.column, object.row)) {
            return false;
        }
    }
    // y is a world row and becomes a screen row before the offset is taken off; x is used as it
    // is.
    DrawFrame(sprite, object.column, object.row, static_cast<float>(object.x) - frames.left,
              ScreenRow(static_cast<float>(object.y)) - frames.up);
    return true;
}

bool Due(const ExplosionFrames& frames, uint32_t timer) {
    // Unsigned subtraction stays right when the tick count wraps: a timer 8 ms before the wrap and
    // a tick 12 ms after it give 20, which is due.
    return TickNow() - timer >= frames.stepMs;
}

template <typename Piece>
void PlayDebrisExplosions(const DebrisTable<Piece>& table, const ExplosionFrames& frames,
                          Sprite* sprite, uint32_t& timer) {
    // With this cheat on, nothing is stepped or drawn, and the flags and frames stay as they are.
    if (Cheats.altSprites) {
        return;
    }
    bool due = Due(frames, timer);
    bool stepped = false;
    for (int i = 0; i < kDebrisSlots; ++i) {
        Piece* piece = table[i].get();
        if (piece != nullptr && piece->exploding &&
            !PlayExplosion(frames, due, *piece, sprite, stepped)) {
            piece->exploding = 0;
        }
    }
    if (stepped) {
        // Counts from now, not from the step that was due: after a delay of 70 ms the explosions
        // move on one frame, not three.
        timer = TickNow();
    }
}

// A meteor's explosion runs on its head frame.
struct MeteorFrame {
    // References, so that StepFrame moves the meteor's own headColumn and headRow; the position is
    // only read and can be a copy.
    int32_t& column;
    int32_t& row;
    float x;
    float y;
};

}  // namespace

void ResetExplosionTimers(uint32_t now) {
    // One value for each timer, in a row: a timer added to the struct needs one here too, or it
    // starts at 0.
    timers = ExplosionTimers{now, now, now, now, now, now, now};
}

void UpdateMineExplosions() {
    bool due = Due(kMineBlast, timers.mine);
    bool stepped = false;
    for (DeadmineField& field : deadmineFields) {
        // A count of -1 marks a field to pass over. In the others every mine must exist, since the
        // pointers are not checked.
        if (field.count == -1) {
            continue;
        }
        for (const std::unique_ptr<Deadmine>& mine : field.mines) {
            if (mine->exploding &&
                !PlayExplosion(kMineBlast, due, *mine, mdExplodeSprite.get(), stepped)) {
                mine->exploding = 0;
            }
        }
    }
    if (stepped) {
        timers.mine = TickNow();
    }
}

void UpdateMeteorExplosions() {
    if (Cheats.altSprites) {
        return;
    }
    bool due = Due(kMeteorBlast, timers.meteor);
    bool stepped = false;
    for (const std::unique_ptr<Meteor>& meteor : meteors) {
        if (meteor == nullptr || !meteor->exploding) {
            continue;
        }
        MeteorFrame frame{meteor->headColumn, meteor->headRow, meteor->x, meteor->y};
        if (!PlayExplosion(kMeteorBlast, due, frame, meteorExplodeSprite.get(), stepped)) {
            // No flag is cleared here, unlike for the other kinds: what follows a meteor's
            // explosion is left to its Reset.
            meteor->Reset();
        }
    }
    if (stepped) {
        timers.meteor = TickNow();
    }
}

void UpdatePhotonFades() {
    bool due = Due(kPhotonFade, timers.photon);
    bool stepped = false;
    for (int t = 0; t < PhotonTurretsInUse(); ++t) {
        PhotonTurret* turret = photonTurrets[t].get();
        if (turret == nullptr) {
            continue;
        }
        // The turret's own state is not looked at, so its photons go on fading while it explodes.
        for (const std::unique_ptr<Photon>& photon : turret->photons) {
            if (photon->dying &&
                !PlayExplosion(kPhotonFade, due, *photon, photonDieSprite.get(), stepped)) {
                photon->dying = 0;
            }
        }
    }
    if (stepped) {
        timers.photon = TickNow();
    }
}

void UpdateTurretExplosions() {
    bool due = Due(kTurretBlast, timers.turret);
    bool stepped = false;
    for (int t = 0; t < PhotonTurretsInUse(); ++t) {
        PhotonTurret* turret = photonTurrets[t].get();
        // Uses the sheet of large debris with a timer and offsets of its own.
        if (turret != nullptr && turret->exploding &&
            !PlayExplosion(kTurretBlast, due, *turret, ldExplodeSprite.get(), stepped)) {
            turret->exploding = 0;
        }
    }
    if (stepped) {
        timers.turret = TickNow();
    }
}

void UpdateLargeDebrisExplosions() {
    PlayDebrisExplosions(largeDebris, kLargeDebrisBlast, ldExplodeSprite.get(), timers.large);
}

void UpdateMediumDebrisExplosions() {
    // Shares its sheet with the mines but ends one column earlier, at (7, 6).
    PlayDebrisExplosions(mediumDebris, kMediumDebrisBlast, mdExplodeSprite.get(), timers.medium);
}

void UpdateSmallDebrisExplosions() {
    PlayDebrisExplosions(smallDebris, kSmallDebrisBlast, sdExplodeSprite.get(), timers.small);
}
