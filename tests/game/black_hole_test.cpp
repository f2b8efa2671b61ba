// Black holes: turning, the pull on the craft, capture, and placement.
#include "game/obstacles/black_hole.h"
#include "game/obstacles/supernova.h"
#include "obstacle_fixture.h"

namespace obstacle_test {
namespace {

class BlackHoles : public ObstacleTest {
protected:
    void SetUp() override {
        ObstacleTest::SetUp();
        LevelParams.blackHoles = 1;
        // In order: x, y, column, row, spin. The picture is 140 across, so its centre is 300 + 70
        // = 370 across and 1300 - 1000 + 70 = 370 down.
        blackHoles[0] = BlackHole{300, 1300, 1, 1, 1};
        Ship.descent = 1000;  // the hole's centre shows at (370, 370)
    }

    // The craft's centre at (370 + dx, 370 + dy) on the screen.
    void CraftCentreAt(int32_t dx, int32_t dy) {
        // Ship.x and Ship.y are the picture's corner, 19 and 14 short of its centre. The speeds go
        // back to 1 because pulls add up from call to call.
        Ship.x = static_cast<float>(370 + dx - 19);
        Ship.y = static_cast<float>(370 + dy - 14);
        SetSpeeds(1, 1, 1, 1);
    }
};

TEST_F(BlackHoles, PullsTowardTheCentreWithinTwoHundredOnBothAxes) {
    struct Case {
        int32_t dx, dy;
        float left, right, fall, climb;
    };
    // A pull adds 0.02 to one speed on each axis, and needs both distances under 200. The centre
    // case has to stay last: it also catches the craft, which CraftCentreAt does not undo, and a
    // caught craft is pulled harder.
    const Case cases[] = {
        {150, 250, 1, 1, 1, 1},            // 250 below: no pull
        {199, 199, 1.02f, 1, 1, 1.02f},    // right of and below it: pulled left and up
        {-199, -150, 1, 1.02f, 1.02f, 1},  // left of and above it: pulled right and down
        {200, 0, 1, 1, 1, 1},              // 200 is out of reach
        {0, 0, 1, 1.02f, 1.02f, 1},        // at the centre: right and down
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        CraftCentreAt(c.dx, c.dy);
        ApplyBlackHolePull();
        EXPECT_FLOAT_EQ(Ship.leftSpeed, c.left);
        EXPECT_FLOAT_EQ(Ship.rightSpeed, c.right);
        EXPECT_FLOAT_EQ(Ship.fallSpeed, c.fall);
        EXPECT_FLOAT_EQ(Ship.climbSpeed, c.climb);
    }
}

TEST_F(BlackHoles, CatchesTheCraftWithinTwentyAndPullsHarderThen) {
    // Both distances must be under 20 to be caught: 19 down is near enough, but 20 across is not.
    CraftCentreAt(20, 19);
    ApplyBlackHolePull();
    EXPECT_TRUE(Ship.alive);
    EXPECT_FALSE(Ship.inBlackHole);
    CraftCentreAt(19, -19);
    ApplyBlackHolePull();
    EXPECT_FALSE(Ship.alive);
    EXPECT_TRUE(Ship.inBlackHole);
    // The call that catches still pulls by 0.02; the harder 0.1 starts with the next one, giving
    // 1.02 + 0.1 = 1.12.
    EXPECT_FLOAT_EQ(Ship.leftSpeed, 1.02f);
    ApplyBlackHolePull();
    EXPECT_FLOAT_EQ(Ship.leftSpeed, 1.12f);
    EXPECT_FLOAT_EQ(Ship.fallSpeed, 1.12f);
}

TEST_F(BlackHoles, SeveralHolesAddUp) {
    LevelParams.blackHoles = 2;
    blackHoles[1] = BlackHole{400, 1300, 1, 1, 1};  // centre (470, 370)
    // The craft is at (420, 380): right of the first centre, left of the second and below both.
    // The sideways pulls go to opposite speeds, 0.02 each, while both upward pulls land on
    // climbSpeed, 1 + 2 * 0.02 = 1.04.
    CraftCentreAt(50, 10);                          // between the two
    ApplyBlackHolePull();
    EXPECT_FLOAT_EQ(Ship.leftSpeed, 1.02f);
    EXPECT_FLOAT_EQ(Ship.rightSpeed, 1.02f);
    EXPECT_FLOAT_EQ(Ship.climbSpeed, 1.04f);
}

TEST_F(BlackHoles, FreezeTimePowerDescentAndGravityControlSwitchThePullOff) {
    Shared<int32_t>* flags[] = {&LevelState.timeFrozen, &LevelState.powerDescent,
                                &LevelState.gravControl};
    for (Shared<int32_t>* flag : flags) {
        // Five from the centre is near enough to be caught, so only the flag keeps the craft alive
        // here.
        CraftCentreAt(5, 5);
        *flag = 1;
        UpdateBlackHoles();
        EXPECT_FLOAT_EQ(Ship.leftSpeed, 1.0f);
        EXPECT_TRUE(Ship.alive);
        *flag = 0;
    }
    // With the flags cleared and the craft not moved, the same call catches it, which shows that
    // the flags were what held the hole off.
    UpdateBlackHoles();
    EXPECT_FALSE(Ship.alive);
}

TEST_F(BlackHoles, TurnsEveryFiftyMillisecondsInItsDirection) {
    struct Case {
        int32_t column, row, spin, wantColumn, wantRow;
    };
    // The sheet is walked along its rows of 8, the seventh row holding only 3, so 6 * 8 + 3 = 51
    // frames. Spin 1 goes forward, from (3, 7) round to (1, 1); spin 0 goes back, from (1, 1) to
    // (3, 7) and from (1, 7) to (8, 6).
    const Case cases[] = {{8, 1, 1, 1, 2}, {3, 7, 1, 1, 1}, {2, 7, 1, 3, 7}, {4, 4, 1, 5, 4},
                          {1, 1, 0, 3, 7}, {1, 7, 0, 8, 6}, {1, 3, 0, 8, 2}, {5, 5, 0, 4, 5}};
    for (const Case& c : cases) {
        BlackHole hole{0, 0, c.column, c.row, c.spin};
        StepBlackHoleFrame(hole);
        EXPECT_EQ(hole.column, c.wantColumn) << c.column << "," << c.row << " " << c.spin;
        EXPECT_EQ(hole.row, c.wantRow) << c.column << "," << c.row << " " << c.spin;
    }
    // Out of the hole's reach, so the updates below turn it without touching the craft.
    CraftCentreAt(500, 500);
    clock.Advance(49);
    UpdateBlackHoles();
    EXPECT_EQ(blackHoles[0].column, 1);
    clock.Advance(1);
    UpdateBlackHoles();
    EXPECT_EQ(blackHoles[0].column, 2);
    EXPECT_EQ(blackHoleSprite->drawnRect.top, 300);
}

TEST_F(BlackHoles, PlacementKeepsHolesApartFromEachOtherAndTheSupernovas) {
    LevelParams.blackHoles = 6;
    LevelParams.supernovas = 4;
    for (uint32_t seed : {1u, 2u, 3u}) {
        GameSrand(seed);
        blackHoles = {};
        // The supernovas come first, since the holes are placed around them.
        CreateSupernovas();
        PlaceBlackHoles();
        for (int i = 0; i < 6; ++i) {
            const BlackHole& hole = blackHoles[i];
            EXPECT_GE(hole.x, 0);
            EXPECT_LT(hole.x, 700);
            EXPECT_GE(hole.y, 600);
            EXPECT_LT(hole.y, 9800);
            EXPECT_LE(hole.row, 7);
            EXPECT_LE(hole.column, hole.row == 7 ? 3 : 8);
            for (int j = 0; j < i; ++j) {
                const BlackHole& other = blackHoles[j];
                // Each hole claims its 140 square and 100 more on every side, and two claims may
                // touch but not overlap. Holes at x 0 and 340 just pass, as 340 - 100 = 0 + 240;
                // any closer, they must be 340 apart in y.
                bool apart = hole.x - 100 >= other.x + 240 || other.x - 100 >= hole.x + 240 ||
                             hole.y - 100 >= other.y + 240 || other.y - 100 >= hole.y + 240;
                EXPECT_TRUE(apart) << i << " and " << j;
            }
            for (int n = 0; n < 4; ++n) {
                const Supernova& nova = *supernovas[n];
                // Only the hole has the margin here; the supernova counts as a bare 100 square.
                // With the hole at x 500, a supernova clears it sideways at x 300 or less, or at
                // 740 or more.
                bool apart = hole.x - 100 >= nova.x + 100 || nova.x >= hole.x + 240 ||
                             hole.y - 100 >= nova.y + 100 || nova.y >= hole.y + 240;
                EXPECT_TRUE(apart) << i << " and supernova " << n;
            }
        }
        supernovas = {};
    }
}

}  // namespace
}  // namespace obstacle_test
