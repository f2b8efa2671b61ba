/*
 * Steps a manual clock past the two belts' wait and surge, reading frames from LevelState and
 * positions from the sprites. BeltsTest seeds the random numbers before ResetBelts, so a run can
 * be repeated, and UpdateBelts must be called after a clock step for it to show. The planet's case
 * needs no belts and runs on the plain craft fixture.
 */
#include "game/belts.h"

#include <gtest/gtest.h>

#include "craft_fixture.h"
#include "game/level_sprites.h"
#include "game/planet_surface.h"
#include "game/random.h"

namespace {

using craft_test::CraftTest;

class BeltsTest : public CraftTest {
protected:
    void SetUp() override {
        CraftTest::SetUp();
        beltLeftSprite = CreateLevelSprite("RAD1LEFT");
        beltRightSprite = CreateLevelSprite("RAD1RIGHT");
        GameSrand(7);
        ResetBelts(Now());
    }
    void TearDown() override {
        beltLeftSprite.reset();
        beltRightSprite.reset();
        CraftTest::TearDown();
    }
};

TEST_F(BeltsTest, EachBeltWaitsItsIntervalThenSurgesThroughTenFrames) {
    int32_t interval = LevelState.leftBeltInterval;
    EXPECT_GE(interval, 5000);
    EXPECT_LT(interval, 10000);
    EXPECT_GE(LevelState.rightBeltInterval, 5000);
    EXPECT_LT(LevelState.rightBeltInterval, 10000);
    // One millisecond short of the wait, so the belt must still rest on frame 1.
    clock_.Advance(interval - 1);
    UpdateBelts();
    EXPECT_EQ(LevelState.leftBeltFrame, 1);
    EXPECT_EQ(beltLeftSprite->drawnRect.left, 1);  // drawn at (0, 0)
    EXPECT_EQ(beltRightSprite->drawnRect.left, 740);
    clock_.Advance(1);
    for (int32_t frame = 2; frame <= 10; ++frame) {
        UpdateBelts();
        EXPECT_EQ(LevelState.leftBeltFrame, frame);
        EXPECT_EQ(beltLeftSprite->column, frame - 1);
        UpdateBelts();  // not 20 ms yet
        EXPECT_EQ(LevelState.leftBeltFrame, frame);
        clock_.Advance(20);
    }
    // Nine steps of 20 ms have passed since frame 2; this update wraps to frame 1 and starts a
    // newly drawn wait.
    UpdateBelts();
    EXPECT_EQ(LevelState.leftBeltFrame, 1);
    EXPECT_EQ(LevelState.leftBeltSurgeTick, Now());
    EXPECT_GE(LevelState.leftBeltInterval, 5000);
    EXPECT_LT(LevelState.leftBeltInterval, 10000);
}

TEST_F(BeltsTest, KillRadHidesTheBelts) {
    LevelState.noBelts = 1;
    UpdateBelts();
    // A drawn left belt reads 1 here, so 0 means it was not drawn.
    EXPECT_EQ(beltLeftSprite->drawnRect.left, 0);
    EXPECT_EQ(beltRightSprite->drawnRect.left, 0);
}

TEST_F(CraftTest, PlanetSurfaceMeetsTheBottomOfTheScreenAtTheBottomOfTheWorld) {
    planetscapeSprite = CreateLevelSprite("PLANETSCAPE1");
    struct Case {
        float descent;
        int32_t top;
    };
    // The descent loses its fraction before the subtraction: 10506 - 9500 = 1006, where 10506 -
    // 9500.7 would cut to 1005. At 10000 the bottom is 506 + 94 = 600, the screen's height.
    const Case cases[] = {{0.0f, 10506}, {9500.7f, 1006}, {10000.0f, 506}};
    for (const Case& c : cases) {
        Ship.descent = c.descent;
        DrawPlanetSurface();
        EXPECT_EQ(planetscapeSprite->drawnRect.top, c.top);
        EXPECT_EQ(planetscapeSprite->drawnRect.bottom, c.top + 94);
    }
    planetscapeSprite.reset();
    planetscapeSprite = nullptr;
}

}  // namespace
