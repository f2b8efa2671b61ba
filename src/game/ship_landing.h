#pragma once
// The landing and the level's score. The craft lands when it rests on the ground slowly
// enough; the landing raises the level number and adds the level's score at once, and the
// result screen later explains the same numbers.
#include <cstdint>

// A level of a career is worth this much a level.
constexpr int32_t kPointsPerLevel = 15;
// The scoring options' factors: Pass Through shield collisions make the flight easier, the
// altimeter off earns a little more.
constexpr double kPassThroughFactor = 0.8;
constexpr double kNoAltimeterFactor = 1.05;

// The time bonus earned: the level's bonus when it was flown in fewer whole seconds than
// its limit (the level's start and end ticks), else 0.
int32_t LevelTimeBonus();

// The level's score before the total's cap, from the level number after the landing (0 for
// a custom level), the hull, the time bonus, the multiplier and the two scoring options.
int32_t LevelScore(int32_t newLevel, int32_t hull, int32_t timeBonus, int32_t multiplier,
                   bool passThrough, bool altimeterOff);

// Adds a level's score to the total, which never goes above 99999.
int32_t AddToTotalScore(int32_t total, int32_t levelScore);

// The landing itself: next level (and lives back to 3 every ten levels), the end of the
// level's clock, the score, and the win music in place of the level music.
void LandShip();
