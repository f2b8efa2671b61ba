// Loading and freeing the level's obstacles and their pictures.
#include "game/level.h"
#include "game/obstacles/black_hole.h"
#include "game/obstacles/deadmine.h"
#include "game/obstacles/large_debris.h"
#include "game/obstacles/medium_debris.h"
#include "game/obstacles/meteor.h"
#include "game/obstacles/photon_turret.h"
#include "game/obstacles/small_debris.h"
#include "game/obstacles/space_storms.h"
#include "game/obstacles/supernova.h"
#include "obstacle_fixture.h"

namespace obstacle_test {
namespace {

// Each table gets a count of its own here, so a loop that read another table's parameter would
// leave a wrong number of slots filled and show up in the tests below.
class ObstacleLoading : public ObstacleTest {
protected:
    // The base set-up has to run first, and the counts must be in place before a test calls
    // LoadObstacles, which fills the tables by them.
    void SetUp() override {
        ObstacleTest::SetUp();
        LevelParams.largeDebris = 150;
        LevelParams.mediumDebris = 200;
        LevelParams.smallDebris = 3;
        LevelParams.meteors = 20;
        LevelParams.deadmineFields = 4;
        LevelParams.photonTurrets = 5;
        LevelParams.supernovas = 6;
        LevelParams.blackHoles = 7;
        LevelParams.storms = 9;
    }

    // Returns the length of the leading run of non-null slots and also checks that nothing follows
    // it. With slots 0, 1 and 3 filled it returns 2 and reports a failure naming slot 3, so a
    // table with a hole can't pass for a shorter one.
    template <typename Object, size_t N>
    static int Filled(const std::array<std::unique_ptr<Object>, N>& table) {
        int n = 0;
        // The bound is tested before the slot is read, so a completely full table stops at N
        // without reading past the end.
        while (n < static_cast<int>(N) && table[n] != nullptr) {
            ++n;
        }
        for (int i = n; i < static_cast<int>(N); ++i) {
            EXPECT_EQ(table[i], nullptr) << i;
        }
        return n;
    }
};

TEST_F(ObstacleLoading, FillsTheFirstCountSlotsOfEveryTable) {
    LoadObstacles();
    CreateSpaceStorms();
    EXPECT_EQ(Filled(largeDebris), 150);
    EXPECT_EQ(Filled(mediumDebris), 200);
    EXPECT_EQ(Filled(smallDebris), 3);
    EXPECT_EQ(Filled(meteors), 20);
    EXPECT_EQ(Filled(photonTurrets), 5);
    EXPECT_EQ(Filled(supernovas), 6);
    // A count of -1 marks a field that isn't in use. Four fields were asked for, so fields 0 to 3
    // are in use and the rest must keep the mark.
    EXPECT_NE(deadmineFields[0].count, -1);
    for (int i = 4; i < kDeadmineFields; ++i) {
        EXPECT_EQ(deadmineFields[i].count, -1);
    }
    // Nine storms fill slots 0 to 8. The last one must be 100 wide, while slot 9 must still have
    // its zero edge.
    EXPECT_EQ(spaceStorms[8].right - spaceStorms[8].left, 100);
    EXPECT_EQ(spaceStorms[9].right, 0);
    for (int i = 0; i < 5; ++i) {
        // The largest x is 623, and a turret 116 wide then ends at column 739, which leaves the
        // same 60 pixels free on the right of an 800 pixel screen as on the left.
        EXPECT_GE(photonTurrets[i]->x, 60);
        EXPECT_LT(photonTurrets[i]->x, 624);
        EXPECT_GE(photonTurrets[i]->y, 800);
        EXPECT_LT(photonTurrets[i]->y, 9800);
    }
    for (int i = 0; i < 20; ++i) {
        const Meteor& meteor = *meteors[i];
        // Head and tail must start on the same frame number although their sheets are cut
        // differently, 8 by 6 and 24 by 2, both 48 cells. Head row 4, column 3 is 8 * 3 + 3 = 27,
        // and tail row 2, column 3 is 24 + 3 = 27.
        EXPECT_EQ(8 * (meteor.headRow - 1) + meteor.headColumn,
                  24 * (meteor.tailRow - 1) + meteor.tailColumn);
    }
    for (int i = 0; i < 150; ++i) {
        // The last row offers only six starting columns, so the highest starting frame is 8 * 5 +
        // 6 = 46 of the 48 cells.
        EXPECT_LE(largeDebris[i]->column, largeDebris[i]->row == 6 ? 6 : 8);
    }
}

TEST_F(ObstacleLoading, MakesEverySpriteWithItsFrameAndGrid) {
    LoadObstacles();
    struct Case {
        Sprite* sprite;
        int32_t frameWidth, frameHeight, columns, rows;
    };
    const Case cases[] = {
        {largeDebrisSprite.get(), 90, 90, 8, 6},
        {ldExplodeSprite.get(), 150, 150, 9, 6},
        {mediumDebrisSprite.get(), 40, 40, 8, 6},
        {mdExplodeSprite.get(), 80, 80, 9, 6},
        {smallDebrisSprite.get(), 15, 15, 8, 6},
        {sdExplodeSprite.get(), 25, 25, 8, 7},
        {meteorSprite.get(), 30, 35, 8, 6},
        {meteorTailSprite.get(), 30, 195, 24, 2},
        {meteorExplodeSprite.get(), 80, 240, 10, 5},
        {deadmineSprite.get(), 41, 44, 1, 1},
        {photonTurretSprite.get(), 116, 116, 7, 6},
        {photonSprite.get(), 28, 28, 7, 4},
        {photonDieSprite.get(), 23, 24, 4, 2},
        {blackHoleSprite.get(), 140, 140, 8, 7},
        {novaStillSprite.get(), 100, 95, 1, 1},
        {novaPulsatingSprite.get(), 150, 150, 5, 5},
        {novaExplodeSprites[0].get(), 320, 240, 1, 1},
        {novaExplodeSprites[36].get(), 320, 240, 1, 1},
    };
    for (const Case& c : cases) {
        // A missing sprite ends the test here, because the trace on the next line already reads
        // through the pointer.
        ASSERT_NE(c.sprite, nullptr);
        SCOPED_TRACE(c.sprite->resourceName);
        EXPECT_EQ(c.sprite->frameWidth, c.frameWidth);
        EXPECT_EQ(c.sprite->frameHeight, c.frameHeight);
        EXPECT_EQ(c.sprite->columns, c.columns);
        EXPECT_EQ(c.sprite->rows, c.rows);
        EXPECT_EQ(c.sprite->target, backBuffer);
    }
    // The index is padded with zeros to four digits, so 7 gives 0007 and 36 gives 0036.
    EXPECT_STREQ(novaExplodeSprites[7]->resourceName, "NOVAEXPLODE0007");
    EXPECT_STREQ(novaExplodeSprites[36]->resourceName, "NOVAEXPLODE0036");
    // Obstacles point at the one shared picture. They don't own it, so the picture has to outlive
    // them.
    EXPECT_EQ(largeDebris[0]->sprite, largeDebrisSprite.get());
    EXPECT_EQ(photonTurrets[0]->photonSprite, photonSprite.get());
}

TEST_F(ObstacleLoading, TheAlternativeSetSwapsTheRocksAndStartsThemStill) {
    // The switch is read while loading, so it has to be set before LoadObstacles.
    Cheats.altSprites = 1;
    LoadObstacles();
    EXPECT_STREQ(largeDebrisSprite->resourceName, "ALTCRAFTLD");
    EXPECT_EQ(largeDebrisSprite->frameWidth, 98);
    EXPECT_EQ(largeDebrisSprite->columns, 1);
    EXPECT_STREQ(mediumDebrisSprite->resourceName, "ALTCRAFTMD");
    EXPECT_STREQ(smallDebrisSprite->resourceName, "ALTCRAFTSD");
    EXPECT_STREQ(meteorSprite->resourceName, "ALTCRAFTMETEOR");
    EXPECT_STREQ(meteorTailSprite->resourceName, "METEORTAIL");
    EXPECT_STREQ(ldExplodeSprite->resourceName, "LDEXPLODE");
    for (int i = 0; i < 150; ++i) {
        // The replacement sheet has a single column, so a random starting cell would lie outside
        // the picture.
        EXPECT_EQ(largeDebris[i]->column, 1);
        EXPECT_EQ(largeDebris[i]->row, 1);
    }
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(meteors[i]->headColumn, 1);
        // The tail keeps its ordinary sheet, yet it starts at column 1 as well, in step with the
        // head.
        EXPECT_EQ(meteors[i]->tailColumn, 1);
    }
}

TEST_F(ObstacleLoading, FreeingLeavesNothingBehindAndLoadingTwiceLeaksNothing) {
    LoadObstacles();
    // The second load runs over tables that are already full, and one FreeLevel must then empty
    // everything.
    LoadObstacles();
    FreeLevel();
    EXPECT_EQ(Filled(largeDebris), 0);
    EXPECT_EQ(Filled(meteors), 0);
    EXPECT_EQ(Filled(photonTurrets), 0);
    EXPECT_EQ(Filled(supernovas), 0);
    for (const DeadmineField& field : deadmineFields) {
        EXPECT_EQ(field.count, -1);
        EXPECT_TRUE(field.mines.empty());
    }
    for (Sprite* sprite :
         {largeDebrisSprite.get(), ldExplodeSprite.get(), meteorSprite.get(), deadmineSprite.get(),
          photonTurretSprite.get(), blackHoleSprite.get(), novaStillSprite.get()}) {
        EXPECT_EQ(sprite, nullptr);
    }
    for (const std::unique_ptr<Sprite>& frame : novaExplodeSprites) {
        EXPECT_EQ(frame, nullptr);
    }
}

TEST_F(ObstacleLoading, TheSameSeedGivesTheSameLevel) {
    GameSrand(77);
    LoadObstacles();
    // The values are copied out because the second load fills the same tables again and the old
    // objects may be gone by then. Taking the last entry of each table means that a different
    // number of random draws earlier on would show as well.
    float x = largeDebris[149]->x;
    int32_t hole = blackHoles[6].y;
    int32_t nova = supernovas[5]->x;
    GameSrand(77);
    LoadObstacles();
    EXPECT_EQ(largeDebris[149]->x, x);
    EXPECT_EQ(blackHoles[6].y, hole);
    EXPECT_EQ(supernovas[5]->x, nova);
}

TEST_F(ObstacleLoading, SetsEveryStepTimerToNow) {
    // Moving the clock before loading tells a timer set during the load from one left at its
    // earlier value.
    clock.Advance(5000);
    LoadObstacles();
    EXPECT_EQ(obstacleTimers.largeSpinTick, clock.Now());
    EXPECT_EQ(obstacleTimers.meteorSpinTick, clock.Now());
    EXPECT_EQ(obstacleTimers.novaBlastTick, clock.Now());
    EXPECT_EQ(obstacleTimers.largeCheckToggle, 0);
}

}  // namespace
}  // namespace obstacle_test
