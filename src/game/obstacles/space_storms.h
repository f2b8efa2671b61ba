#pragma once
// Space storms: 100 x 100 boxes of the world that catch medium and small debris passing
// through and fling them around inside at high speed for the rest of the level.
#include <array>
#include <cstdint>

class DriftingDebris;

struct SpaceStorm {
    int32_t left = 0;  // world pixels
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    int32_t members = 0;  // pieces that joined
};

constexpr int kSpaceStorms = 50;

extern std::array<SpaceStorm, kSpaceStorms>& spaceStorms;

// The storms the level uses: the first LevelParams.storms, at most the table's size.
int StormsInUse();

// A free piece joins every storm it overlaps that still has room (and ends up in the
// last); a caught piece's cruise speed is turned back into its storm at each edge.
void StormStep(DriftingDebris& piece);
