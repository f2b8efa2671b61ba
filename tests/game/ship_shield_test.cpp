/*
 * Runs the shield one update at a time and checks its energy, its place around the craft and its
 * animation. UpdateShield takes its inputs from the shield key, Power Descent, the cheats and the
 * craft's position, and leaves its results in Ship and in the shield sprites. The animation also
 * depends on the clock, while the energy cases take one update each without advancing it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "craft_fixture.h"
#include "game/ship.h"

namespace {

using craft_test::CraftTest;

// A tick refills 0.02 up to 100, and a shield held by the key costs a net 0.28: 50 becomes 49.72.
// The last drop may go below zero, 0.1 to -0.18, and marks the energy as depleted. From then on
// the key does nothing until the energy reaches 15, so 14.99 + 0.02 = 15.01 clears the mark. This
// gap keeps the shield from flickering on and off near zero.
TEST_F(CraftTest, ShieldSpendsAndRefillsEnergy) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        bool up;
        float energy;  // after one tick
        int32_t depleted;
    };
    const Case cases[] = {
        {"down, full", [] {}, false, 100.0f, 0},
        {"down, refilling", [] { Ship.energy = 50.0f; }, false, 50.02f, 0},
        {"key held",
         [] {
             Keys.shield = 1;
             Ship.energy = 50.0f;
         },
         true, 49.72f, 0},
        {"key held at full", [] { Keys.shield = 1; }, true, 99.72f, 0},
        {"Power Descent holds it for free",
         [] {
             LevelState.powerDescent = 1;
             Ship.energy = 50.0f;
         },
         true, 50.02f, 0},
        {"the cheat holds it for free",
         [] {
             Cheats.noDamage = 1;
             Ship.energy = 50.0f;
         },
         true, 50.02f, 0},
        {"last drop spent",
         [] {
             Keys.shield = 1;
             Ship.energy = 0.1f;
         },
         true, -0.18f, 1},
        {"spent waits",
         [] {
             Keys.shield = 1;
             Ship.energy = 10.0f;
             Ship.energyDepleted = 1;
         },
         false, 10.02f, 1},
        {"spent recovers at 15",
         [] {
             Ship.energy = 14.99f;
             Ship.energyDepleted = 1;
         },
         false, 15.01f, 0},
        {"empty sets spent", [] { Ship.energy = 0.0f; }, false, 0.02f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        Ship.x = 300.0f;
        Ship.y = 200.0f;
        // Runs after Reset, which would otherwise wipe out what the case has set up.
        c.arrange();
        UpdateShield();
        EXPECT_EQ(Ship.shieldUp, c.up ? 1 : 0);
        EXPECT_NEAR(Ship.energy, c.energy, 1e-4);
        EXPECT_EQ(Ship.energyDepleted, c.depleted);
    }
}

// The rectangle is 66 px square and starts 14 px left of the craft and 18 px above it. With the
// gear down the craft's x is 7 px smaller for the same place on the screen, so 293 - 7 gives the
// same 286 as 300 - 14. At the origin 14 - 14 and 18 - 18 would give 0, but the corner is held at
// 1 and the size stays 66.
TEST_F(CraftTest, ShieldRectangleFollowsTheCraftWhetherShownOrNot) {
    struct Case {
        const char* what;
        bool up;
        bool gearDown;
        float x;
        float y;
        platform::Rect rect;
    };
    const Case cases[] = {
        {"up", true, false, 300.0f, 200.0f, {286, 182, 352, 248}},
        {"down", false, false, 300.0f, 200.0f, {286, 182, 352, 248}},
        {"down with the gear", false, true, 293.0f, 400.0f, {286, 382, 352, 448}},
        {"down at the origin", false, false, 14.0f, 18.0f, {1, 1, 67, 67}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        if (c.gearDown) {
            PutOnGround(c.y);
        }
        // Set after PutOnGround so that the case's own position stands.
        Ship.x = c.x;
        Ship.y = c.y;
        Keys.shield = c.up;
        UpdateShield();
        const platform::Rect& r = shieldSprite->drawnRect;
        EXPECT_EQ(r.left, c.rect.left);
        EXPECT_EQ(r.top, c.rect.top);
        EXPECT_EQ(r.right, c.rect.right);
        EXPECT_EQ(r.bottom, c.rect.bottom);
    }
}

// The frames count from (1, 1) and each lasts 40 ms. Step 24 is the 25th advance and reaches the
// 26th and last frame; the next advance wraps to the first.
TEST_F(CraftTest, ShieldLoopsThroughItsTwentySixFramesOnBothPictures) {
    Keys.shield = 1;
    int32_t frames = 0;
    for (int step = 0; step < 26; ++step) {
        clock_.Advance(40);
        UpdateShield();
        ++frames;
        EXPECT_EQ(shieldSprite->column, shieldLandingSprite->column);
        EXPECT_EQ(shieldSprite->row, shieldLandingSprite->row);
        if (step == 24) {
            EXPECT_EQ(Ship.shieldCol, 2);  // the last frame: (2, 5)
            EXPECT_EQ(Ship.shieldRow, 5);
        }
    }
    EXPECT_EQ(Ship.shieldCol, 1);
    EXPECT_EQ(Ship.shieldRow, 1);
    // One millisecond short of the next frame.
    clock_.Advance(39);
    UpdateShield();
    EXPECT_EQ(Ship.shieldCol, 1);  // not yet due
    EXPECT_EQ(frames, 26);
}

TEST_F(CraftTest, AlternativePicturesKeepTheShieldStill) {
    Cheats.altSprites = 1;
    // Long enough for ten frames if the shield were animated.
    clock_.Advance(400);
    UpdateShield();
    EXPECT_EQ(Ship.shieldCol, 1);
    EXPECT_EQ(Ship.shieldRow, 1);
}

}  // namespace
