/*
 * Checks which track numbers ChooseLevelTrack can return, by collecting many draws into a set and
 * comparing it with the expected one.
 */
#include "game/level_track.h"

#include <gtest/gtest.h>

#include <set>

#include "game/random.h"

namespace {

TEST(LevelTrack, ANewPairJoinsWithEachPlanet) {
    struct Case {
        int custom;
        int level;
        std::set<int> tracks;
    };
    // The cases sit on both sides of the thresholds at levels 6 and 30; a custom game opens all
    // nine tracks whatever its level.
    const Case cases[] = {
        {0, 1, {7, 8}},
        {0, 5, {7, 8}},
        {0, 6, {1, 2, 7, 8}},
        {0, 13, {1, 2, 7, 8}},
        {0, 14, {1, 2, 3, 4, 7, 8}},
        {0, 22, {1, 2, 3, 4, 5, 6, 7, 8}},
        {0, 29, {1, 2, 3, 4, 5, 6, 7, 8}},
        {0, 30, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {0, 99, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {1, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {1, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const Case& c : cases) {
        GameSrand(12345);
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            seen.insert(ChooseLevelTrack(c.custom, c.level));
        }
        EXPECT_EQ(seen, c.tracks) << "custom " << c.custom << ", level " << c.level;
    }
}

}  // namespace
