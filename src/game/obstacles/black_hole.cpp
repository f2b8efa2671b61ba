/*
 * Scatters a level's holes, then on each update turns and draws them and drags the craft toward
 * them. Placement tests random corners against the zones of holes placed earlier and of the
 * supernovas, so the supernovas must already stand. Updating walks the same leading slots of
 * blackHoles and writes straight into the Ship's four speed components. Capture sets
 * Ship.inBlackHole, which strengthens every pull that follows.
 */
#include "game/obstacles/black_hole.h"

#include <algorithm>
#include <cstdlib>

#include "game/level_sprites.h"
#include "game/obstacles/frame_cycle.h"
#include "game/obstacles/obstacle_contact.h"
#include "game/obstacles/obstacle_timers.h"
#include "game/obstacles/supernova.h"
#include "game/random.h"
#include "game/records.h"
#include "game/tick_time.h"
#include "game/view.h"
#include "render/sprite.h"

namespace {

constexpr int32_t kHalf = 70;
constexpr int32_t kPullRange = 200;
constexpr int32_t kCaptureRange = 20;
constexpr float kPull = 0.02f;
constexpr float kCaughtPull = 0.08f;  // added once the craft is already caught
constexpr uint32_t kFrameMs = 50;
// Six rows of 8 and a last row of 3 make 51 frames, so a full turn takes at least 51 x 50 = 2550
// ms.
constexpr FrameCycle kHoleFrames{8, 7, 3};
constexpr int kPlacementTries = 20;
// A hole's keep-out zone: this far before its picture, and to this far after its corner.
constexpr int32_t kZoneBefore = 100;
constexpr int32_t kZoneAfter = 240;
// What a hole keeps clear of a supernova: the square from its corner.
constexpr int32_t kNovaSquare = 100;
// A hole's corner lies in these columns, and rows from the second screen down to this far
// above the planet surface.
constexpr int32_t kLastColumn = 700;
constexpr int32_t kFirstRow = 600;
constexpr int32_t kSurfaceMargin = 200;

struct Zone {
    int32_t left, top, right, bottom;
};

// Strict comparisons let zones that merely touch count as apart: holes at x 0 and 340 have zones
// -100 to 240 and 240 to 580, which do not overlap.
bool Overlap(const Zone& a, const Zone& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

Zone HoleZone(const BlackHole& hole) {
    return {hole.x - kZoneBefore, hole.y - kZoneBefore, hole.x + kZoneAfter, hole.y + kZoneAfter};
}

// Checks only slots below placedBefore, because the later ones have not been given their place
// yet.
bool ZoneIsFree(const Zone& zone, int placedBefore) {
    for (int h = 0; h < placedBefore; ++h) {
        if (Overlap(zone, HoleZone(blackHoles[h]))) {
            return false;
        }
    }
    for (int n = 0; n < SupernovasInUse(); ++n) {
        const Supernova* nova = supernovas[n].get();
        if (nova != nullptr &&
            Overlap(zone, {nova->x, nova->y, nova->x + kNovaSquare, nova->y + kNovaSquare})) {
            return false;
        }
    }
    return true;
}

void PlaceHole(int i) {
    BlackHole& hole = blackHoles[i];
    int32_t depth = LevelState.depth;
    for (int attempt = 0; attempt < kPlacementTries; ++attempt) {
        hole.x = RandomRange(0, kLastColumn);
        hole.y = RandomRange(kFirstRow, depth - kSurfaceMargin);
        if (ZoneIsFree(HoleZone(hole), i)) {
            hole.row = RandomRange(1, 8);
            // RandomRange leaves out its upper bound, so rows run 1 to 7, and the short row 7 gets
            // columns 1 to 3.
            hole.column = hole.row < 7 ? RandomRange(1, 9) : RandomRange(1, 4);
            hole.spin = RandomRange(0, 2);
            return;
        }
    }
    hole.column = 1;
    hole.row = 1;
    hole.spin = 0;
}

// Strength does not depend on distance: inside the square both axes get the full pull, and holes
// within reach at the same time add up.
void Pull(const BlackHole& hole) {
    int32_t holeX = hole.x + kHalf;
    // The craft's position is in screen rows, so the hole's world row is converted before the two
    // are compared.
    int32_t holeY = hole.y + kHalf - ViewTop();
    int32_t craftX = static_cast<int32_t>(Ship.x + kCraftCentreX);
    int32_t craftY = static_cast<int32_t>(Ship.y + kCraftCentreY);
    int32_t dx = std::abs(holeX - craftX);
    int32_t dy = std::abs(holeY - craftY);
    if (dx < kPullRange && dy < kPullRange) {
        float pull = Ship.inBlackHole ? kPull + kCaughtPull : kPull;
        // Opposite directions are separate speeds, so the pull always adds: with the hole's centre
        // at 300 and the craft's at 400, leftSpeed grows by 0.02, or by 0.10 once caught.
        Shared<float>& sideways = holeX < craftX ? Ship.leftSpeed : Ship.rightSpeed;
        Shared<float>& vertical = holeY < craftY ? Ship.climbSpeed : Ship.fallSpeed;
        sideways = sideways + pull;
        vertical = vertical + pull;
    }
    // A landed craft is home: no hole takes it any more.
    if (dx < kCaptureRange && dy < kCaptureRange && !Ship.landed) {
        Ship.alive = 0;
        Ship.inBlackHole = 1;
    }
}

}  // namespace

// The clamp keeps every loop over the holes inside the array, whatever count the level gives.
int BlackHolesInUse() {
    return std::clamp<int>(LevelParams.blackHoles, 0, kBlackHoles);
}

void PlaceBlackHoles() {
    for (int i = 0; i < BlackHolesInUse(); ++i) {
        PlaceHole(i);
    }
}

void LoadBlackHoles() {
    blackHoleSprite = CreateLevelSprite("BLACKHOLE");
    PlaceBlackHoles();
}

void StepBlackHoleFrame(BlackHole& hole) {
    StepFrame(kHoleFrames, hole.column, hole.row, hole.spin != 0);
}

void UpdateBlackHoles() {
    // Decided once before the loop so that all holes turn together; the timer restarts after it,
    // and a late update still advances one frame only.
    bool frameDue = TickNow() - obstacleTimers.blackHoleTick >= kFrameMs;
    for (int i = 0; i < BlackHolesInUse(); ++i) {
        BlackHole& hole = blackHoles[i];
        if (frameDue) {
            StepBlackHoleFrame(hole);
        }
        if (blackHoleSprite != nullptr) {
            blackHoleSprite->SetFrame(hole.column, hole.row);
            blackHoleSprite->Draw(hole.x, hole.y - ViewTop());
        }
    }
    if (frameDue && BlackHolesInUse() > 0) {
        obstacleTimers.blackHoleTick = TickNow();
    }
    if (!LevelState.timeFrozen && !LevelState.powerDescent && !LevelState.gravControl) {
        ApplyBlackHolePull();
    }
}

void ApplyBlackHolePull() {
    for (int i = 0; i < BlackHolesInUse(); ++i) {
        Pull(blackHoles[i]);
    }
}
