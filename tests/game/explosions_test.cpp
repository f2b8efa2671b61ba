// The explosion animations: frames, ends, positions, and the alternative picture set.
#include "game/effects/explosions.h"
#include "game/obstacles/deadmine.h"
#include "game/obstacles/large_debris.h"
#include "game/obstacles/medium_debris.h"
#include "game/obstacles/meteor.h"
#include "game/obstacles/photon_turret.h"
#include "game/obstacles/small_debris.h"
#include "obstacle_fixture.h"

namespace obstacle_test {
namespace {

// Plays each kind of explosion on a manual clock and checks how many updates it lasts, where it is
// drawn and what state it leaves behind. A test puts an object in its global table, starts the
// explosion with Destroy, Stop or by setting the flags, and calls that kind's update function
// until the exploding or dying flag drops. The pace comes from timers kept per kind, not per
// object, so they are reset before a count.
class Explosions : public ObstacleTest {
protected:
    void SetUp() override {
        ObstacleTest::SetUp();
        // The last two numbers are the columns and rows of the sheet. The frame counts in the
        // tests depend on them, and an animation may end before the last cell: large debris stops
        // after 52 of its 9 * 6 = 54.
        Install(ldExplodeSprite, SolidSprite(150, 150, 9, 6, screen.get()));
        Install(mdExplodeSprite, SolidSprite(80, 80, 9, 6, screen.get()));
        Install(sdExplodeSprite, SolidSprite(25, 25, 8, 7, screen.get()));
        Install(meteorExplodeSprite, SolidSprite(80, 240, 10, 5, screen.get()));
        Install(photonDieSprite, SolidSprite(23, 24, 4, 2, screen.get()));
    }

    // Steps `update` every `stepMs` until `playing` turns false; the number of frames shown.
    // The first call shows the first frame: the kind's timer starts now.
    template <typename Update, typename Playing>
    int CountFrames(Update update, Playing playing, uint32_t stepMs) {
        // The count includes the update that ends the animation, so it is one more than the frames
        // shown. The step must be at least one frame's time, or a frame would be counted twice. An
        // animation that does not end stops at 1000 and fails the test instead of hanging it.
        ResetExplosionTimers(clock.Now());
        int frames = 0;
        while (playing() && frames < 1000) {
            update();
            ++frames;
            clock.Advance(stepMs);
        }
        return frames;
    }
};

TEST_F(Explosions, EachKindPlaysItsFramesOnceThenEnds) {
    Ship.descent = 0;
    largeDebris[0] = std::make_unique<LargeDebris>(largeDebrisSprite.get());
    largeDebris[0]->Destroy();
    EXPECT_EQ(CountFrames(
                  UpdateLargeDebrisExplosions, [] { return largeDebris[0]->exploding; }, 20),
              53);  // 52 frames shown, the step past the last ends it
    mediumDebris[150] =
        std::make_unique<MediumDebris>(mediumDebrisSprite.get());  // every slot, not only 100
    mediumDebris[150]->Destroy();
    EXPECT_EQ(CountFrames(
                  UpdateMediumDebrisExplosions, [] { return mediumDebris[150]->exploding; }, 20),
              53);
    // The small sheet has eight columns, and 52 updates are 51 frames plus the ending step, so the
    // last one shown is column 3 of row 7.
    smallDebris[0] = std::make_unique<SmallDebris>(smallDebrisSprite.get());
    smallDebris[0]->Destroy();
    EXPECT_EQ(CountFrames(
                  UpdateSmallDebrisExplosions, [] { return smallDebris[0]->exploding; }, 20),
              52);
}

TEST_F(Explosions, AMineShowsFrameEightOfRowSixLast) {
    deadmineFields[0].count = 1;
    deadmineFields[0].mines.push_back(std::make_unique<Deadmine>(deadmineSprite.get(), 300, 300));
    Deadmine& mine = *deadmineFields[0].mines[0];
    // The flags are set by hand here, so the animation begins at the frame the mine was
    // constructed with.
    mine.alive = 0;
    mine.exploding = 1;
    int32_t lastColumn = 0;
    int32_t lastRow = 0;
    int frames = 0;
    while (mine.exploding && frames < 100) {
        // The frame is noted before the update, as the update that ends the explosion may change
        // it. Column 8 of row 6 is frame 5 * 9 + 8 = 53, and the 54th update ends it, one later
        // than for large debris.
        lastColumn = mine.column;
        lastRow = mine.row;
        UpdateMineExplosions();
        clock.Advance(20);
        ++frames;
    }
    EXPECT_EQ(lastColumn, 8);
    EXPECT_EQ(lastRow, 6);
    EXPECT_EQ(frames, 54);
    EXPECT_EQ(mdExplodeSprite->drawnRect.left, 300 - 19);
}

TEST_F(Explosions, AMeteorStartsOverAfterItsExplosion) {
    meteors[0] = std::make_unique<Meteor>(meteorSprite.get(), meteorTailSprite.get());
    meteors[0]->x = 300;
    meteors[0]->y = 400;
    meteors[0]->Destroy();
    ResetExplosionTimers(clock.Now());
    // No time has passed since the reset, so this draws the first frame without stepping on, and
    // the full 50 frames are still to come. Position is checked here because the meteor moves to
    // the top once the explosion ends.
    UpdateMeteorExplosions();
    EXPECT_EQ(meteorExplodeSprite->drawnRect.left, 300 - 30);
    EXPECT_EQ(meteorExplodeSprite->drawnRect.top, 400 - 185);
    // 50 frames, then the step past the last ends it.
    EXPECT_EQ(CountFrames(
                  UpdateMeteorExplosions, [] { return meteors[0]->exploding; }, 20),
              51);
    EXPECT_TRUE(meteors[0]->alive);
    EXPECT_LE(meteors[0]->y, 1.0f);
}

TEST_F(Explosions, TurretBlastStartsOnTheSecondRowAndPhotonsFadeEveryFortyMilliseconds) {
    LevelParams.photonTurrets = 1;
    photonTurrets[0] =
        std::make_unique<PhotonTurret>(photonTurretSprite.get(), photonSprite.get(), 200, 300);
    photonTurrets[0]->Destroy();
    // Skipping the first row shortens the blast: 44 updates against 53 for large debris, nine
    // fewer, which is one row of a nine-column sheet.
    EXPECT_EQ(photonTurrets[0]->row, 2);
    EXPECT_EQ(CountFrames(
                  UpdateTurretExplosions, [] { return photonTurrets[0]->exploding; }, 20),
              44);
    photonTurrets[0]->photons.push_back(
        std::make_unique<Photon>(photonSprite.get(), 100, 100, 0, 0));
    Photon& photon = *photonTurrets[0]->photons[0];
    photon.Stop();
    ResetExplosionTimers(clock.Now());
    // At 39 ms the fade must still show its first frame, and the one millisecond added below
    // completes the 40 ms and moves it to the second.
    clock.Advance(39);
    UpdatePhotonFades();
    EXPECT_EQ(photon.column, 1);
    EXPECT_EQ(photonDieSprite->drawnRect.left, 100 - 3);
    EXPECT_EQ(photonDieSprite->drawnRect.top, 100 - 2);
    clock.Advance(1);
    UpdatePhotonFades();
    EXPECT_EQ(photon.column, 2);
    // Frames 2 to 7 shown, then the end.
    EXPECT_EQ(CountFrames(
                  UpdatePhotonFades, [&] { return photon.dying; }, 40),
              7);
}

TEST_F(Explosions, TheAlternativeSetSkipsDebrisAndMeteorsButNotTheRest) {
    Cheats.altSprites = 1;
    largeDebris[0] = std::make_unique<LargeDebris>(largeDebrisSprite.get());
    largeDebris[0]->Destroy();
    meteors[0] = std::make_unique<Meteor>(meteorSprite.get(), meteorTailSprite.get());
    meteors[0]->Destroy();
    LevelParams.photonTurrets = 1;
    photonTurrets[0] =
        std::make_unique<PhotonTurret>(photonTurretSprite.get(), photonSprite.get(), 200, 300);
    photonTurrets[0]->Destroy();
    // A hundred rounds of 20 ms are far more than the 51 to 53 updates these explosions take
    // otherwise, so one that is still at column 1 is not being played at all.
    for (int i = 0; i < 100; ++i) {
        clock.Advance(20);
        UpdateLargeDebrisExplosions();
        UpdateMeteorExplosions();
        UpdateTurretExplosions();
    }
    EXPECT_TRUE(largeDebris[0]->exploding);
    EXPECT_EQ(largeDebris[0]->column, 1);
    // A meteor is revived by the end of its explosion, so with the animation skipped it stays
    // dead.
    EXPECT_FALSE(meteors[0]->alive);  // never comes back
    EXPECT_FALSE(photonTurrets[0]->exploding);
}

}  // namespace
}  // namespace obstacle_test
