/*
 * Steps the craft's hit flash, explosion and black-hole shrink along a controlled clock and checks
 * which frames are shown and when a life is lost. Each update reads its trigger from Ship
 * (hitFlash, hull or inBlackHole), so a test sets that first and then alternates updates with
 * clock steps. The explosion and the shrink share the wreck frame fields and the loss of the life.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "craft_fixture.h"
#include "game/ship.h"

namespace {

using craft_test::CraftTest;

// The 50 ms run from the first update that sees the flag, so 49 ms later the flash still stands.
TEST_F(CraftTest, HitFlashShowsTheHitFrameForFiftyMilliseconds) {
    Ship.hitFlash = 1;
    UpdateHitFlash();
    EXPECT_EQ(shipSprite->column, 1);  // frame (2, 1), counted from 0
    EXPECT_EQ(shipLandingSprite->column, 1);
    clock_.Advance(49);
    UpdateHitFlash();
    EXPECT_EQ(Ship.hitFlash, 1);
    clock_.Advance(1);
    UpdateHitFlash();
    EXPECT_EQ(Ship.hitFlash, 0);
    EXPECT_EQ(shipSprite->column, 0);
    EXPECT_EQ(shipLandingSprite->column, 0);
    Ship.hitFlash = 1;  // a new hit flashes afresh
    UpdateHitFlash();
    EXPECT_EQ(shipSprite->column, 1);
}

TEST_F(CraftTest, BlowupTakesOneLifeAndPlaysFiftyTwoFramesOnce) {
    // The hull stays below zero through all 400 updates, yet one life is taken.
    Ship.hull = -4;
    Ship.x = 300.0f;
    Ship.y = 200.0f;
    std::set<std::pair<int32_t, int32_t>> frames;
    for (int tick = 0; tick < 400; ++tick) {
        UpdateBlowup();
        frames.insert({Ship.wreckCol, Ship.wreckRow});
        // The explosion is larger than the craft and is drawn 56 px left of it and 60 px above:
        // 300 - 56 = 244 and 200 - 60 = 140.
        EXPECT_EQ(blowupSprite->drawnRect.left, 244);
        EXPECT_EQ(blowupSprite->drawnRect.top, 140);
        clock_.Advance(10);
    }
    EXPECT_EQ(Game.lives, 2);
    EXPECT_EQ(Ship.alive, 0);
    EXPECT_FLOAT_EQ(Ship.energy, 0.0f);
    EXPECT_EQ(frames.size(), 52u);
    EXPECT_EQ(Ship.wreckCol, 4);  // the last frame stays
    EXPECT_EQ(Ship.wreckRow, 7);
}

TEST_F(CraftTest, ShrinkPlaysThirtyTwoFramesThenTheCraftIsSwallowed) {
    Ship.inBlackHole = 1;
    Ship.x = 300.0f;
    Ship.y = 200.0f;
    std::set<std::pair<int32_t, int32_t>> frames;
    int ticks = 0;
    // The bound of 1000 ticks ends the test if the shrink never finishes.
    while (Ship.inBlackHole && ticks < 1000) {
        UpdateShrink();
        frames.insert({Ship.wreckCol, Ship.wreckRow});
        clock_.Advance(40);
        ++ticks;
    }
    EXPECT_EQ(frames.size(), 32u);
    EXPECT_EQ(ticks, 33);  // 32 frames, then the step that ends it
    EXPECT_EQ(Ship.swallowed, 1);
    EXPECT_EQ(Ship.hull, -1);
    EXPECT_EQ(Game.lives, 2);
    EXPECT_EQ(Ship.alive, 0);
    EXPECT_EQ(shrinkSprite->drawnRect.left, 300);
}

// The shrink has already taken the life when the hull reaches 0, so the explosion that follows
// must not take another.
TEST_F(CraftTest, CraftDestroyedWhileShrinkingIsLostOnce) {
    Ship.inBlackHole = 1;
    UpdateShrink();
    clock_.Advance(40);
    UpdateShrink();
    EXPECT_EQ(Game.lives, 2);
    Ship.hull = 0;  // a hit while shrinking
    for (int tick = 0; tick < 100; ++tick) {
        UpdateBlowup();
        UpdateShrink();
        clock_.Advance(10);
    }
    EXPECT_EQ(Game.lives, 2);
    EXPECT_GT(Ship.wreckRow, 1);  // the explosion runs on
}

}  // namespace
