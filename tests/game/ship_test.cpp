/*
 * Drives the craft's per-tick update through shared globals: a test writes Ship, Keys,
 * LevelParams, LevelState or Cheats, calls UpdateShip, and reads the result back from the same
 * state. Movement is held as two opposed pairs of speeds, left against right and fall against
 * climb, and a tick moves the craft by their difference once gravity, drift, steering or thrust
 * has changed them. Vertical position is split too: Ship.y is the row on the screen, and
 * Ship.descent is how far down the view has scrolled. The table-driven tests call Reset before
 * arranging a row, so that no row inherits speeds or flags from the one before.
 */
#include "game/ship.h"

#include <gtest/gtest.h>

#include <functional>

#include "craft_fixture.h"
#include "game/effects/booster_exhaust.h"
#include "game/level.h"

namespace {

using craft_test::CraftTest;

// The belt line itself counts as a touch: x = 16 is pushed just like x = 10. The craft is first
// set on the line and then moved, so both end at 16 + 3.49 = 19.49, and the speed toward the belt
// drops to zero. With the gear down the right line is 739 instead of 746, the same 7 px by which x
// shifts when the gear comes out.
TEST_F(CraftTest, BeltsPushTheCraftBackAtBothEdges) {
    struct Case {
        const char* what;
        float x;
        float y;
        bool gearDown;
        float x1;     // after the push and one tick of drift
        float left1;  // sideways speeds after the tick
        float right1;
    };
    // The push sets the outward speed to 3.5; drift takes 0.01 off it in the same tick.
    const Case cases[] = {
        {"left belt", 10.0f, 100.0f, false, 16.0f + 3.49f, 0.0f, 3.49f},
        {"left belt, just touched", 16.0f, 100.0f, false, 16.0f + 3.49f, 0.0f, 3.49f},
        {"right belt", 750.0f, 100.0f, false, 746.0f - 3.49f, 3.49f, 0.0f},
        {"right belt with the gear down", 745.0f, 400.0f, true, 739.0f - 3.49f, 3.49f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        // The tick takes the gear in above the scroll line, so a gear-down row needs a position
        // below it.
        if (c.gearDown) {
            PutOnGround(c.y);
        } else {
            Ship.y = c.y;
        }
        Ship.x = c.x;
        UpdateShip();
        EXPECT_NEAR(Ship.x, c.x1, 1e-4);
        EXPECT_NEAR(Ship.leftSpeed, c.left1, 1e-6);
        EXPECT_NEAR(Ship.rightSpeed, c.right1, 1e-6);
        EXPECT_EQ(Ship.hull, 90);
        EXPECT_EQ(Ship.hitFlash, 1);
        EXPECT_EQ(Ship.gearDown, c.gearDown ? 1 : 0);
    }
}

TEST_F(CraftTest, BeltTouchCostsItsDamageUnlessSomethingProtects) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        int32_t hull;
    };
    const Case cases[] = {
        {"bare craft", [] {}, 90},
        {"planet 3's belts", [] { LevelParams.beltDamage = 35; }, 65},
        {"shield key held", [] { Keys.shield = 1; }, 100},
        {"Power Descent", [] { LevelState.powerDescent = 1; }, 100},
        {"KillRad", [] { LevelState.noBelts = 1; }, 100},
        {"no-damage cheat", [] { Cheats.noDamage = 1; }, 100},
        {"craft already lost", [] { Ship.alive = 0; }, 100},
        {"craft landed", [] { Ship.landed = 1; }, 100},
    };
    for (bool rightEdge : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << (rightEdge ? " right" : " left"));
            Reset();
            Ship.y = 100.0f;
            Ship.x = rightEdge ? 760.0f : 0.0f;
            // Runs after the position is set and just before the tick, so a row can change the one
            // condition it names.
            c.arrange();
            UpdateShip();
            EXPECT_EQ(Ship.hull, c.hull);
            EXPECT_EQ(Ship.hitFlash, c.hull < 100 ? 1 : 0);
            EXPECT_GT(rightEdge ? Ship.leftSpeed : Ship.rightSpeed, 3.0f);  // pushed back anyway
            // The first tick leaves the craft more than 3 px clear of the belt line, so this one
            // finds no contact and the bare craft stays at 90 instead of falling to 80.
            UpdateShip();  // on its way back: the touch is paid once
            EXPECT_EQ(Ship.hull, c.hull);
        }
    }
}

TEST_F(CraftTest, GearComesOutBelowTheScrollLineAndGoesInAbove) {
    Ship.descent = static_cast<float>(LevelState.depth);
    Ship.x = 400.0f;
    Ship.y = 286.5f;
    UpdateShip();
    EXPECT_EQ(Ship.gearDown, 1);
    // The gear picture starts 7 px further left, so x goes from 400 to 393 as the gear comes out
    // and back to 400 as it goes in. A shift in one direction only would make the craft creep
    // sideways at every crossing.
    EXPECT_FLOAT_EQ(Ship.x, 393.0f);
    // The two pictures trade places between the pointers, so shipSprite holds the one to draw in
    // either state.
    EXPECT_EQ(shipSprite.get(), gear_);
    EXPECT_EQ(shipLandingSprite.get(), craft_);
    EXPECT_EQ(craft_->drawnRect.left, 0);  // only the gear picture was drawn
    EXPECT_EQ(gear_->drawnRect.left, 393);
    EXPECT_EQ(gear_->drawnRect.right, 393 + 52);

    Ship.y = 280.0f;
    UpdateShip();
    EXPECT_EQ(Ship.gearDown, 0);
    EXPECT_FLOAT_EQ(Ship.x, 400.0f);
    EXPECT_EQ(shipSprite.get(), craft_);
    EXPECT_EQ(craft_->drawnRect.left, 400);
}

TEST_F(CraftTest, ViewScrollsOnTheLineAndTheCraftMovesAboveAndBelowIt) {
    struct Case {
        const char* what;
        float y;
        float descent;
        float fall;
        bool scrolls;
    };
    const Case cases[] = {
        {"on the line", 285.0f, 0.0f, 1.0f, true},
        {"above the line", 200.0f, 0.0f, 1.0f, false},
        {"the view at the bottom", 285.0f, 10000.0f, 1.0f, false},
        {"climbing at the top of the world", 285.0f, 0.0f, 0.024f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        Ship.y = c.y;
        Ship.descent = c.descent;
        Ship.fallSpeed = c.fall;
        if (c.fall < 0.1f) {
            Ship.climbSpeed = 1.0f;
        }
        // Gravity acts on both speeds before the move, so the step is worked from the changed
        // values: 1.02 - 0.004 = 1.016 px on the line, and 0.044 - 0.98 = -0.936 px for the
        // climbing row.
        float v = (c.fall + 0.02f) - (Ship.climbSpeed - 0.02f);
        UpdateShip();
        // The whole step goes either to the view or to the craft. Giving it to both would double
        // the speed through the world, where the craft's depth is y plus descent.
        if (c.scrolls) {
            EXPECT_FLOAT_EQ(Ship.y, c.y);
            EXPECT_NEAR(Ship.descent, c.descent + v, 1e-4);
        } else {
            EXPECT_FLOAT_EQ(Ship.descent, c.descent);
            EXPECT_NEAR(Ship.y, c.y + v, 1e-4);
        }
    }
}

TEST_F(CraftTest, CraftFallingOntoTheLineStopsOnItWhileTheViewCanScroll) {
    struct Case {
        const char* what;
        float descent;
        bool stops;
    };
    // From just above the line at a fall of 3, which would carry it 2.5 px past.
    const Case cases[] = {
        {"at the top of the world", 0.0f, true},
        {"halfway down", 5000.0f, true},
        {"the view at the bottom", 10000.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        Ship.y = 284.5f;
        Ship.descent = c.descent;
        Ship.fallSpeed = 3.0f;
        UpdateShip();
        const float v = Ship.fallSpeed - Ship.climbSpeed;  // as the tick moved the craft
        // What is left of the step beyond the line is dropped, not handed to the view: 284.5 +
        // 2.996 would be 287.496, yet y stops at 285 and the view waits for the next tick.
        EXPECT_FLOAT_EQ(Ship.descent, c.descent);
        if (c.stops) {
            EXPECT_FLOAT_EQ(Ship.y, 285.0f);
            // Exactly on the line is not below it, so the gear stays in.
            EXPECT_EQ(Ship.gearDown, 0);
            UpdateShip();  // and from the line the view takes over
            EXPECT_FLOAT_EQ(Ship.y, 285.0f);
            EXPECT_GT(Ship.descent, c.descent + 2.5f);
        } else {
            EXPECT_NEAR(Ship.y, 284.5f + v, 1e-4);
            EXPECT_EQ(Ship.gearDown, 1);
        }
    }
}

// A strong climb is cut off at the line: 286.5 + 0.044 - 2.98 would be 283.564, but the craft is
// held at 285 and the view stays at the bottom for this tick. The weaker climb ends at 299.064,
// short of the line, so nothing is cut.
TEST_F(CraftTest, CraftBelowTheLineClimbsNoHigherThanTheLine) {
    struct Case {
        const char* what;
        float y;
        float climb;
        float y1;
    };
    const Case cases[] = {
        {"stops on the line", 286.5f, 3.0f, 285.0f},
        {"climbs toward it", 300.0f, 1.0f, 300.0f + (0.024f + 0.02f) - (1.0f - 0.02f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        PutOnGround(c.y);
        Ship.climbSpeed = c.climb;
        UpdateShip();
        EXPECT_NEAR(Ship.y, c.y1, 1e-4);
        EXPECT_FLOAT_EQ(Ship.descent, static_cast<float>(LevelState.depth));
    }
}

TEST_F(CraftTest, SpeedFloorsRestartGentlyAndTheClimbIsCapped) {
    struct Case {
        const char* what;
        float fall, climb, left;
        float fall1, climb1, left1;  // after the floors and one tick of gravity and drift
    };
    // Planet 1: minSpeed 0.024, gravity 0.02, thrust 0.0258.
    const Case cases[] = {
        {"spent fall restarts at gravity", 0.001f, 0.024f, 0.024f, 0.04f, 0.004f, 0.024f},
        {"spent climb restarts at thrust", 0.024f, 0.001f, 0.024f, 0.044f, 0.0058f, 0.024f},
        {"climb above 4 is cut to 4", 0.024f, 5.0f, 0.024f, 0.044f, 3.98f, 0.024f},
        {"sideways speed held at the floor", 0.024f, 0.024f, 0.001f, 0.044f, 0.004f, 0.024f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        Ship.y = 100.0f;
        Ship.fallSpeed = c.fall;
        Ship.climbSpeed = c.climb;
        Ship.leftSpeed = c.left;
        UpdateShip();
        EXPECT_NEAR(Ship.fallSpeed, c.fall1, 1e-6);
        EXPECT_NEAR(Ship.climbSpeed, c.climb1, 1e-6);
        EXPECT_NEAR(Ship.leftSpeed, c.left1, 1e-6);
    }
}

TEST_F(CraftTest, ClimbingPastTheTopOfTheWorldStopsAtTheTop) {
    Ship.y = 0.5f;
    Ship.climbSpeed = 2.0f;
    UpdateShip();
    EXPECT_FLOAT_EQ(Ship.y, 0.0f);
    // The climb is replaced after gravity has acted; otherwise 0.0258 - 0.02 = 0.0058 would be
    // left.
    EXPECT_FLOAT_EQ(Ship.climbSpeed, LevelParams.thrust);
}

TEST_F(CraftTest, SteeringAndDrift) {
    struct Case {
        const char* what;
        bool left;
        bool right;
        float leftSpeed;
        float rightSpeed;
        float left1;
        float right1;
        float dx;
    };
    // The same value is both the resting speed and the step a steering key adds, so one tick from
    // rest doubles it to 0.048. The opposite speed loses the same step, but not below this floor.
    const float m = 0.024f;
    const Case cases[] = {
        {"left from rest", true, false, m, m, 2 * m, m, -m},
        {"right from rest", false, true, m, m, m, 2 * m, m},
        {"left against a rightward drift", true, false, m, 1.0f, 2 * m, 1.0f - m, 1.0f - 3 * m},
        {"left at the top speed", true, false, 2.0f, m, 2.0f, m, -(2.0f - m)},
        {"both held brake", true, true, 1.0f, 0.5f, 0.992f, 0.492f, 0.492f - 0.992f},
        {"neither drifts", false, false, 1.0f, m, 0.99f, m, m - 0.99f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        Ship.x = 400.0f;
        Ship.y = 100.0f;
        Keys.left = c.left;
        Keys.right = c.right;
        Ship.leftSpeed = c.leftSpeed;
        Ship.rightSpeed = c.rightSpeed;
        UpdateShip();
        EXPECT_NEAR(Ship.leftSpeed, c.left1, 1e-5);
        EXPECT_NEAR(Ship.rightSpeed, c.right1, 1e-5);
        EXPECT_NEAR(Ship.x, 400.0f + c.dx, 1e-4);
    }
}

TEST_F(CraftTest, GroundStrikeCostsTwiceTheImpactAboveTwo) {
    struct Case {
        float fall;
        int32_t hull;
    };
    // Planet 1: gravity 0.02 and a fall limit of 3.0, so a fall of 3.0 stays 3.0 while the
    // climb of 0.024 loses 0.02 before the strike.
    const Case cases[] = {
        {3.0f, 94},   // 100 - 2 * (3.0 - 0.004)
        {1.9f, 100},  // an impact of 1.916 costs nothing
        {0.5f, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fall);
        Reset();
        PutOnGround(550.9f);
        Ship.fallSpeed = c.fall;
        UpdateShip();
        float fallAtStrike = c.fall >= 3.0f ? 3.0f : c.fall + 0.02f;
        // An impact of 2.996 costs 5.992, leaving 94.008, which the whole-number hull holds as 94.
        EXPECT_EQ(Ship.hull, c.hull);
        EXPECT_EQ(Ship.hitFlash, c.hull < 100 ? 1 : 0);
        EXPECT_FLOAT_EQ(Ship.y, 550.0f);
        // The strike trades the two speeds and takes 0.5 off the new climb: a fall of 3.0 leaves a
        // climb of 2.5, while the fall takes over the 0.004 that the climb had.
        EXPECT_NEAR(Ship.climbSpeed, fallAtStrike - 0.5f, 1e-5);  // bounces up
        EXPECT_NEAR(Ship.fallSpeed, 0.004f, 1e-6);
        EXPECT_EQ(Ship.landed, 0);
    }
}

// Each refused row differs from the gentle one in a single input, so it shows that this condition
// alone is enough to prevent a landing.
TEST_F(CraftTest, LandsOnlyWhenRestingSlowlyEnough) {
    struct Case {
        const char* what;
        float fall;
        float leftSpeed;
        bool levelEnded;
        bool lands;
    };
    const Case cases[] = {
        {"gentle", 0.3f, 0.024f, false, true},
        {"too fast", 0.5f, 0.024f, false, false},
        {"still sliding", 0.3f, 0.1f, false, false},
        {"after the level ended", 0.3f, 0.024f, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        PutOnGround(550.0f);
        Ship.fallSpeed = c.fall;
        Ship.leftSpeed = c.leftSpeed;
        if (c.levelEnded) {
            LevelState.endTick = Now() - 10;
        }
        UpdateShip();
        EXPECT_EQ(Ship.landed, c.lands ? 1 : 0);
        // The level and the score change in the same tick that sets landed, so a refused landing
        // must leave both as they were.
        EXPECT_EQ(Game.level, c.lands ? 2 : 1);
        EXPECT_EQ(Game.score, c.lands ? 37 : 0);
    }
}

TEST_F(CraftTest, LandingAtFallHalfBouncesWithoutDamageAndSettlesLater) {
    PutOnGround(550.0f);
    Ship.fallSpeed = 0.5f;
    bool bounced = false;
    UpdateShip();
    EXPECT_EQ(Ship.landed, 0);
    // The cap on ticks lets a craft that never settles fail the checks below instead of hanging
    // the test.
    for (int tick = 0; tick < 2000 && !Ship.landed; ++tick) {
        UpdateShip();
        bounced = bounced || Ship.climbSpeed > Ship.fallSpeed;
        clock_.Advance(7);
    }
    EXPECT_TRUE(bounced);
    EXPECT_EQ(Ship.landed, 1);
    EXPECT_EQ(Ship.hull, 100);
    EXPECT_LE(Ship.fallSpeed, 0.4f);
}

TEST_F(CraftTest, LandedCraftStaysPutWhileTheLevelEnds) {
    PutOnGround(550.0f);
    Ship.fallSpeed = 0.3f;
    UpdateShip();
    ASSERT_EQ(Ship.landed, 1);
    float y = Ship.y;
    // The booster is held to show that thrust cannot lift a craft that has landed.
    Keys.booster = 1;
    for (int tick = 0; tick < 50; ++tick) {
        UpdateShip();
    }
    EXPECT_FLOAT_EQ(Ship.y, y);
    EXPECT_EQ(Game.level, 2);  // landed once
}

TEST_F(CraftTest, PowerDescentHoldsTheFallAtEightAndRestoresIt) {
    Ship.y = 100.0f;
    Ship.fallSpeed = 1.0f;
    Ship.climbSpeed = 0.5f;
    Keys.booster = 1;  // the booster does nothing during Power Descent
    LevelState.powerDescent = 1;
    // The latch matters from the second tick on: saving the fall again would replace 1.0 with the
    // forced 8.0, and the old speed could not be restored.
    for (int tick = 0; tick < 3; ++tick) {
        UpdateShip();
        EXPECT_FLOAT_EQ(Ship.fallSpeed, 8.0f);
        EXPECT_EQ(Ship.descentLatched, 1);
        EXPECT_FLOAT_EQ(Ship.savedFallSpeed, 1.0f);
        EXPECT_LT(Ship.climbSpeed, 0.1f);
    }
    LevelState.powerDescent = 0;
    // Released before the closing tick, so that the restored fall changes by gravity alone.
    Keys.booster = 0;
    UpdateShip();
    EXPECT_EQ(Ship.descentLatched, 0);
    EXPECT_NEAR(Ship.fallSpeed, 1.02f, 1e-6);  // restored, then gravity
}

TEST_F(CraftTest, BoosterBrakesTheFallAndFeedsTheExhaust) {
    Ship.y = 100.0f;
    Ship.fallSpeed = 1.0f;
    Keys.booster = 1;
    CreateBoosterExhaust();
    UpdateShip();
    EXPECT_EQ(boosterFlame->emitting, 1);
    // Thrust takes the place of gravity in this tick: 1.0 - 0.0258 = 0.9742 with no 0.02 added,
    // and the climb gains the same 0.0258.
    EXPECT_NEAR(Ship.fallSpeed, 1.0f - 0.0258f, 1e-6);
    EXPECT_NEAR(Ship.climbSpeed, 0.024f + 0.0258f, 1e-6);
    LevelState.endTick = Now();  // after the end the booster no longer works
    float fall = Ship.fallSpeed;
    UpdateShip();
    // With the key still held after the end, neither thrust nor gravity changes the fall.
    EXPECT_FLOAT_EQ(Ship.fallSpeed, fall);
    Keys.booster = 0;
    UpdateShip();
    EXPECT_EQ(boosterFlame->emitting, 0);
    FreeLevel();
}

TEST_F(CraftTest, ExhaustIsBornUnderTheNozzleInTheWorld) {
    struct Case {
        const char* what;
        bool gearDown;
        float x;
        float y;        // before the tick, which moves it by the fall
        float descent;  // the view before the tick
        // In world pixels, cut to whole numbers. The top is y + 24 + descent, so 100 + 24 + 5000.7
        // = 5124.7 gives 5124. The left edge is 14 px from x with the gear up and 21 px with it
        // down, which is why 400.5 and 393 both give 414.
        platform::Rect rect;
    };
    // The craft keeps still on the screen: fall and climb cancel (0.024 + 0.02 each way).
    const Case cases[] = {
        {"gear up at the top", false, 400.5f, 100.0f, 0.0f, {414, 124, 425, 134}},
        {"gear up, the view scrolled", false, 400.5f, 100.0f, 5000.7f, {414, 5124, 425, 5134}},
        {"gear down", true, 393.0f, 400.0f, 10000.0f, {414, 10424, 425, 10434}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        if (c.gearDown) {
            PutOnGround(c.y);
        }
        Ship.x = c.x;
        Ship.y = c.y;
        Ship.descent = c.descent;
        Ship.climbSpeed = 0.024f + 0.04f;
        CreateBoosterExhaust();
        UpdateShip();
        EXPECT_NEAR(Ship.y, c.y, 1e-4);
        EXPECT_EQ(boosterFlame->settings.left, c.rect.left);
        EXPECT_EQ(boosterFlame->settings.top, c.rect.top);
        EXPECT_EQ(boosterFlame->settings.right, c.rect.right);
        EXPECT_EQ(boosterFlame->settings.bottom, c.rect.bottom);
        FreeLevel();
    }
}

TEST_F(CraftTest, DestroyedCraftNeitherMovesNorIsDrawn) {
    Ship.hull = 0;
    Ship.x = 300.0f;
    Ship.y = 100.0f;
    Ship.fallSpeed = 2.0f;
    UpdateShip();
    EXPECT_FLOAT_EQ(Ship.y, 100.0f);
    // The rectangle still holds its initial 0; a draw at x = 300 would have changed it.
    EXPECT_EQ(shipSprite->drawnRect.left, 0);
}

TEST_F(CraftTest, CraftInABlackHoleOnlyDrifts) {
    Ship.inBlackHole = 1;
    Ship.x = 300.0f;
    Ship.y = 100.0f;
    Ship.fallSpeed = 0.001f;  // below every floor: left alone
    Ship.rightSpeed = 1.5f;
    UpdateShip();
    // The speeds are used just as they were set: 1.5 - 0.024 = 1.476 across, without the 0.01 of
    // drift, and 0.001 - 0.024 = -0.023 down, without gravity.
    EXPECT_NEAR(Ship.x, 301.476f, 1e-4);
    EXPECT_NEAR(Ship.y, 100.0f - 0.023f, 1e-4);
    EXPECT_FLOAT_EQ(Ship.fallSpeed, 0.001f);
}

}  // namespace
