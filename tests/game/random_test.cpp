#include "game/random.h"

#include <gtest/gtest.h>

#include <thread>

TEST(GameRand, FollowsTheClassicSequence) {
    // The first outputs of the classic generator for seed 1 and seed 0.
    GameSrand(1);
    EXPECT_EQ(GameRand(), 41);
    EXPECT_EQ(GameRand(), 18467);
    EXPECT_EQ(GameRand(), 6334);
    EXPECT_EQ(GameRand(), 26500);
    GameSrand(0);
    EXPECT_EQ(GameRand(), 38);
    EXPECT_EQ(GameRand(), 7719);
}

TEST(GameRand, EachThreadKeepsItsOwnState) {
    GameSrand(1);
    GameRand();
    int other = -1;
    std::thread([&] { other = GameRand(); }).join();  // a fresh thread starts at seed 1
    EXPECT_EQ(other, 41);
    EXPECT_EQ(GameRand(), 18467);
}

// Finds a seed whose first output is `value`, so the formulas can be checked at the ends.
static uint32_t SeedGiving(int value) {
    for (uint32_t seed = 0;; ++seed) {
        GameSrand(seed);
        if (GameRand() == value) {
            GameSrand(seed);
            return seed;
        }
    }
}

TEST(RandomHelpers, ReachBothEndsOfTheirRanges) {
    struct Case {
        int rand;
        int oneTo10;
        int range60To624;
        float float02To1;
    };
    const Case cases[] = {
        {0, 1, 60, 0.2f},
        {16384, 6, 342, 0.6f},
        {32767, 10, 623, 0.99997559f},
    };
    for (const Case& c : cases) {
        SeedGiving(c.rand);
        EXPECT_EQ(RandomOneTo(10), c.oneTo10) << c.rand;
        SeedGiving(c.rand);
        EXPECT_EQ(RandomRange(60, 624), c.range60To624) << c.rand;
        SeedGiving(c.rand);
        EXPECT_FLOAT_EQ(RandomFloat(1.0f, 0.2f), c.float02To1) << c.rand;
    }
}

TEST(RandomHelpers, TruncateTheExactProduct) {
    // 26991 / 32768 * 10000 = 8236.9995...: a single-precision product rounds it to 8237.
    SeedGiving(26991);
    EXPECT_EQ(RandomRange(0, 10000), 8236);
    SeedGiving(26991);
    EXPECT_EQ(RandomOneTo(10000), 8237);
}
