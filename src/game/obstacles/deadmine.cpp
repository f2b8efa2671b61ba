#include "game/obstacles/deadmine.h"

#include <algorithm>

#include "audio/sound_catalogue.h"
#include "game/level_sprites.h"
#include "game/obstacles/obstacle_contact.h"
#include "game/random.h"
#include "game/records.h"
#include "render/sprite.h"

namespace {

constexpr int32_t kColumns = 3;
constexpr int32_t kColumnStep = 201;
constexpr int32_t kRowStep = 69;
constexpr int32_t kRowShift = 100;  // every other row sits this far to the right
constexpr int kPlacementTries = 10;
constexpr int32_t kHullLost = 25;  // an unshielded touch
// A field's corner is drawn from these columns (less the field's width) and rows (from the
// first screen's end down to the field's height above the surface, less its margin).
constexpr int32_t kFirstColumn = 60;
constexpr int32_t kLastColumn = 740;
constexpr int32_t kColumnSlack = 59;
constexpr int32_t kFirstRow = 400;
constexpr int32_t kRowSlack = 24;
// The keep-out area around a field's mines: this far before them, and after them on the
// right and at the bottom.
constexpr int32_t kZoneBefore = 200;
constexpr int32_t kZoneRight = 260;
constexpr int32_t kZoneBelow = 176;

struct Zone {
    int32_t left, top, right, bottom;
};

bool Overlap(const Zone& a, const int32_t b[4]) {
    return a.left < b[2] && b[0] < a.right && a.top < b[3] && b[1] < a.bottom;
}

bool ZoneIsFree(const Zone& zone, int placedBefore) {
    for (int f = 0; f < placedBefore; ++f) {
        if (deadmineFields[f].count != -1 && Overlap(zone, deadmineFields[f].zone)) {
            return false;
        }
    }
    return true;
}

void CreateMines(DeadmineField& field, int32_t x0, int32_t y0, int32_t rows) {
    bool shifted = RandomRange(0, 2) == 1;
    for (int32_t k = 0; k < rows; ++k) {
        int32_t s = shifted ? kRowShift : 0;
        for (int32_t j = 0; j < kColumns; ++j) {
            field.mines.push_back(std::make_unique<Deadmine>(
                deadmineSprite.get(), x0 + kColumnStep * j + s, y0 + kRowStep * k));
        }
        shifted = !shifted;
    }
}

void PlaceField(int i) {
    DeadmineField& field = deadmineFields[i];
    int32_t depth = LevelState.depth;
    int32_t rows = RandomRange(3, 6);
    for (int attempt = 0; attempt < kPlacementTries; ++attempt) {
        int32_t x0 = RandomRange(kFirstColumn, kLastColumn - kColumnStep * kColumns + kColumnSlack);
        int32_t y0 = RandomRange(kFirstRow, depth - kRowStep * rows + kRowSlack);
        Zone zone{x0 - kZoneBefore, y0 - kZoneBefore, x0 + kColumnStep * kColumns + kZoneRight,
                  y0 + kRowStep * rows + kZoneBelow};
        if (i == 0 || ZoneIsFree(zone, i)) {
            field.zone[0] = zone.left;
            field.zone[1] = zone.top;
            field.zone[2] = zone.right;
            field.zone[3] = zone.bottom;
            field.count = kColumns * rows;
            CreateMines(field, x0, y0, rows);
            return;
        }
    }
    field.count = -1;
}

// One axis of the blast's throw, on its two opposite speed components: they swap, and the
// one the craft now moves with is doubled, or cut to 6 minus the other when the doubled
// value would exceed the other by more than 8.
void ThrowBack(Shared<float>& first, Shared<float>& second) {
    // For a = 6 and b = 2, doubling would give 12, which exceeds 2 by 10, so second becomes 6 - 2
    // = 4; for a = 5 it becomes 10. Equal speeds take the else branch, so there first is the one
    // recomputed.
    float a = first;
    float b = second;
    first = b;
    second = a;
    if (a > b) {
        second = 2 * a - b > 8 ? 6 - b : 2 * a;
    } else {
        first = 2 * b - a > 8 ? 6 - a : 2 * b;
    }
}

void TestCollisions(Deadmine& mine) {
    if (HitsBareCraft(deadmineSprite.get())) {
        Ship.hull -= kHullLost;
        Ship.hitFlash = 1;
        MineBlastBounce();
        mine.Destroy();
        PlayObstacleSound(hitSound);
        PlayObstacleSound(explosion1Sound);
    } else if (HitsShield(deadmineSprite.get())) {
        if (!LevelState.powerDescent) {
            MineBlastBounce();
        }
        mine.Destroy();
        PlayObstacleSound(shieldUpHitSound);
        PlayObstacleSound(explosion1Sound);
    }
}

}  // namespace

Deadmine::Deadmine(Sprite* sprite, int32_t x, int32_t y) : x(x), y(y), sprite(sprite) {}

void Deadmine::Destroy() {
    alive = 0;
    exploding = 1;
    column = 1;
    row = 1;
}

void Deadmine::Draw() {
    if (sprite != nullptr) {
        sprite->Draw(x, y - ViewTop());
    }
}

// CreateMines only appends, so the fields must have been cleared first.
void PlaceDeadmineFields() {
    int fields = std::clamp<int>(LevelParams.deadmineFields, 0, kDeadmineFields);
    for (int i = 0; i < fields; ++i) {
        PlaceField(i);
    }
}

void LoadDeadmines() {
    deadmineSprite = CreateLevelSprite("DEADMINE");
    PlaceDeadmineFields();
}

void UpdateDeadmines() {
    for (DeadmineField& field : deadmineFields) {
        if (field.count == -1) {
            continue;
        }
        for (const std::unique_ptr<Deadmine>& mine : field.mines) {
            if (!mine->alive) {
                continue;
            }
            // Drawn first, because the contact test is given only the shared deadmineSprite, not
            // the mine's own position.
            mine->Draw();
            if (RowOnScreen(static_cast<float>(mine->y))) {
                TestCollisions(*mine);
            }
        }
    }
}

// With left 1 and right 4, left becomes 8 and right 1: a net 3 to the right turns into 7 to the
// left.
void MineBlastBounce() {
    ThrowBack(Ship.leftSpeed, Ship.rightSpeed);
    ThrowBack(Ship.climbSpeed, Ship.fallSpeed);
}
