// Deadmine fields: placement, the blast's throw, and touching a mine with and without shield.
#include "game/obstacles/deadmine.h"
#include "obstacle_fixture.h"

namespace obstacle_test {
namespace {

class Deadmines : public ObstacleTest {
protected:
    // Replaces whatever fields there were. The field owns the mine, so the pointer returned is
    // good only until the next call or until the fields are cleared.
    Deadmine* OneMineAt(int32_t x, int32_t y) {
        deadmineFields = {};
        deadmineFields[0].count = 1;
        deadmineFields[0].mines.push_back(std::make_unique<Deadmine>(deadmineSprite.get(), x, y));
        return deadmineFields[0].mines[0].get();
    }
};

TEST_F(Deadmines, BlastThrowsTheCraftBackAtDoubleSpeedWithinLimits) {
    struct Case {
        float left, right, fall, climb;
        float wantLeft, wantRight, wantFall, wantClimb;
    };
    // On each axis the two speeds change places and the larger is doubled: left 2 with right 0.5
    // becomes left 0.5 with right 4. The limit looks at the difference of the new pair, not at
    // either speed alone. Equal speeds are thrown too, to the left and up: 1 and 1 give left 2,
    // right 1.
    const Case cases[] = {
        {0, 0, 3, 0, 0, 0, 0, 6},        // falling at 3: climbs at 6 (6 - 0 is not above 8)
        {0, 0, 5, 0, 0, 0, 0, 6},        // falling at 5: 10 - 0 > 8, cut to 6 - 0
        {0, 0, 0, 0, 0, 0, 0, 0},        // at rest: stays at rest
        {2, 0.5f, 0, 1, 0.5f, 4, 2, 0},  // moving left and up: right at 4, fall at 2
        {0, 4.5f, 1, 3.5f, 6, 0, 7, 1},  // left 9 - 0 > 8 is cut to 6 - 0; fall 7 - 1 is kept
        {1, 1, 2, 2, 2, 1, 2, 4},        // equal components take the second branch
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.left << " " << c.right << " " << c.fall << " " << c.climb);
        SetSpeeds(c.left, c.right, c.fall, c.climb);
        MineBlastBounce();
        EXPECT_FLOAT_EQ(Ship.leftSpeed, c.wantLeft);
        EXPECT_FLOAT_EQ(Ship.rightSpeed, c.wantRight);
        EXPECT_FLOAT_EQ(Ship.fallSpeed, c.wantFall);
        EXPECT_FLOAT_EQ(Ship.climbSpeed, c.wantClimb);
    }
}

TEST_F(Deadmines, TouchingAMineExplodesItWithOrWithoutTheThrow) {
    struct Case {
        int shield;
        int powerDescent;
        int32_t hull;
        bool thrown;
    };
    const Case cases[] = {
        {0, 0, 75, true},    // unshielded: 25 hull and the throw
        {1, 0, 100, true},   // shielded: the throw, whatever the shield-bounce option
        {0, 1, 100, false},  // Power Descent: the mine still explodes, the craft is not thrown
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shield << c.powerDescent);
        Ship.hull = 100;
        Ship.hitFlash = 0;
        Keys.shield = c.shield;
        LevelState.powerDescent = c.powerDescent;
        // The option is off, so the shielded case's throw cannot come from it.
        Options.shieldBounce = 0;
        DrawCraftAt(400, 300);
        SetSpeeds(0, 0, 3, 0);
        // The mine stays in its field while it explodes, so it can still be read after the update.
        Deadmine* mine = OneMineAt(390, 290);
        UpdateDeadmines();
        EXPECT_EQ(Ship.hull, c.hull);
        EXPECT_FALSE(mine->alive);
        EXPECT_TRUE(mine->exploding);
        // The fall of 3 set above comes back doubled as a climb of 6; without the throw the climb
        // stays at 0.
        EXPECT_FLOAT_EQ(Ship.climbSpeed, c.thrown ? 6.0f : 0.0f);
    }
}

TEST_F(Deadmines, AMineOffScreenOrUnderThePlanetNeverCounts) {
    // Drawn at row -10, the mine overlaps the craft at row 5, but its top is off the screen.
    DrawCraftAt(400, 5);
    Ship.descent = 1000;
    // World row 990 less the descent of 1000 shows at -10.
    Deadmine* mine = OneMineAt(390, 1000 - 10);
    UpdateDeadmines();
    EXPECT_TRUE(mine->alive);
    DrawCraftAt(400, 300);
    Install(planetscapeSprite, SolidSprite(800, 94, 1, 1, screen.get()));
    // The planet now covers rows 250 to 344, and the mine at 1290 - 1000 = 290 lies within them,
    // though it is also on the craft.
    planetscapeSprite->Draw(0, 250);
    mine = OneMineAt(390, 1290);
    UpdateDeadmines();
    EXPECT_TRUE(mine->alive);
    // Hull is not refilled between the two halves, so this covers both mines.
    EXPECT_EQ(Ship.hull, 100);
}

TEST_F(Deadmines, FieldsAreStaggeredGridsWhoseZonesNeverOverlap) {
    LevelParams.deadmineFields = 10;
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        GameSrand(seed);
        deadmineFields = {};
        PlaceDeadmineFields();
        // The first field has nothing to avoid and must find a place; a later one may be left out,
        // marked by a count of -1 and holding no mines.
        EXPECT_NE(deadmineFields[0].count, -1);
        for (int i = 0; i < kDeadmineFields; ++i) {
            const DeadmineField& field = deadmineFields[i];
            if (field.count == -1) {
                EXPECT_TRUE(field.mines.empty());
                continue;
            }
            ASSERT_EQ(static_cast<int>(field.mines.size()), field.count);
            // Mines are stored row by row, three to a row, so mine j of row k is at 3 * k + j and
            // a field has 9 to 15 of them.
            int rows = field.count / 3;
            EXPECT_GE(rows, 3);
            EXPECT_LE(rows, 5);
            const Deadmine& first = *field.mines[0];
            for (int k = 0; k < rows; ++k) {
                // Odd rows are moved 100 to either side, hence the absolute value; even rows line
                // up with the first.
                int32_t shift = field.mines[3 * k]->x - field.mines[0]->x;
                EXPECT_EQ(std::abs(shift), k % 2 == 0 ? 0 : 100);
                for (int j = 0; j < 3; ++j) {
                    const Deadmine& mine = *field.mines[3 * k + j];
                    EXPECT_EQ(mine.y, first.y + 69 * k);
                    EXPECT_EQ(mine.x, field.mines[3 * k]->x + 201 * j);
                    EXPECT_GE(mine.x, 60);
                    // A mine is 41 wide, so with the limit of 60 on the left its x runs from 60 to
                    // 759.
                    EXPECT_LE(mine.x + 41, 800);
                }
            }
            for (int o = 0; o < i; ++o) {
                const DeadmineField& other = deadmineFields[o];
                if (other.count == -1) {
                    continue;
                }
                // Zone entries 0 and 1 are the low edges, 2 and 3 the high ones. The comparisons
                // are strict, so zones that only share an edge do not overlap.
                bool overlap = field.zone[0] < other.zone[2] && other.zone[0] < field.zone[2] &&
                               field.zone[1] < other.zone[3] && other.zone[1] < field.zone[3];
                EXPECT_FALSE(overlap) << i << " and " << o;
            }
        }
    }
}

TEST_F(Deadmines, OnlyTheLevelsFieldsAreLaidOut) {
    LevelParams.deadmineFields = 2;
    PlaceDeadmineFields();
    EXPECT_NE(deadmineFields[0].count, -1);
    // Starts at 2 because field 1 was asked for but may have found no room, so neither outcome is
    // checked for it.
    for (int i = 2; i < kDeadmineFields; ++i) {
        EXPECT_EQ(deadmineFields[i].count, -1);
    }
}

}  // namespace
}  // namespace obstacle_test
