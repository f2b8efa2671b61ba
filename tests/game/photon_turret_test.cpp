// Photon turrets: aiming, the frame for each direction, firing, photons, and bouncing.
#include <cmath>

#include "game/obstacles/photon_turret.h"
#include "obstacle_fixture.h"

namespace obstacle_test {
namespace {

// Places turrets by hand in the level's own table, so the same update functions that run in the
// game find them there. The craft is then put at a chosen angle or drawn on top of them.
class Turrets : public ObstacleTest {
protected:
    // Putting a turret into an occupied slot destroys the old one together with its photons, so a
    // pointer from an earlier call with that slot must not be used again.
    PhotonTurret* PlaceTurret(int slot, int32_t x, int32_t y) {
        // The count is only ever raised, so it covers this slot without cutting off turrets in
        // higher ones.
        LevelParams.photonTurrets = std::max<int>(LevelParams.photonTurrets, slot + 1);
        photonTurrets[slot] =
            std::make_unique<PhotonTurret>(photonTurretSprite.get(), photonSprite.get(), x, y);
        return photonTurrets[slot].get();
    }

    // The craft's reference corner so that its centre lies at `degrees` from the turret's
    // centre, `distance` away, on the screen.
    void AimCraftAt(const PhotonTurret& turret, double degrees, double distance) {
        double a = degrees * 3.14159 / 180.0;
        double cx = turret.x + 58 + distance * std::cos(a);
        // Screen rows grow downward, hence the minus before the sine. 58 is half of the 116 pixel
        // frame. For a turret at (342, 242) with no descent, 90 degrees and distance 200 put the
        // craft's centre at (400, 100).
        double cy = turret.y - static_cast<int32_t>(Ship.descent) + 58 - distance * std::sin(a);
        // 19 and 14 lead from the craft's centre back to its corner. The position is rounded to
        // whole pixels because Update takes integers.
        Ship.x = static_cast<float>(std::lround(cx) - 19);
        Ship.y = static_cast<float>(std::lround(cy) - 14);
    }
};

TEST_F(Turrets, SetFrameIndexWalksTheGridRowByRow) {
    struct Case {
        int32_t n, column, row;
    };
    // Frames count from 1, seven to a row: the column is (n - 1) % 7 + 1 and the row (n - 1) / 7 +
    // 1, so 40 gives column 5, row 6. Anything above 41 is held at 41, which leaves the last of
    // the 42 cells unused.
    const Case cases[] = {{1, 1, 1},  {7, 7, 1},  {8, 1, 2},  {14, 7, 2}, {15, 1, 3},
                          {40, 5, 6}, {41, 6, 6}, {42, 6, 6}, {50, 6, 6}};
    PhotonTurret& turret = *PlaceTurret(0, 300, 300);
    for (const Case& c : cases) {
        turret.SetFrameIndex(c.n);
        EXPECT_EQ(turret.column, c.column) << c.n;
        EXPECT_EQ(turret.row, c.row) << c.n;
        // Numbers above 41 were cut down, so they can't be read back as they were given.
        if (c.n <= 41) {
            EXPECT_EQ(turret.FrameIndex(), c.n);
        }
    }
}

TEST_F(Turrets, EachDirectionBandShowsItsFrameAndStraightRightTheLast) {
    PhotonTurret& turret = *PlaceTurret(0, 342, 242);
    // The circle is split into 41 bands of about 8.78 degrees. Band 10 at its middle, about 92.2
    // degrees, shows frame 10.
    float step = 360.0f / 41.0f;
    for (int band = 0; band < 41; ++band) {
        // The samples keep a quarter band, about 2.2 degrees, away from the edges. Rounding the
        // craft to whole pixels shifts the angle by some 0.3 degrees at this distance and so can't
        // tip it into the next band.
        for (double within : {0.25, 0.5, 0.75}) {
            AimCraftAt(turret, (band + within) * step, 200);
            turret.Update(static_cast<int32_t>(Ship.x), static_cast<int32_t>(Ship.y));
            // Frames start at 1, so the band just above straight right has no number of its own
            // and takes the last frame.
            int want = band == 0 ? 41 : band;
            EXPECT_EQ(turret.FrameIndex(), want) << "band " << band << " at " << within;
        }
    }
}

TEST_F(Turrets, AimAngleCountsCounterClockwiseFromTheRight) {
    PhotonTurret& turret = *PlaceTurret(0, 342, 242);  // centre (400, 300)
    struct Case {
        int32_t cx, cy;
        float degrees;
    };
    // The points are craft centres around (400, 300). A smaller row is higher on the screen, so
    // (400, 200) is 90 degrees.
    const Case cases[] = {{500, 300, 0}, {400, 200, 90}, {300, 300, 180}, {400, 400, 270}};
    for (const Case& c : cases) {
        EXPECT_NEAR(turret.AimAngle(c.cx - 19, c.cy - 14), c.degrees, 0.01f) << c.degrees;
    }
}

TEST_F(Turrets, FiresEverySevenHundredFiftyMillisecondsOnlyWhenItMayFire) {
    struct Case {
        int32_t screenRow;  // of the turret's top
        int alive;
        int timeFrozen;
        bool fires;
    };
    // A turret may fire while its 116 pixel frame at least touches the 600 row screen: a top at
    // -116 or 600 still counts, and one pixel further doesn't. A dead craft or frozen time also
    // prevents the shot.
    const Case cases[] = {{200, 1, 0, true},   {-116, 1, 0, true}, {600, 1, 0, true},
                          {-117, 1, 0, false}, {601, 1, 0, false}, {200, 0, 0, false},
                          {200, 1, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screenRow << " " << c.alive << c.timeFrozen);
        Ship.descent = 1000;
        Ship.alive = c.alive;
        LevelState.timeFrozen = c.timeFrozen;
        Ship.x = 100;
        Ship.y = 100;
        PhotonTurret& turret = *PlaceTurret(0, 300, 1000 + c.screenRow);
        // Starts the interval at this moment, so the shot is due after exactly 750 ms and not yet
        // after 749.
        turret.lastShot = clock.Now();
        clock.Advance(749);
        UpdatePhotonTurrets();
        EXPECT_EQ(turret.lastShot, clock.Now() - 749);
        clock.Advance(1);
        UpdatePhotonTurrets();
        // (a photon fired far above the screen is dropped at once, so the shot time tells)
        EXPECT_EQ(turret.lastShot == clock.Now(), c.fires);
        uint32_t shot = turret.lastShot;
        clock.Advance(749);
        UpdatePhotonTurrets();
        // The interval counts from the last shot, so 749 ms later nothing new has been fired. In
        // the cases that may not fire, the time stays where it was.
        EXPECT_EQ(turret.lastShot, shot);
    }
}

TEST_F(Turrets, APhotonLeavesSixtyFourPixelsAlongTheAimAtTwoPixelsATick) {
    PhotonTurret& turret = *PlaceTurret(0, 342, 242);  // centre (400, 300)
    turret.Fire(500 - 19, 300 - 14);                   // straight right
    ASSERT_EQ(turret.photons.size(), 1u);
    const Photon& photon = *turret.photons[0];
    // The aim starts at the turret's centre, column 400, and the photon's centre sits 64 pixels
    // out. Its x is the left edge of a 28 pixel frame, hence the 14 taken off.
    EXPECT_FLOAT_EQ(photon.x, 400 + 64 - 14);
    EXPECT_FLOAT_EQ(photon.y, 300 - 14);
    EXPECT_NEAR(photon.vx, 2.0f, 1e-5f);
    EXPECT_NEAR(photon.vy, 0.0f, 1e-5f);
    turret.Fire(400 - 19, 200 - 14);  // straight up
    EXPECT_NEAR(turret.photons[1]->vy, -2.0f, 1e-5f);
}

TEST_F(Turrets, PhotonsKeepFlyingWhileTimeIsFrozenAndGoWhenOffTheScreen) {
    PhotonTurret& turret = *PlaceTurret(0, 342, 242);
    LevelState.timeFrozen = 1;
    // At 2 pixels a tick this photon goes from 700 to 820 in 60 ticks, past the right edge at 800.
    // The other starts partly above the screen and leaves by the top.
    turret.photons.push_back(std::make_unique<Photon>(photonSprite.get(), 700, 300, 2, 0));
    turret.photons.push_back(std::make_unique<Photon>(photonSprite.get(), 300, -20, 0, -2));
    DrawCraftAway();
    for (int tick = 0; tick < 60; ++tick) {
        UpdatePhotons();
        UpdatePhotonTurrets();
    }
    EXPECT_TRUE(turret.photons.empty());
}

TEST_F(Turrets, AFadedPhotonIsDroppedOnlyOnceItsPlaceScrollsOut) {
    PhotonTurret& turret = *PlaceTurret(0, 342, 242);
    turret.lastShot = clock.Now();  // no shot for the next 750 ms
    turret.photons.push_back(std::make_unique<Photon>(photonSprite.get(), 100, 300, 0, 0));
    turret.photons[0]->Stop();
    // Stopping starts the fade, and clearing the flag by hand puts the photon at the end of it
    // without stepping through the frames.
    turret.photons[0]->dying = 0;
    turret.Update(0, 0);
    EXPECT_EQ(turret.photons.size(), 1u);
    // The photon at row 300 is 28 high. With a descent of 329 it starts at screen row -29, so its
    // last row is above the screen and the turret may let it go.
    Ship.descent = 329;
    turret.Update(0, 0);
    EXPECT_TRUE(turret.photons.empty());
}

TEST_F(Turrets, APhotonHitCostsTenUnlessShieldedAndStopsIt) {
    struct Case {
        int shield;
        int32_t hull;
    };
    for (const Case& c : {Case{0, 90}, Case{1, 100}}) {
        Ship.hull = 100;
        Keys.shield = c.shield;
        // A new turret for each case starts without photons, so index 0 is the photon added below.
        PhotonTurret& turret = *PlaceTurret(0, 100, 100);
        DrawCraftAt(400, 300);
        turret.photons.push_back(std::make_unique<Photon>(photonSprite.get(), 398, 300, 2, 0));
        UpdatePhotons();
        const Photon& photon = *turret.photons[0];
        EXPECT_EQ(Ship.hull, c.hull);
        EXPECT_EQ(Ship.hitFlash, c.shield ? 0 : 1);
        EXPECT_FALSE(photon.alive);
        EXPECT_TRUE(photon.dying);
        EXPECT_EQ(photon.column, 1);
        EXPECT_EQ(photon.row, 1);
        // The flash stays set after a hit, so it is cleared to let the shielded case show that it
        // raises none.
        Ship.hitFlash = 0;
    }
}

TEST_F(Turrets, PhotonFramesStepEveryFifteenMilliseconds) {
    Photon photon(photonSprite.get(), 100, 100, 0, 0);
    photon.column = 7;
    photon.row = 3;
    clock.Advance(14);
    photon.Update();
    EXPECT_EQ(photon.column, 7);
    clock.Advance(1);
    photon.Update();
    EXPECT_EQ(photon.column, 1);
    EXPECT_EQ(photon.row, 4);
    // Row 4 is used only up to column 3, so the animation returns to the first cell after frame 7
    // * 3 + 3 = 24, short of the grid's 28 cells.
    photon.column = 3;
    clock.Advance(15);
    photon.Update();
    EXPECT_EQ(photon.column, 1);
    EXPECT_EQ(photon.row, 1);
}

TEST_F(Turrets, StandingOnATurretCostsTwentyAtMostOncePerTwoHundredMilliseconds) {
    PhotonTurret& turret = *PlaceTurret(0, 380, 280);
    turret.lastShot = clock.Now();  // no shot for the next 750 ms
    DrawCraftAt(400, 300);
    // The speeds are left, right, fall and climb. The bounce turns 1.5 to the right into 1.0 to
    // the left and a fall of 2.5 into a climb of 2.0, while the slower 0.5 of each pair ends up on
    // the opposite side without being cut.
    SetSpeeds(0.5f, 1.5f, 2.5f, 0.5f);
    UpdatePhotonTurrets();
    EXPECT_EQ(Ship.hull, 80);
    EXPECT_FLOAT_EQ(Ship.leftSpeed, 1.0f);  // trunc(1.5)
    EXPECT_FLOAT_EQ(Ship.rightSpeed, 0.5f);
    EXPECT_FLOAT_EQ(Ship.fallSpeed, 0.5f);
    EXPECT_FLOAT_EQ(Ship.climbSpeed, 2.0f);  // trunc(2.5)
    // Nineteen steps of 10 ms reach 190 ms after the first hit, still inside the 200 ms guard. The
    // next step reaches 200 and costs another 20. The craft is drawn again before each step so
    // that it stays on the turret.
    for (int i = 0; i < 19; ++i) {
        clock.Advance(10);
        DrawCraftAt(400, 300);
        UpdatePhotonTurrets();
    }
    EXPECT_EQ(Ship.hull, 80);
    clock.Advance(10);
    DrawCraftAt(400, 300);
    UpdatePhotonTurrets();
    EXPECT_EQ(Ship.hull, 60);
}

TEST_F(Turrets, TheShieldBouncesOffATurretUnlessPowerDescent) {
    for (int powerDescent : {0, 1}) {
        LevelState.powerDescent = powerDescent;
        Keys.shield = 1;
        Options.shieldBounce = 0;  // turrets bounce whatever the option says
        PhotonTurret& turret = *PlaceTurret(0, 380, 280);
        turret.lastShot = clock.Now();
        DrawCraftAt(400, 300);
        SetSpeeds(0.5f, 1.5f, 2.5f, 0.5f);
        UpdatePhotonTurrets();
        EXPECT_EQ(Ship.hull, 100);
        EXPECT_TRUE(turret.alive);
        // A bounce would turn 1.5 to the right into 0.5. During power descent the speed stays as
        // it was, and in both cases the hull is untouched.
        EXPECT_FLOAT_EQ(Ship.rightSpeed, powerDescent ? 1.5f : 0.5f);
    }
}

}  // namespace
}  // namespace obstacle_test
