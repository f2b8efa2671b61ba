// Debris moving, recycling, turning, spinning and colliding with the craft and its shield.
#include "game/obstacles/large_debris.h"
#include "game/obstacles/medium_debris.h"
#include "game/obstacles/small_debris.h"
#include "game/obstacles/space_storms.h"
#include "obstacle_fixture.h"

namespace obstacle_test {
namespace {

// Checks how the three sizes of debris move, recycle, spin, turn at edges, hit the craft and get
// caught in storms. Each test puts a piece in a slot with known speeds, sets the craft, keys or
// clock through shared global records, runs that size's update function and reads the piece and
// the ship back. The constructors draw random speeds and places, so the helpers overwrite them,
// and tests of the random parts repeat the draw and check ranges. Tests that expect a hit draw the
// craft first, and give large pieces two updates, since one call in two skips the collision.
class Debris : public ObstacleTest {
protected:
    // Filling a slot destroys the piece that was in it, so a pointer from an earlier call for the
    // same slot must not be used again. Only place and speeds are overwritten; the rest stays as
    // the constructor left it.
    LargeDebris* PlaceLarge(int slot, float x, float y, float vx = 0.1f, float vy = 0.1f) {
        largeDebris[slot] = std::make_unique<LargeDebris>(largeDebrisSprite.get());
        largeDebris[slot]->x = x;
        largeDebris[slot]->y = y;
        largeDebris[slot]->vx = vx;
        largeDebris[slot]->vy = vy;
        return largeDebris[slot].get();
    }

    template <typename Piece>
    Piece* PlaceDrifting(DebrisTable<Piece>& table, Sprite* sprite, int slot, float x, float y,
                         float vx = 0.2f, float vy = 0.2f) {
        table[slot] = std::make_unique<Piece>(sprite);
        Piece* piece = table[slot].get();
        piece->x = x;
        piece->y = y;
        // The cruise speed is the one the piece steers back to. Setting it equal to the current
        // speed leaves nothing to correct, so the piece drifts evenly until a test changes one of
        // the two.
        piece->vx = piece->cruiseVx = vx;
        piece->vy = piece->cruiseVy = vy;
        return piece;
    }

    // Two calls: large debris test against the craft on every second call only.
    void TwoLargeTicks() {
        // Two calls in a row hold exactly one that tests for a hit, whichever half of the toggle
        // comes first, and they leave the toggle as they found it.
        UpdateLargeDebris();
        UpdateLargeDebris();
    }
};

TEST_F(Debris, ConstructorsDrawSpeedsAndPlacesInTheirRanges) {
    // The upper bounds for y below go with this depth: 9800 leaves 200 under a large piece's top,
    // 9900 leaves 100 under a medium one's.
    LevelState.depth = 10000;
    for (int i = 0; i < 200; ++i) {
        LargeDebris large(largeDebrisSprite.get());
        // The sign is free, as a piece may start in either direction; only the size of the speed
        // has a range.
        EXPECT_GE(std::abs(large.vx), 0.1f);
        EXPECT_LT(std::abs(large.vx), 0.2f);
        EXPECT_GE(std::abs(large.vy), 0.1f);
        EXPECT_GE(large.x, 1.0f);
        EXPECT_LE(large.x, 600.0f);
        EXPECT_GE(large.y, 400.0f);
        EXPECT_LE(large.y, 9800.0f);
        MediumDebris medium(mediumDebrisSprite.get());
        EXPECT_GE(std::abs(medium.vx), 0.2f);
        EXPECT_LT(std::abs(medium.vy), 0.5f);
        EXPECT_LE(medium.x, 750.0f);
        EXPECT_LE(medium.y, 9900.0f);
        EXPECT_EQ(medium.cruiseVx, medium.vx);
        // The storm field is an index into spaceStorms, so 0 is a real storm and -1 stands for
        // none.
        EXPECT_EQ(medium.storm, -1);
        EXPECT_FLOAT_EQ(medium.accel, 0.06f);
        SmallDebris small(smallDebrisSprite.get());
        EXPECT_GE(std::abs(small.vx), 0.2f);
        EXPECT_LT(std::abs(small.vx), 1.0f);
    }
}

TEST_F(Debris, RecyclingPutsAFallenPieceAboveOrBelowTheView) {
    struct Case {
        float descent;
        bool above;  // true: above the view, false: below it
    };
    // Each descent leaves room on one side only. At 9000 the piece must land between 400 and 8301,
    // above the view; at 699 between 1299 and 9801, below it. The value 699 sits just under the
    // 700 that the upper side needs, and the extra 1 in both limits is tolerance.
    const Case cases[] = {{9000, true}, {9500, true}, {0, false}, {699, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.descent);
        for (int i = 0; i < 50; ++i) {
            Ship.descent = c.descent;
            // A fresh piece starts right at the recycling height of 10600, so one update is enough
            // to send it back. The fifty rounds repeat the random choice of the new height.
            LargeDebris* piece = PlaceLarge(0, 300, 10600.0f);
            UpdateLargeDebris();
            if (c.above) {
                EXPECT_GE(piece->y, 400.0f);
                EXPECT_LE(piece->y, c.descent - 700.0f + 1.0f);
            } else {
                EXPECT_GE(piece->y, c.descent + 600.0f);
                EXPECT_LE(piece->y, 9800.0f + 1.0f);
            }
        }
    }
}

TEST_F(Debris, RecyclingInTheMiddleGoesBothWaysAndOnlyOnceFarEnoughDown) {
    // Halfway down there is room on both sides, so the choice is random. The test asks for more
    // than 10 of 100 on each side, a loose bound that an even draw practically cannot miss.
    Ship.descent = 5000;
    int above = 0;
    int below = 0;
    for (int i = 0; i < 100; ++i) {
        MediumDebris* piece =
            PlaceDrifting(mediumDebris, mediumDebrisSprite.get(), 0, 300, 10600.0f);
        UpdateMediumDebris();
        (piece->y < 5000 ? above : below)++;
    }
    EXPECT_GT(above, 10);
    EXPECT_GT(below, 10);
    SmallDebris* piece =
        PlaceDrifting(smallDebris, smallDebrisSprite.get(), 0, 300, 10599.5f, 0.2f, 0.2f);
    UpdateSmallDebris();
    // Moving by 0.2 takes the piece from 10599.5 to 10599.7, still short of 10600, so it keeps its
    // place instead of being recycled.
    EXPECT_NEAR(piece->y, 10599.7f, 0.01f);
}

TEST_F(Debris, OnlySlotsBelowOneHundredMove) {
    Ship.descent = 0;
    // The slots are the two sides of the limit and the ends: 0 and 99 must move, 100 and 199 must
    // stay exactly where they were put.
    for (int slot : {0, 99, 100, 199}) {
        PlaceLarge(slot, 300, 5000);
        PlaceDrifting(mediumDebris, mediumDebrisSprite.get(), slot, 300, 5000);
        PlaceDrifting(smallDebris, smallDebrisSprite.get(), slot, 300, 5000);
    }
    UpdateLargeDebris();
    UpdateMediumDebris();
    UpdateSmallDebris();
    for (int slot : {0, 99}) {
        EXPECT_NE(largeDebris[slot]->y, 5000.0f) << slot;
        EXPECT_NE(mediumDebris[slot]->y, 5000.0f) << slot;
        EXPECT_NE(smallDebris[slot]->y, 5000.0f) << slot;
    }
    for (int slot : {100, 199}) {
        EXPECT_EQ(largeDebris[slot]->y, 5000.0f) << slot;
        EXPECT_EQ(mediumDebris[slot]->y, 5000.0f) << slot;
        EXPECT_EQ(smallDebris[slot]->y, 5000.0f) << slot;
    }
}

TEST_F(Debris, FrozenTimeDrawsAndSpinsButDoesNotMove) {
    LevelState.timeFrozen = 1;
    LargeDebris* piece = PlaceLarge(0, 300, 100, 0.15f, 0.15f);
    // Column 8 is the last of its row, so a single spin step has to wrap to column 1 of row 3.
    // That shows a real step was taken while time stands still for the movement.
    piece->column = 8;
    piece->row = 2;
    clock.Advance(30);
    UpdateLargeDebris();
    EXPECT_EQ(piece->x, 300.0f);
    EXPECT_EQ(piece->y, 100.0f);
    EXPECT_EQ(piece->column, 1);
    EXPECT_EQ(piece->row, 3);
    // The drawn rectangle follows the piece's x, which proves the frozen piece was still drawn.
    EXPECT_EQ(largeDebrisSprite->drawnRect.left, 300);
}

TEST_F(Debris, SpinRunsThroughFortySixFramesBothWays) {
    struct Case {
        int32_t column, row;
        bool right;
        int32_t wantColumn, wantRow;
    };
    // Rows 1 to 5 hold eight frames and row 6 only six, so the cases sit on the wraps: 6,6 goes on
    // to 1,1 and back, and 8,3 goes on to 1,4 and back. The two others are plain steps within a
    // row.
    const Case cases[] = {{6, 6, true, 1, 1},  {8, 3, true, 1, 4},  {3, 2, true, 4, 2},
                          {1, 1, false, 6, 6}, {1, 4, false, 8, 3}, {5, 6, false, 4, 6}};
    for (const Case& c : cases) {
        int32_t column = c.column;
        int32_t row = c.row;
        SpinDebrisFrame(column, row, c.right);
        EXPECT_EQ(column, c.wantColumn) << c.column << "," << c.row;
        EXPECT_EQ(row, c.wantRow) << c.column << "," << c.row;
    }
    int32_t column = 1;
    int32_t row = 1;
    int frames = 0;
    // The start is also the end condition, so one step has to come before the first check. A full
    // round is 5 * 8 + 6 = 46 steps; the loop ends only because the frames form a closed ring
    // through 1,1.
    do {
        SpinDebrisFrame(column, row, true);
        ++frames;
    } while (column != 1 || row != 1);
    EXPECT_EQ(frames, 46);
}

TEST_F(Debris, LargeSpinWaitsThirtyMilliseconds) {
    LargeDebris* piece = PlaceLarge(0, 300, 100, 0.15f, 0.15f);
    clock.Advance(29);
    UpdateLargeDebris();
    EXPECT_EQ(piece->column, 1);
    clock.Advance(1);
    UpdateLargeDebris();
    EXPECT_EQ(piece->column, 2);
    // No time has passed since the last step, so this call must not spin again: the step itself
    // restarted the 30 ms wait.
    UpdateLargeDebris();
    EXPECT_EQ(piece->column, 2);
}

TEST_F(Debris, PiecesTurnAtTheScreenEdgesAndTheTopOfTheLevel) {
    LargeDebris* large = PlaceLarge(0, 15, -1, -0.1f, -0.1f);
    TwoLargeTicks();
    EXPECT_GT(large->vx, 0.0f);
    EXPECT_GT(large->vy, 0.0f);
    LargeDebris* right = PlaceLarge(1, 700, 100, 0.1f, 0.1f);
    TwoLargeTicks();
    EXPECT_LT(right->vx, 0.0f);
    MediumDebris* medium =
        PlaceDrifting(mediumDebris, mediumDebrisSprite.get(), 0, 750, 100, 0.2f, 0.2f);
    UpdateMediumDebris();
    EXPECT_LT(medium->vx, 0.0f);
    // The cruise speed has to turn together with the speed. With vx at -0.2 but the cruise still
    // at 0.2, steering by 0.06 a tick would have the piece heading for the edge again after four
    // ticks.
    EXPECT_LT(medium->cruiseVx, 0.0f);
    SmallDebris* small =
        PlaceDrifting(smallDebris, smallDebrisSprite.get(), 0, 10, -5, -0.5f, -0.5f);
    UpdateSmallDebris();
    EXPECT_GT(small->vx, 0.0f);
    EXPECT_GT(small->cruiseVy, 0.0f);
}

TEST_F(Debris, MediumAndSmallPiecesSteerBackToTheirCruiseSpeed) {
    MediumDebris* piece =
        PlaceDrifting(mediumDebris, mediumDebrisSprite.get(), 0, 300, 5000, 0.2f, 0.3f);
    piece->vx = 2.0f;
    piece->vy = -2.0f;
    UpdateMediumDebris();
    // One update changes each speed by the fixed step of 0.06 toward its cruise value, however far
    // off it is: 2.0 - 0.06 = 1.94 and -2.0 + 0.06 = -1.94.
    EXPECT_FLOAT_EQ(piece->vx, 1.94f);
    EXPECT_FLOAT_EQ(piece->vy, -1.94f);
}

TEST_F(Debris, LargeHitWithoutShieldCostsTwentyAtMostOncePerTwoHundredMilliseconds) {
    DrawCraftAt(340, 300);
    SetSpeeds(0.5f, 0.5f, 0.5f, 0.5f);
    LargeDebris* piece = PlaceLarge(0, 320, 280, 0.0f, 0.0f);
    piece->vx = 0.1f;
    piece->vy = 0.1f;
    piece->lastHit = 0;
    // first call: toggle off, no test; second: hit
    TwoLargeTicks();
    EXPECT_EQ(Ship.hull, 80);
    EXPECT_EQ(Ship.hitFlash, 1);
    EXPECT_TRUE(piece->alive);
    // Ten rounds of 19 ms keep the piece touching the craft for 190 ms, and the place is reset
    // each time because the piece moves on. The next round makes it 209 ms and the hit counts, so
    // touches during the wait do not restart it.
    for (int i = 0; i < 10; ++i) {
        clock.Advance(19);
        piece->x = 320;
        piece->y = 280;
        TwoLargeTicks();
    }
    EXPECT_EQ(Ship.hull, 80);  // 190 ms later
    clock.Advance(19);
    piece->x = 320;
    piece->y = 280;
    TwoLargeTicks();
    EXPECT_EQ(Ship.hull, 60);
}

TEST_F(Debris, LargeHitIsOnlyTestedOnEverySecondCall) {
    DrawCraftAt(340, 300);
    LargeDebris* piece = PlaceLarge(0, 320, 280, 0.0f, 0.0f);
    UpdateLargeDebris();
    EXPECT_EQ(Ship.hull, 100);
    UpdateLargeDebris();
    EXPECT_EQ(Ship.hull, 80);
    EXPECT_TRUE(piece->alive);
}

TEST_F(Debris, ShieldedHitsDestroyThePieceAndBounceOnlyWhenAsked) {
    struct Case {
        int shieldBounce;
        int powerDescent;
        bool bounced;
    };
    // A shielded hit bounces the craft only with shieldBounce on and no power descent; the piece
    // is destroyed in all three cases.
    const Case cases[] = {{1, 0, true}, {0, 0, false}, {1, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shieldBounce << c.powerDescent);
        Options.shieldBounce = c.shieldBounce;
        LevelState.powerDescent = c.powerDescent;
        Keys.shield = 1;
        DrawCraftAt(400, 300);
        SetSpeeds(0.5f, 1.5f, 1.5f, 0.5f);
        MediumDebris* piece =
            PlaceDrifting(mediumDebris, mediumDebrisSprite.get(), 0, 380, 290, 0.25f, 0.25f);
        UpdateMediumDebris();
        EXPECT_EQ(Ship.hull, 100);
        EXPECT_FALSE(piece->alive);
        EXPECT_TRUE(piece->exploding);
        EXPECT_EQ(piece->column, 1);
        EXPECT_EQ(piece->row, 1);
        // The craft starts with left 0.5 and right 1.5, and a bounce swaps them. The values are
        // moved, not computed, so an exact comparison with 1.5 tells whether it happened.
        EXPECT_EQ(Ship.leftSpeed == 1.5f, c.bounced);
        // A large piece the same way (tested on every second call).
        DrawCraftAt(400, 300);
        // The medium hit may have swapped the speeds already. Without this reset a second swap
        // would bring left back to 0.5 and look like no bounce.
        SetSpeeds(0.5f, 1.5f, 1.5f, 0.5f);
        LargeDebris* large = PlaceLarge(0, 380, 290, 0.15f, 0.15f);
        TwoLargeTicks();
        EXPECT_EQ(Ship.hull, 100);
        EXPECT_FALSE(large->alive);
        EXPECT_TRUE(large->exploding);
        EXPECT_EQ(Ship.leftSpeed == 1.5f, c.bounced);
    }
}

TEST_F(Debris, PassThroughStillBouncesAnUnshieldedHit) {
    Options.shieldBounce = 0;
    DrawCraftAt(400, 300);
    SetSpeeds(0.5f, 1.5f, 1.5f, 0.5f);
    MediumDebris* piece =
        PlaceDrifting(mediumDebris, mediumDebrisSprite.get(), 0, 380, 290, 0.25f, 0.25f);
    UpdateMediumDebris();
    // An unshielded medium hit costs 15, against 20 for a large piece and 5 for a small one.
    EXPECT_EQ(Ship.hull, 85);
    EXPECT_TRUE(piece->alive);
    EXPECT_FLOAT_EQ(Ship.leftSpeed, 1.5f);  // both sideways speeds swapped
    EXPECT_FLOAT_EQ(Ship.rightSpeed, 0.5f);
}

TEST_F(Debris, ATouchWherePieceMeetsThePlanetNeverCounts) {
    Install(planetscapeSprite, SolidSprite(800, 94, 1, 1, screen.get()));
    // The planet is drawn as a wide band from y 300, so the spot where craft and pieces overlap
    // lies on it.
    planetscapeSprite->Draw(0, 300);
    DrawCraftAt(400, 300);
    PlaceLarge(0, 380, 290, 0.0f, 0.0f);
    PlaceDrifting(mediumDebris, mediumDebrisSprite.get(), 0, 380, 290, 0.0f, 0.0f);
    PlaceDrifting(smallDebris, smallDebrisSprite.get(), 0, 380, 290, 0.0f, 0.0f);
    // Four rounds give the large piece eight calls, four of which test for a hit. The zero speeds
    // keep all three pieces in place meanwhile.
    for (int i = 0; i < 4; ++i) {
        TwoLargeTicks();
        UpdateMediumDebris();
        UpdateSmallDebris();
    }
    EXPECT_EQ(Ship.hull, 100);
    EXPECT_TRUE(smallDebris[0]->alive);
}

TEST_F(Debris, SmallPiecesCostFiveAndAlwaysDie) {
    struct Case {
        int shield;
        int32_t hull;
    };
    for (const Case& c : {Case{0, 95}, Case{1, 100}}) {
        Ship.hull = 100;
        Keys.shield = c.shield;
        DrawCraftAt(400, 300);
        SetSpeeds(0.5f, 1.5f, 1.5f, 0.5f);
        SmallDebris* piece = PlaceDrifting(smallDebris, smallDebrisSprite.get(), 0, 405, 305, 0, 0);
        UpdateSmallDebris();
        EXPECT_EQ(Ship.hull, c.hull);
        EXPECT_FALSE(piece->alive);
        EXPECT_FLOAT_EQ(Ship.rightSpeed, 1.5f);  // never bounces
    }
}

TEST_F(Debris, NothingHitsADeadCraft) {
    Ship.alive = 0;
    DrawCraftAt(400, 300);
    // These are places where a living craft does get hit in the tests above, so an unchanged hull
    // is due to alive being 0.
    PlaceLarge(0, 380, 290, 0.0f, 0.0f);
    PlaceDrifting(smallDebris, smallDebrisSprite.get(), 0, 405, 305, 0, 0);
    TwoLargeTicks();
    UpdateSmallDebris();
    EXPECT_EQ(Ship.hull, 100);
    EXPECT_TRUE(smallDebris[0]->alive);
}

class Storms : public Debris {
protected:
    void SetUp() override {
        Debris::SetUp();
        LevelParams.storms = 2;
        LevelParams.stormCapacity = 2;
        // The fields are left, top, right, bottom and members. The two boxes share the square from
        // 350, 1050 to 400, 1100, and each takes at most two pieces.
        spaceStorms[0] = {300, 1000, 400, 1100, 0};
        spaceStorms[1] = {350, 1050, 450, 1150, 0};
    }
};

TEST_F(Storms, APieceOverlappingTwoStormsJoinsBothAndEndsUpInTheLast) {
    MediumDebris* piece =
        PlaceDrifting(mediumDebris, mediumDebrisSprite.get(), 0, 340, 1040, -0.2f, 0.2f);
    UpdateMediumDebris();
    // The 40-pixel box from about 340, 1040 reaches past 350, 1050 into both storms. They are
    // visited in order, so the index of the later one remains, while each has counted the piece.
    EXPECT_EQ(piece->storm, 1);
    EXPECT_EQ(spaceStorms[0].members, 1);
    EXPECT_EQ(spaceStorms[1].members, 1);
    EXPECT_TRUE(piece->spinLeft);
    EXPECT_FALSE(piece->spinRight);
}

TEST_F(Storms, AFullStormTakesNoMorePieces) {
    // The count equals stormCapacity, so the storm is full. The piece's box ends near 330, 1030,
    // short of the second storm, which therefore cannot take it either.
    spaceStorms[0].members = 2;
    SmallDebris* piece =
        PlaceDrifting(smallDebris, smallDebrisSprite.get(), 0, 290, 990, 0.3f, 0.3f);
    UpdateSmallDebris();
    EXPECT_EQ(piece->storm, -1);
    EXPECT_EQ(spaceStorms[0].members, 2);
    // The small chip uses a 40-pixel box here: at 1011 its box reaches into the storm at 1050.
    SmallDebris* edge =
        PlaceDrifting(smallDebris, smallDebrisSprite.get(), 1, 420, 1011, 0.3f, 0.3f);
    UpdateSmallDebris();
    // At x 420 the chip is right of the first storm's edge at 400, so only the second can catch
    // it: 1011.3 + 40 = 1051.3, just past 1050.
    EXPECT_EQ(edge->storm, 1);
    EXPECT_TRUE(edge->spinRight);
}

TEST_F(Storms, EachCrossedEdgeTurnsTheCruiseSpeedBackInside) {
    struct Case {
        float x, y, cruiseVx, cruiseVy;
        float signX, signY;  // of the new cruise speeds; 0: unchanged
    };
    // The storm spans (300, 1000) to (400, 1100); the piece's box is 40 wide.
    const Case cases[] = {
        {299, 1030, -0.5f, -0.5f, 1, -1},  // left: right, the vertical keeps its sign
        {361, 1030, 0.5f, 0.5f, -1, 1},    // right: left
        {330, 999, -0.5f, -0.5f, -1, 1},   // top: down, the horizontal keeps its sign
        {330, 1061, 0.5f, 0.5f, 1, -1},    // bottom: up
        {299, 1030, -0.5f, 0.0f, 1, 1},    // a zero sign counts as positive
        {299, 999, -0.5f, -0.5f, 1, 1},    // left, then top: the top's R for both
        {330, 1030, -0.5f, 0.5f, 0, 0},    // inside: nothing changes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        MediumDebris piece(mediumDebrisSprite.get());
        piece.storm = 0;
        piece.x = c.x;
        piece.y = c.y;
        piece.cruiseVx = c.cruiseVx;
        piece.cruiseVy = c.cruiseVy;
        // Starting from the shockwave value makes a turn visible: crossing an edge sets the cruise
        // value, while a piece inside keeps what it had.
        piece.accel = DriftingDebris::kShockwaveAccel;
        StormStep(piece);
        if (c.signX == 0) {
            EXPECT_EQ(piece.cruiseVx, c.cruiseVx);
            EXPECT_EQ(piece.cruiseVy, c.cruiseVy);
            EXPECT_EQ(piece.accel, DriftingDebris::kShockwaveAccel);
            continue;
        }
        EXPECT_EQ(piece.cruiseVx > 0 ? 1 : -1, c.signX);
        EXPECT_EQ(piece.cruiseVy > 0 ? 1 : -1, c.signY);
        EXPECT_FLOAT_EQ(std::abs(piece.cruiseVx), std::abs(piece.cruiseVy));  // one R for both
        EXPECT_GE(std::abs(piece.cruiseVx), 1.0f);
        EXPECT_LE(std::abs(piece.cruiseVx), 2.0f);
        EXPECT_EQ(piece.accel, DriftingDebris::kCruiseAccel);
    }
}

TEST_F(Storms, ACaughtPieceIsHeldInsideItsStorm) {
    // The piece's box also reaches into the second storm, so that one is switched off to keep the
    // piece in storm 0.
    LevelParams.storms = 1;
    MediumDebris* piece =
        PlaceDrifting(mediumDebris, mediumDebrisSprite.get(), 0, 330, 1030, 0.4f, 0.3f);
    Ship.descent = 0;
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (int tick = 0; tick < 5000; ++tick) {
        UpdateMediumDebris();
        minX = std::min(minX, piece->x);
        maxX = std::max(maxX, piece->x);
        minY = std::min(minY, piece->y);
        maxY = std::max(maxY, piece->y);
    }
    EXPECT_EQ(piece->storm, 0);
    // After 5000 ticks the count is still 1: a piece that is already a member is not counted again
    // when it swings out and back.
    EXPECT_EQ(spaceStorms[0].members, 1);
    // It swings past the edges (its speed only steers toward the cruise speed, up to 2 at
    // 0.06 a tick: some 70 pixels) but stays near; free, it would have drifted 2000 away.
    EXPECT_GT(minX, 300.0f - 100.0f);
    EXPECT_LT(maxX + 40.0f, 400.0f + 100.0f);
    EXPECT_GT(minY, 1000.0f - 100.0f);
    EXPECT_LT(maxY + 40.0f, 1100.0f + 100.0f);
    EXPECT_GT(maxX - minX, 40.0f);  // flung around, not resting
    // It started with a cruise speed of 0.4, so a value from 1 to 2 shows that at least one edge
    // has turned it.
    EXPECT_GE(std::abs(piece->cruiseVx), 1.0f);
    EXPECT_LE(std::abs(piece->cruiseVx), 2.0f);
}

TEST_F(Storms, CreatedStormsAreHundredPixelBoxesInTheWorld) {
    // The loop below visits the whole array, so the number of storms has to fill it; a box left at
    // zeros would fail the check for left.
    LevelParams.storms = 50;
    CreateSpaceStorms();
    for (const SpaceStorm& storm : spaceStorms) {
        EXPECT_GE(storm.left, 1);
        EXPECT_LE(storm.left, 700);
        EXPECT_GE(storm.top, 1);
        EXPECT_LE(storm.top, 9900);
        EXPECT_EQ(storm.right - storm.left, 100);
        EXPECT_EQ(storm.bottom - storm.top, 100);
        EXPECT_EQ(storm.members, 0);
    }
}

}  // namespace
}  // namespace obstacle_test
