// Supernovas: the still and pulsating waits, the shockwave, the blast, and the pause.
#include "game/obstacles/supernova.h"
#include "game/obstacles/large_debris.h"
#include "game/obstacles/medium_debris.h"
#include "game/obstacles/small_debris.h"
#include "obstacle_fixture.h"

namespace obstacle_test {
namespace {

// Puts the top of the view at world row 1000, so a star's y less 1000 is its screen row. The
// pictures differ in size but share a centre: with x = 300 the 100 px still picture is centred on
// 350, so the 150 px pulsating one is drawn from 275 and the 320 px blast from 190.
class Supernovas : public ObstacleTest {
protected:
    void SetUp() override {
        ObstacleTest::SetUp();
        for (std::unique_ptr<Sprite>& frame : novaExplodeSprites) {
            Install(frame, SolidSprite(320, 240, 1, 1, screen.get()));
        }
        Install(novaStillSprite, SolidSprite(100, 95, 1, 1, screen.get()));
        Install(novaPulsatingSprite, SolidSprite(150, 150, 5, 5, screen.get()));
        LevelParams.supernovas = 1;
        Ship.descent = 1000;
    }

    // A supernova whose still picture shows at screen (300, row).
    Supernova& Place(int32_t row, int32_t dud = 0) {
        // This destroys the supernova that was in slot 0, so a reference from an earlier Place
        // must not be used afterwards.
        supernovas[0] = std::make_unique<Supernova>(dud);
        supernovas[0]->x = 300;
        supernovas[0]->y = 1000 + row;
        // The constructor may make a star quick by chance, which would skip the still wait that
        // most tests here measure.
        supernovas[0]->quick = 0;
        return *supernovas[0];
    }

    // Ticks every 10 ms for `ms`.
    void Run(uint32_t ms) {
        // The clock moves before each update, and a span that is not a multiple of 10 is rounded
        // up: 1224 ms makes 123 ticks, or 1230 ms.
        for (uint32_t t = 0; t < ms; t += 10) {
            clock.Advance(10);
            UpdateSupernovas();
        }
    }
};

TEST_F(Supernovas, StillThenPulsatingThenExplodingThenBlastThenGone) {
    Supernova& nova = Place(200);
    UpdateSupernovas();
    EXPECT_EQ(nova.state, Supernova::kStill);
    EXPECT_GE(nova.stillDuration, 1000);
    EXPECT_LT(nova.stillDuration, 2000);
    EXPECT_EQ(novaStillSprite->drawnRect.top, 200);
    // Stops at the last tick before the wait is over, whatever duration was drawn. For 1234 ms it
    // reaches 1230, and the next tick at 1240 ends the wait; for 1230 ms it reaches 1220, and the
    // next tick ends it exactly on time.
    Run(static_cast<uint32_t>(nova.stillDuration) - 10);
    EXPECT_EQ(nova.state, Supernova::kStill);
    Run(10);
    EXPECT_EQ(nova.state, Supernova::kPulsating);
    EXPECT_EQ(novaPulsatingSprite->drawnRect.left, 300 - 25);
    EXPECT_GE(nova.pulseDuration, 1000);
    EXPECT_LT(nova.pulseDuration, 1500);
    Run(static_cast<uint32_t>(nova.pulseDuration) + 10);
    EXPECT_EQ(nova.state, Supernova::kBlast);  // exploding lasts within one tick
    EXPECT_EQ(novaExplodeSprites[nova.blastFrame]->drawnRect.left, 300 - 110);
    // 37 blast frames of 40 ms each (the first step may come in the exploding tick).
    EXPECT_LE(nova.blastFrame, 1);
    uint32_t ms = 0;
    while (nova.state == Supernova::kBlast && ms < 5000) {
        EXPECT_LE(nova.blastFrame, 36);
        Run(10);
        ms += 10;
    }
    EXPECT_EQ(nova.state, Supernova::kGone);
    EXPECT_EQ(nova.blastFrame, 36);
    // The frame is 0 or 1 when counting begins, so 35 to 37 steps of 40 ms remain, between 1400
    // and 1480 ms.
    EXPECT_GE(ms, 35u * 40u);
    EXPECT_LE(ms, 37u * 40u);
}

TEST_F(Supernovas, ADudStaysStillAndAQuickOneSkipsTheWait) {
    Supernova& dud = Place(200, 1);
    // Far longer than the longest ordinary wait of 1999 ms, so only being a dud can keep it still.
    Run(5000);
    EXPECT_EQ(dud.state, Supernova::kStill);
    Supernova& quick = Place(200);
    quick.quick = 1;
    clock.Advance(10);
    UpdateSupernovas();
    EXPECT_EQ(quick.state, Supernova::kPulsating);
    EXPECT_EQ(quick.stillDuration, 0);
}

TEST_F(Supernovas, ConstructionGivesQuickOnesARandomPulseFrame) {
    int quick = 0;
    for (int i = 0; i < 300; ++i) {
        Supernova nova(0);
        EXPECT_GE(nova.x, 100);
        EXPECT_LT(nova.x, 600);
        EXPECT_GE(nova.y, 600);
        EXPECT_LT(nova.y, 9800);
        EXPECT_EQ(nova.state, Supernova::kStill);
        EXPECT_EQ(nova.stillStart, Supernova::kNotSet);
        if (nova.quick) {
            ++quick;
            // Rows 1 to 4 of the pulse picture are full while the fifth has only three frames, so
            // keeping the random row to 4 makes any column up to 5 a frame that exists.
            EXPECT_LE(nova.pulseColumn, 5);
            EXPECT_LE(nova.pulseRow, 4);
        }
        EXPECT_FALSE(Supernova(1).quick);
    }
    // The bounds lie around 100 of 300, or one in three, with room for chance.
    EXPECT_GT(quick, 60);
    EXPECT_LT(quick, 140);
}

TEST_F(Supernovas, TheWaitRestartsOutOfViewAndUnderFreezeTime) {
    struct Case {
        int32_t awayRow;  // where it goes for a while, or 200 with time frozen
        bool freeze;
    };
    // The first two rows lie one pixel outside the view; the third stays in view, so that only the
    // freeze can reset its wait.
    for (const Case& c : {Case{-91, false}, Case{601, false}, Case{200, true}}) {
        SCOPED_TRACE(c.awayRow);
        Supernova& nova = Place(200);
        UpdateSupernovas();
        Run(900);
        nova.y = 1000 + c.awayRow;
        LevelState.timeFrozen = c.freeze;
        Run(3000);
        EXPECT_EQ(nova.state, Supernova::kStill);
        EXPECT_EQ(nova.stillStart, Supernova::kNotSet);
        nova.y = 1200;
        LevelState.timeFrozen = 0;
        // Had the first 900 ms still counted, 1800 ms would be enough to end many waits. A fresh
        // wait cannot end this soon.
        Run(900);
        EXPECT_EQ(nova.state, Supernova::kStill);  // a new wait of at least 1000 ms
    }
    // The edges of the view still count.
    Supernova& nova = Place(-90);
    // The first tick, at 10 ms, starts the wait, which leaves 2000 ms to cover the longest
    // duration of 1999.
    Run(2010);
    EXPECT_EQ(nova.state, Supernova::kPulsating);
}

TEST_F(Supernovas, APulsatingStarLeavingTheViewStartsANewPulseWait) {
    Supernova& nova = Place(200);
    nova.quick = 1;
    Run(900);
    ASSERT_EQ(nova.state, Supernova::kPulsating);
    nova.y = 1000 - 200;
    Run(2000);
    EXPECT_EQ(nova.state, Supernova::kPulsating);
    // Leaving the view clears the pulse wait but does not send the star back to the still state.
    EXPECT_EQ(nova.pulseStart, Supernova::kNotSet);
    nova.y = 1200;
    Run(990);
    EXPECT_EQ(nova.state, Supernova::kPulsating);
}

TEST_F(Supernovas, ABlastAlreadyPlayingRunsOnUnderFreezeTime) {
    Supernova& nova = Place(200);
    nova.state = Supernova::kBlast;
    LevelState.timeFrozen = 1;
    Run(400);
    // At 40 ms a frame, 400 ms gives ten steps; nine is accepted because the first depends on
    // where the shared blast timer stood.
    EXPECT_GE(nova.blastFrame, 9);
}

TEST_F(Supernovas, TheBlastTimerMovesOnlyWithABlastFrame) {
    struct Case {
        int32_t blastFrame;
        bool timerMoves;
    };
    for (const Case& c : {Case{35, true}, Case{36, false}}) {
        SCOPED_TRACE(c.blastFrame);
        Supernova& nova = Place(200);
        nova.state = Supernova::kBlast;
        nova.blastFrame = c.blastFrame;
        uint32_t before = obstacleTimers.novaBlastTick;
        clock.Advance(40);
        UpdateSupernovas();
        EXPECT_EQ(nova.state, c.timerMoves ? Supernova::kBlast : Supernova::kGone);
        // Moving from frame 35 to 36 stamps the shared timer with the present tick, while ending
        // the blast at frame 36 leaves it alone.
        EXPECT_EQ(obstacleTimers.novaBlastTick, c.timerMoves ? clock.Now() : before);
    }
}

TEST_F(Supernovas, ThePulseFramesRunRowByRow) {
    Supernova& nova = Place(200);
    struct Case {
        int32_t column, row, wantColumn, wantRow;
    };
    // Columns and rows count from 1. Four rows of five and a last row of three make 23 frames, so
    // the step after column 3 of row 5 returns to the first frame.
    for (const Case& c : {Case{5, 1, 1, 2}, Case{3, 5, 1, 1}, Case{2, 5, 3, 5}}) {
        nova.pulseColumn = c.column;
        nova.pulseRow = c.row;
        StepPulseFrame(nova);
        EXPECT_EQ(nova.pulseColumn, c.wantColumn);
        EXPECT_EQ(nova.pulseRow, c.wantRow);
    }
}

TEST_F(Supernovas, TheShockwaveFlingsTheCraftAndDebrisInViewAway) {
    Supernova& nova = Place(200);  // centre (350, 250) on the screen
    nova.state = Supernova::kExploding;
    Ship.x = 100;  // centre left of it
    Ship.y = 400;  // and below it
    // Starting with all four speeds above zero shows that the shockwave also clears the two that
    // point back toward the star.
    SetSpeeds(1, 1, 1, 1);
    LevelParams.largeDebris = 2;
    largeDebris[0] = std::make_unique<LargeDebris>(largeDebrisSprite.get());
    *largeDebris[0] = LargeDebris(largeDebrisSprite.get());
    largeDebris[0]->x = 500;  // right of and below the centre
    // Debris is placed in world rows, unlike Ship.y: 1300 is screen row 300, below the centre at
    // 250.
    largeDebris[0]->y = 1300;
    largeDebris[0]->vx = -0.15f;
    largeDebris[0]->vy = -0.15f;
    largeDebris[150] =
        std::make_unique<LargeDebris>(largeDebrisSprite.get());  // beyond slot 100: still sent
    largeDebris[150]->x = 100;
    largeDebris[150]->y = 1100;
    largeDebris[150]->vx = 0.15f;
    largeDebris[150]->vy = 0.15f;
    largeDebris[1] =
        std::make_unique<LargeDebris>(largeDebrisSprite.get());  // out of view: untouched
    largeDebris[1]->y = 1000 + 600;
    largeDebris[1]->vx = -0.15f;
    // The reach's top edge, row -90, counts; half a row above it does not.
    for (int slot : {2, 3}) {
        largeDebris[slot] = std::make_unique<LargeDebris>(largeDebrisSprite.get());
        largeDebris[slot]->x = 100;
        largeDebris[slot]->y = slot == 2 ? 1000 - 90 : 1000 - 90.5f;
        largeDebris[slot]->vx = 0.15f;
    }
    mediumDebris[0] = std::make_unique<MediumDebris>(mediumDebrisSprite.get());
    mediumDebris[0]->x = 200;
    mediumDebris[0]->y = 1000 - 40;  // the top edge of the kick's reach
    smallDebris[0] = std::make_unique<SmallDebris>(smallDebrisSprite.get());
    smallDebris[0]->x = 400;
    smallDebris[0]->y = 1500;
    smallDebris[1] = std::make_unique<SmallDebris>(smallDebrisSprite.get());
    smallDebris[1]->y = 1000 - 41;
    // The constructor's speed is kept for comparison because this piece, one pixel above the
    // reach, must not change.
    float untouched = smallDebris[1]->vx;
    UpdateSupernovas();
    EXPECT_EQ(nova.state, Supernova::kBlast);
    EXPECT_FLOAT_EQ(Ship.leftSpeed, 4.0f);
    EXPECT_FLOAT_EQ(Ship.rightSpeed, 0.0f);
    EXPECT_FLOAT_EQ(Ship.fallSpeed, 4.0f);
    EXPECT_FLOAT_EQ(Ship.climbSpeed, 0.0f);
    // Large debris keeps its speed of 0.15 and is only turned outward, whereas the medium and
    // small pieces below are set to 2 on each axis.
    EXPECT_FLOAT_EQ(largeDebris[0]->vx, 0.15f);
    EXPECT_FLOAT_EQ(largeDebris[0]->vy, 0.15f);
    EXPECT_FLOAT_EQ(largeDebris[150]->vx, -0.15f);
    EXPECT_FLOAT_EQ(largeDebris[150]->vy, -0.15f);
    EXPECT_FLOAT_EQ(largeDebris[1]->vx, -0.15f);
    EXPECT_FLOAT_EQ(largeDebris[2]->vx, -0.15f);
    EXPECT_FLOAT_EQ(largeDebris[3]->vx, 0.15f);
    EXPECT_FLOAT_EQ(mediumDebris[0]->vx, -2.0f);
    EXPECT_FLOAT_EQ(mediumDebris[0]->vy, -2.0f);
    EXPECT_LT(mediumDebris[0]->cruiseVx, -0.2f + 1e-6f);
    EXPECT_GT(mediumDebris[0]->cruiseVx, -0.5f);
    EXPECT_FLOAT_EQ(mediumDebris[0]->accel, 0.006f);
    EXPECT_FLOAT_EQ(smallDebris[0]->vx, 2.0f);
    EXPECT_FLOAT_EQ(smallDebris[0]->vy, 2.0f);
    EXPECT_GT(smallDebris[0]->cruiseVy, 0.2f - 1e-6f);
    EXPECT_FLOAT_EQ(smallDebris[1]->vx, untouched);
}

TEST_F(Supernovas, APauseDoesNotCountTowardTheWaits) {
    Supernova& nova = Place(200);
    UpdateSupernovas();
    int32_t start = nova.stillStart;
    // Only the timer of the state the star is in moves: the still start here, then the pulse start
    // alone, and neither during the blast. A dud's start is left as it was.
    ShiftSupernovaTimers(5000);
    EXPECT_EQ(nova.stillStart, start + 5000);
    nova.state = Supernova::kPulsating;
    nova.pulseStart = 777;
    ShiftSupernovaTimers(100);
    EXPECT_EQ(nova.pulseStart, 877);
    EXPECT_EQ(nova.stillStart, start + 5000);
    nova.state = Supernova::kBlast;
    ShiftSupernovaTimers(100);
    EXPECT_EQ(nova.pulseStart, 877);
    Supernova& dud = Place(200, 1);
    UpdateSupernovas();
    start = dud.stillStart;
    ShiftSupernovaTimers(100);
    EXPECT_EQ(dud.stillStart, start);
}

// The pause ends on the front end's clock, which may be a millisecond ahead of the tick that
// starts just then: the wait moved past the tick's time has not passed, it is just starting.
TEST_F(Supernovas, APauseEndingJustPastTheTickDoesNotEndTheWait) {
    Supernova& nova = Place(200);
    UpdateSupernovas();
    Run(500);
    // Puts the start one millisecond after the present tick, so the elapsed time is -1. Read as an
    // unsigned 32-bit number that would be 4294967295, longer than any wait, and the star would
    // move on at once.
    ShiftSupernovaTimers(static_cast<uint32_t>(TickNow() - nova.stillStart) + 1);
    UpdateSupernovas();
    EXPECT_EQ(nova.state, Supernova::kStill);
    nova.state = Supernova::kPulsating;
    UpdateSupernovas();
    ShiftSupernovaTimers(static_cast<uint32_t>(TickNow() - nova.pulseStart) + 1);
    UpdateSupernovas();
    EXPECT_EQ(nova.state, Supernova::kPulsating);
}

}  // namespace
}  // namespace obstacle_test
