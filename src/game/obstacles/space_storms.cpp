#include "game/obstacles/space_storms.h"

#include <algorithm>

#include "game/obstacles/debris_motion.h"
#include "game/obstacles/drifting_debris.h"
#include "game/obstacles/obstacles.h"
#include "game/random.h"
#include "game/records.h"

namespace {

// Both kinds take a 40-pixel box here, small pieces too.
constexpr int32_t kPieceBox = 40;
constexpr int32_t kStormSize = 100;
// A storm's corner lies in these columns, and from the top down to a storm's size above the
// bottom of the world.
constexpr int32_t kLastColumn = 700;

// A crossed edge: a fresh speed R of 1 to 2 sends the cruise speed across the edge back
// inside (`inward` +1 or -1), and the other cruise component takes R with its old sign.
void TurnBack(DriftingDebris& piece, float& across, float inward, float& along) {
    float r = RandomFloat(1.0f, 2.0f);
    across = inward * r;
    along = WithSignOf(r, along);
    piece.accel = DriftingDebris::kCruiseAccel;
}

void TryToJoin(DriftingDebris& piece, int32_t ix, int32_t iy) {
    int capacity = LevelParams.stormCapacity;
    for (int s = 0; s < StormsInUse(); ++s) {
        SpaceStorm& storm = spaceStorms[s];
        if (storm.left < ix + kPieceBox && ix < storm.right && storm.top < iy + kPieceBox &&
            iy < storm.bottom && storm.members < capacity) {
            if (!piece.IsMovingRight()) {
                piece.spinLeft = 1;
            } else {
                piece.spinRight = 1;
            }
            piece.storm = s;
            ++storm.members;
        }
    }
}

// The four edges are checked one after the other; each one crossed draws its own R.
void TurnBackInside(DriftingDebris& piece, int32_t ix, int32_t iy) {
    const SpaceStorm& storm = spaceStorms[piece.storm];
    if (ix < storm.left) {
        TurnBack(piece, piece.cruiseVx, 1.0f, piece.cruiseVy);
    }
    if (storm.right < ix + kPieceBox) {
        TurnBack(piece, piece.cruiseVx, -1.0f, piece.cruiseVy);
    }
    if (iy < storm.top) {
        TurnBack(piece, piece.cruiseVy, 1.0f, piece.cruiseVx);
    }
    if (storm.bottom < iy + kPieceBox) {
        TurnBack(piece, piece.cruiseVy, -1.0f, piece.cruiseVx);
    }
}

}  // namespace

int StormsInUse() {
    return std::clamp<int>(LevelParams.storms, 0, kSpaceStorms);
}

void StormStep(DriftingDebris& piece) {
    int32_t ix = static_cast<int32_t>(piece.x);
    int32_t iy = static_cast<int32_t>(piece.y);
    if (piece.storm == -1) {
        TryToJoin(piece, ix, iy);
    } else {
        TurnBackInside(piece, ix, iy);
    }
}

void CreateSpaceStorms() {
    spaceStorms = {};
    int32_t depth = LevelState.depth;
    for (int s = 0; s < StormsInUse(); ++s) {
        SpaceStorm& storm = spaceStorms[s];
        storm.left = RandomOneTo(kLastColumn);
        storm.top = RandomOneTo(depth - kStormSize);
        storm.right = storm.left + kStormSize;
        storm.bottom = storm.top + kStormSize;
        storm.members = 0;
    }
}
