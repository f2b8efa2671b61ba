/*
 * Checks the scoring rules by direct calls, then the same rules through LandShip, which reads the
 * global records, raises the level and adds the score to the total. The time bonus comes from the
 * level's start and end ticks and is one term of the score. The fixture tests call Reset before
 * each case where a landing would otherwise leave its level, end time or flags behind.
 */
#include "game/ship_landing.h"

#include <gtest/gtest.h>

#include "craft_fixture.h"

namespace {

using craft_test::CraftTest;

// `newLevel` is the level after the landing, so 2 scores level 1, whose base is 15. Half the base,
// scaled by the hull, is added to the base and the bonus. The multiplier comes before the cut to a
// whole number: 33.5 x 3 = 100.5 gives 100, while 33 x 3 would give 99. The option factors cut one
// after the other: 37 x 0.8 = 29.6 becomes 29, and 29 x 1.05 = 30.45 becomes 30.
TEST(LevelScoreTest, FormulaFactorsAndCap) {
    struct Case {
        const char* what;
        int32_t newLevel;  // 0: a custom level
        int32_t hull;
        int32_t timeBonus;
        int32_t multiplier;
        bool passThrough;
        bool altimeterOff;
        int32_t score;
    };
    const Case cases[] = {
        {"level 1, full hull", 2, 100, 15, 1, false, false, 37},  // 7 + 15 + 15
        {"level 1, half hull", 2, 50, 15, 1, false, false, 33},   // 3.5 + 15 + 15
        {"level 1, too slow", 2, 100, 0, 1, false, false, 22},
        {"level 1, hull 1", 2, 1, 15, 1, false, false, 30},
        {"level 3", 4, 100, 15, 1, false, false, 82},  // base 45, half 22
        {"doubled", 2, 100, 15, 2, false, false, 74},
        {"tripled, hull 50", 2, 50, 15, 3, false, false, 100},  // 33.5 x 3
        {"pass through", 2, 100, 15, 1, true, false, 29},       // 29.6
        {"altimeter off", 2, 100, 15, 1, false, true, 38},      // 38.85
        {"both options", 2, 100, 15, 1, true, true, 30},        // 29 x 1.05
        {"custom", 0, 80, 50, 1, false, false, 130},
        {"custom doubled, pass through", 0, 80, 50, 2, true, false, 208},
        {"custom too slow", 0, 100, 0, 1, false, false, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LevelScore(c.newLevel, c.hull, c.timeBonus, c.multiplier, c.passThrough,
                             c.altimeterOff),
                  c.score);
    }
}

// 99962 + 37 lands exactly on the cap of 99999 and 99961 + 37 stays one below it. A larger sum is
// cut to the cap, with no overflow or wrap to zero.
TEST(LevelScoreTest, TotalNeverPassesTheCap) {
    EXPECT_EQ(AddToTotalScore(0, 37), 37);
    EXPECT_EQ(AddToTotalScore(99962, 37), 99999);
    EXPECT_EQ(AddToTotalScore(99961, 37), 99998);
    EXPECT_EQ(AddToTotalScore(99990, 450), 99999);
    EXPECT_EQ(AddToTotalScore(99999, 0), 99999);
}

// 49999 ms count as 49 whole seconds, which is below the limit of 50; 50000 ms are no longer below
// it.
TEST_F(CraftTest, TimeBonusNeedsFewerWholeSecondsThanTheLimit) {
    struct Case {
        uint32_t elapsedMs;
        int32_t bonus;
    };
    const Case cases[] = {{0, 15}, {49999, 15}, {50000, 0}, {80000, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elapsedMs);
        LevelState.startTick = 0xFFFFF000u;  // the clock may wrap in between
        // With 49999 ms the end tick wraps to 45903, far below the start tick. Unsigned
        // subtraction still gives 49999, where a plain comparison of the two ticks would fail.
        LevelState.endTick = 0xFFFFF000u + c.elapsedMs;
        EXPECT_EQ(LevelTimeBonus(), c.bonus);
    }
}

TEST_F(CraftTest, LandingRaisesTheLevelAndAddsItsScore) {
    struct Case {
        const char* what;
        int32_t level;
        int32_t hull;
        uint32_t elapsedMs;
        int32_t multiplier;
        int32_t startScore;
        bool passThrough;
        bool altimeterOff;
        int32_t score;
    };
    const Case cases[] = {
        {"level 1", 1, 100, 20000, 1, 0, false, false, 37},
        {"level 1, half hull", 1, 50, 20000, 1, 0, false, false, 33},
        {"level 1, too slow", 1, 100, 50000, 1, 0, false, false, 22},
        {"level 1, pass through", 1, 100, 20000, 1, 0, true, false, 29},
        {"level 1, altimeter off", 1, 100, 20000, 1, 0, false, true, 38},
        {"level 1, doubled", 1, 100, 20000, 2, 0, false, false, 74},
        {"near the cap", 1, 100, 20000, 1, 99990, false, false, 99999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        // Set so that the check below can see the landing clear it.
        ShellFlags.keyPressed = 1;
        Game.level = c.level;
        Game.score = c.startScore;
        Ship.hull = c.hull;
        LevelState.scoreMultiplier = c.multiplier;
        // The option value is the opposite of the case's flag: shieldBounce at 0 is what turns on
        // the pass-through factor.
        Options.shieldBounce = !c.passThrough;
        Options.altimeter = !c.altimeterOff;
        clock_.Advance(c.elapsedMs);
        LandShip();
        EXPECT_EQ(Game.level, c.level + 1);
        EXPECT_EQ(Game.score, c.score);
        EXPECT_EQ(Ship.landed, 1);
        EXPECT_EQ(LevelState.endTick, Now());
        EXPECT_EQ(ShellFlags.keyPressed, 0);
    }
}

// 59 seconds are within the limit of 60, so the bonus counts and is doubled together with the
// hull: (80 + 50) x 2 = 260.
TEST_F(CraftTest, CustomLevelLandingScoresHullAndBonus) {
    ShellFlags.customActive = 1;
    Game.level = 0;
    Game.lives = 1;
    Ship.hull = 80;
    LevelParams.timeBonus = 50;
    LevelParams.timeLimit = 60;
    LevelState.scoreMultiplier = 2;
    clock_.Advance(59000);
    LandShip();
    EXPECT_EQ(Game.score, 260);
}

// Landing on levels 10, 20, 30 and 40 brings the lives from 1 to 3. The planet flag is set on
// levels 5, 13, 21 and 29. Both go by the level just finished, not by the raised one.
TEST_F(CraftTest, LivesComeBackEveryTenLevelsAndPlanetsAnnounceThemselves) {
    struct Case {
        int32_t level;  // before the landing
        int32_t lives;  // after it, from 1
        bool planetIntro;
    };
    const Case cases[] = {
        {1, 1, false},  {5, 1, true},  {6, 1, false}, {9, 1, false},  {10, 3, false}, {13, 1, true},
        {20, 3, false}, {21, 1, true}, {29, 1, true}, {30, 3, false}, {40, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Clears the planet flag of the case before, which would otherwise make level 6 look like
        // an announcement after level 5.
        Reset();
        Game.level = c.level;
        Game.lives = 1;
        LandShip();
        EXPECT_EQ(Game.lives, c.lives);
        EXPECT_EQ(ShellFlags.planetIntro, c.planetIntro ? 1 : 0);
    }
}

}  // namespace
