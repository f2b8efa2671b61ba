#include "game/obstacles/space_storms.h"

#include <algorithm>

#include "game/obstacles/drifting_debris.h"
#include "game/obstacles/obstacles.h"
#include "game/random.h"
#include "game/records.h"

SpaceStorm spaceStorms[kSpaceStorms];

namespace {

// Both kinds take a 40-pixel box here, small pieces too.
constexpr int32_t kPieceBox = 40;
constexpr int32_t kStormSize = 100;

float WithSignOf(float magnitude, float signSource) {
    return signSource < 0.0f ? -magnitude : magnitude;
}

float StormSpeed() {
    return RandomFloat(1.0f, 2.0f);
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

// Each edge the piece has crossed draws one fresh speed R for both cruise components.
void TurnBackInside(DriftingDebris& piece, int32_t ix, int32_t iy) {
    const SpaceStorm& storm = spaceStorms[piece.storm];
    if (ix < storm.left) {
        float r = StormSpeed();
        piece.cruiseVx = r;
        piece.cruiseVy = WithSignOf(r, piece.cruiseVy);
        piece.accel = DriftingDebris::kCruiseAccel;
    }
    if (storm.right < ix + kPieceBox) {
        float r = StormSpeed();
        piece.cruiseVx = -r;
        piece.cruiseVy = WithSignOf(r, piece.cruiseVy);
        piece.accel = DriftingDebris::kCruiseAccel;
    }
    if (iy < storm.top) {
        float r = StormSpeed();
        piece.cruiseVy = r;
        piece.cruiseVx = WithSignOf(r, piece.cruiseVx);
        piece.accel = DriftingDebris::kCruiseAccel;
    }
    if (storm.bottom < iy + kPieceBox) {
        float r = StormSpeed();
        piece.cruiseVy = -r;
        piece.cruiseVx = WithSignOf(r, piece.cruiseVx);
        piece.accel = DriftingDebris::kCruiseAccel;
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

void ClearSpaceStorms() {
    for (SpaceStorm& storm : spaceStorms) {
        storm = SpaceStorm{};
    }
}

void CreateSpaceStorms() {
    ClearSpaceStorms();
    int32_t depth = LevelState.depth;
    for (int s = 0; s < StormsInUse(); ++s) {
        SpaceStorm& storm = spaceStorms[s];
        storm.left = RandomOneTo(700);
        storm.top = RandomOneTo(depth - 100);
        storm.right = storm.left + kStormSize;
        storm.bottom = storm.top + kStormSize;
        storm.members = 0;
    }
}
