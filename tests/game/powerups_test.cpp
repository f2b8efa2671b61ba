/*
 * Plays powerups through pickup, activation, effect and expiry on a manual clock. A powerup is
 * placed under the craft, the next Tick takes it, and a held kind then waits in the level state
 * until the powerup key is down, while health, energy and multipliers act at once. Effects show as
 * flags and numbers in the level and craft state, which the tests compare just before and just
 * after the moment they should change. Icons and pickups are checked by reading single pixels,
 * since each picture that is told apart there has a colour of its own. Tests with several cases
 * tear the level down and set it up again for each one, so nothing held or running carries over.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/level.h"
#include "game/pause.h"
#include "game/ship.h"
#include "powerup_fixture.h"

namespace {

using powerup_test::Hide;
using powerup_test::kCraftX;
using powerup_test::kCraftY;
using powerup_test::PowerupTest;

// A timed held kind under the craft, and the flag its effect raises.
struct TimedCase {
    const char* what;
    // Placing is a function and not a value because it has to run after the case's own SetUp,
    // which starts the level afresh.
    std::function<void()> place;
    Shared<int32_t>* flag;
    // Counted from the tick that activates the effect, not from the pickup.
    uint32_t lastsMs;
};

TEST_F(PowerupTest, HoldingTheKeyActivatesOnceAndTheEffectLastsFromThatTick) {
    const TimedCase cases[] = {
        {"Freeze Time", [this] { PlaceUnderCraft(timeWarps, kTimeWarp); }, &LevelState.timeFrozen,
         10000},
        {"Power Descent", [this] { PlaceUnderCraft(powerDescents, kPowerDescent); },
         &LevelState.powerDescent, 2000},
        {"Freeze Time inside a Random Powerup",
         [this] {
             // The random powerup is told what to hide, so the result doesn't depend on a random
             // draw.
             Hide(*PlaceUnderCraft(randomPowerups, kRandomPowerup), std::make_unique<TimeWarp>());
         },
         &LevelState.timeFrozen, 10000},
    };
    for (const TimedCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has already called SetUp once, so each case first undoes the previous
        // set-up. The last one is undone by the framework itself.
        TearDown();
        SetUp();
        c.place();
        Keys.powerup = 1;  // held before the pickup and all the way through
        Tick();            // taken and activated in the same tick
        uint32_t activated = clock.Now();
        Tick();
        EXPECT_EQ(*c.flag, 1);
        // Steps of 7 ms go on while the next one would still end before the limit. For 10000 ms,
        // counting from 1, the last step lands on 9997, so the exact edge is left to the checks
        // below.
        while (clock.Now() - activated + 7 < c.lastsMs) {
            Tick(7);
            ASSERT_EQ(*c.flag, 1) << clock.Now() - activated;
        }
        // Puts the clock on the last millisecond of the effect. Tick(0) then runs a step without
        // moving time, so 9999 ms must still be active and 10000 must not.
        clock.Set(activated + c.lastsMs - 1);
        Tick(0);
        EXPECT_EQ(*c.flag, 1);
        Tick();
        EXPECT_EQ(*c.flag, 0);
        RunFor(3000);  // still held: nothing starts again
        EXPECT_EQ(*c.flag, 0);
    }
}

TEST_F(PowerupTest, OnlyTheCraftPictureTakesAPowerupAndOnlyInView) {
    struct Case {
        const char* what;
        int32_t x, row;
        bool taken;
    };
    const Case cases[] = {
        {"on the craft", kCraftX - 5, kCraftY - 10, true},
        {"touching the shield only", kCraftX - 60, kCraftY, false},
        {"far away", 100, 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        KillRad* powerup = Place(killRads, kKillRad, 0, c.x, c.row);
        Tick();
        EXPECT_EQ(powerup->onField, c.taken ? 0 : 1);
        // Taking this kind only stores it as the held powerup. The table still owns the object,
        // which is why the pointer can be compared after the pickup.
        EXPECT_EQ(LevelState.activePowerup.load() == powerup, c.taken);
    }
}

TEST_F(PowerupTest, HealthEnergyAndMultipliersActAtPickup) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        int32_t hull;
        float energy;
        int32_t multiplier;
    };
    // A factorKind of 0 means x2 and 1 means x3.
    auto mul = [this](int32_t factorKind) {
        PlaceUnderCraft(scoreMuls, kScoreMul)->factorKind = factorKind;
    };
    // Health adds 50 but stops at 100: 51 would give 101 and is held at 100, while 10 gives 60.
    // Energy also adds 50 but has no ceiling, so 80 becomes 130. The columns a case doesn't touch
    // hold the values of a fresh level.
    const Case cases[] = {
        {"health at 50 gives 100",
         [this] {
             Ship.hull = 50;
             PlaceUnderCraft(addHealths, kAddHealth);
         },
         100, 100.0f, 1},
        {"health at 51 gives 100",
         [this] {
             Ship.hull = 51;
             PlaceUnderCraft(addHealths, kAddHealth);
         },
         100, 100.0f, 1},
        {"health at 10 gives 60",
         [this] {
             Ship.hull = 10;
             PlaceUnderCraft(addHealths, kAddHealth);
         },
         60, 100.0f, 1},
        {"energy has no upper limit",
         [this] {
             Ship.energy = 80.0f;
             PlaceUnderCraft(addEnergies, kAddEnergy);
         },
         100, 130.0f, 1},
        {"x2", [&] { mul(0); }, 100, 100.0f, 2},
        {"x3", [&] { mul(1); }, 100, 100.0f, 3},
        {"x2 after x3 stays 3",
         [&] {
             // A multiplier may only raise the factor in effect, so a x2 taken after a x3 changes
             // nothing and a x3 after a x2 replaces it.
             LevelState.scoreMultiplier = 3;
             mul(0);
         },
         100, 100.0f, 3},
        {"x3 after x2 is 3",
         [&] {
             LevelState.scoreMultiplier = 2;
             mul(1);
         },
         100, 100.0f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        c.arrange();
        Tick();
        EXPECT_EQ(Ship.hull, c.hull);
        EXPECT_FLOAT_EQ(Ship.energy, c.energy);
        EXPECT_EQ(LevelState.scoreMultiplier, c.multiplier);
        Tick();  // taken once only
        EXPECT_EQ(Ship.hull, c.hull);
        EXPECT_FLOAT_EQ(Ship.energy, c.energy);
    }
}

// Paused, or with the window hidden (minimised): the level stands still either way.
TEST_F(PowerupTest, ATimedEffectRunsItsFullLengthAroundAThirtySecondPauseOrHiding) {
    struct Case {
        const char* what;
        std::function<void()> place;
        Shared<int32_t>* flag;
        uint32_t lastsMs;
        bool replacedBeforeThePause;  // another held powerup taken while it runs
    };
    auto timeWarp = [this] { PlaceUnderCraft(timeWarps, kTimeWarp); };
    auto descent = [this] { PlaceUnderCraft(powerDescents, kPowerDescent); };
    auto hiddenTimeWarp = [this] {
        Hide(*PlaceUnderCraft(randomPowerups, kRandomPowerup), std::make_unique<TimeWarp>());
    };
    const Case cases[] = {
        {"Freeze Time still held", timeWarp, &LevelState.timeFrozen, 10000, false},
        {"Freeze Time replaced by another", timeWarp, &LevelState.timeFrozen, 10000, true},
        {"Power Descent still held", descent, &LevelState.powerDescent, 2000, false},
        {"Power Descent replaced by another", descent, &LevelState.powerDescent, 2000, true},
        {"Freeze Time in a Random Powerup still held", hiddenTimeWarp, &LevelState.timeFrozen,
         10000, false},
        {"Freeze Time in a Random Powerup replaced", hiddenTimeWarp, &LevelState.timeFrozen, 10000,
         true},
    };
    // Each case runs twice, because pausing and hiding stop the level through different calls and
    // both have to move the effect's start.
    for (bool hidden : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << (hidden ? ", hidden" : ", paused"));
            TearDown();
            SetUp();
            c.place();
            Keys.powerup = 1;
            Tick();
            uint32_t activated = clock.Now();
            Keys.powerup = 0;
            // The interruption comes halfway through, after 5000 or 1000 ms, so there is time left
            // that a missed shift would swallow: the 30 seconds are longer than either effect.
            RunFor(c.lastsMs / 2);
            // Another pickup takes over as the held powerup. The running effect is then no longer
            // reachable through it, yet its timer must still be moved when the level resumes.
            if (c.replacedBeforeThePause) {
                GravControl* other = PlaceUnderCraft(gravControls, kGravControl);
                Tick();
                ASSERT_EQ(LevelState.activePowerup.load(), other);
                ASSERT_EQ(LevelState.randomActive, 0);
            }
            // Measured and not assumed, because the extra pickup tick makes it 5001 ms instead of
            // 5000.
            uint32_t ran = clock.Now() - activated;
            if (hidden) {
                Game.screen = Screen::kPlaying;
                HoldLevelWhileHidden(clock.Now());
                clock.Advance(30000);
                ResumeFromHiding(clock.Now());
            } else {
                // Resuming uses the tick stored here to work out how long the pause lasted, so it
                // must be set before the clock moves.
                LevelState.pauseTick = clock.Now();
                LevelState.paused = 1;
                clock.Advance(30000);
                ResumeFromPause(clock.Now());
            }
            // Runs up to one millisecond before the end: after 5000 ms of a 10000 ms effect that
            // is 4999 more. The tick after that must finish it.
            RunFor(c.lastsMs - ran - 1);
            EXPECT_EQ(*c.flag, 1);
            Tick();
            EXPECT_EQ(*c.flag, 0);
        }
    }
}

// The pause ends on the front end's clock, which may be a millisecond ahead of the tick that
// starts just then: the effect's start moved past the tick's time leaves all of it to run.
TEST_F(PowerupTest, APauseEndingJustPastTheTickLeavesTheEffectRunning) {
    PlaceUnderCraft(timeWarps, kTimeWarp);
    Keys.powerup = 1;
    Tick();  // activated, and paused in the same tick
    Keys.powerup = 0;
    LevelState.pauseTick = clock.Now();
    LevelState.paused = 1;
    clock.Advance(30000);
    // Resuming one millisecond ahead shifts the effect's start by 30001 ms, which puts it 1 ms
    // after the tick below.
    ResumeFromPause(clock.Now() + 1);
    // The time since the start is now -1. In unsigned arithmetic that would be 4294967295 and look
    // like an effect long over, so the step must not end it.
    Tick(0);
    EXPECT_EQ(LevelState.timeFrozen, 1);
    // After 10000 ticks the effect has run for 9999 ms because its start lay 1 ms ahead, so it
    // needs one tick more.
    RunFor(10000);  // the pause's millisecond included
    EXPECT_EQ(LevelState.timeFrozen, 1);
    Tick();
    EXPECT_EQ(LevelState.timeFrozen, 0);
}

TEST_F(PowerupTest, PowerDescentHoldsTheShieldUpForTwoSecondsAtNoCost) {
    PlaceUnderCraft(powerDescents, kPowerDescent);
    Keys.powerup = 1;
    Tick();
    uint32_t activated = clock.Now();
    Keys.powerup = 0;
    // Lowered after the activation, so that a shield that still cost energy would bring it below
    // 40.
    Ship.energy = 40.0f;
    while (clock.Now() - activated + 7 < 2000) {
        Tick(7);
        // The powerup step comes first because it sets or clears the flag, and the shield step
        // then acts on it in the same tick.
        UpdateShield();
        ASSERT_EQ(Ship.shieldUp, 1);
    }
    EXPECT_GE(Ship.energy, 40.0f);  // it refills, never drains
    // At exactly 2000 ms the flag falls, and the shield step that follows must already lower the
    // shield.
    clock.Set(activated + 2000);
    Tick(0);
    EXPECT_EQ(LevelState.powerDescent, 0);
    UpdateShield();
    EXPECT_EQ(Ship.shieldUp, 0);
}

TEST_F(PowerupTest, ANewHeldPowerupLeavesTheEarlierEffectRunningWithoutItsIcon) {
    PlaceUnderCraft(timeWarps, kTimeWarp);
    Keys.powerup = 1;
    Tick();
    uint32_t activated = clock.Now();
    // The key is released so that the second powerup isn't activated at the moment it is picked
    // up.
    Keys.powerup = 0;
    RunFor(3000);
    PowerDescent* descent = PlaceUnderCraft(powerDescents, kPowerDescent);
    Tick();
    EXPECT_EQ(LevelState.activePowerup.load(), descent);
    DrawIconsOnly();
    EXPECT_EQ(HeldIcon(), kDownColour);  // steady: the new one, not the blinking freeze

    // A new press starts the second effect beside the first. Each keeps its own time, so the
    // freeze still ends 10000 ms after its own activation, whatever was picked up later.
    Keys.powerup = 1;
    Tick();
    Keys.powerup = 0;
    Tick();
    EXPECT_EQ(LevelState.powerDescent, 1);
    EXPECT_EQ(LevelState.timeFrozen, 1);
    clock.Set(activated + 9999);
    Tick(0);
    EXPECT_EQ(LevelState.timeFrozen, 1);
    Tick();
    EXPECT_EQ(LevelState.timeFrozen, 0);
}

TEST_F(PowerupTest, TakingAHeldPowerupBeforeActivatingTheFirstLosesTheFirst) {
    TimeWarp* first = PlaceUnderCraft(timeWarps, kTimeWarp);
    Tick();
    KillRad* second = PlaceUnderCraft(killRads, kKillRad);
    Tick();
    Keys.powerup = 1;
    // Holding the key for 100 ticks gives the first powerup every chance to start if it were still
    // held somewhere. Only the second may be used.
    RunFor(100);
    // The first object can still be read because its table owns it. Losing it means only that the
    // level no longer refers to it.
    EXPECT_EQ(first->used, 0);
    EXPECT_EQ(LevelState.timeFrozen, 0);
    EXPECT_EQ(second->used, 1);
    EXPECT_EQ(LevelState.noBelts, 1);
}

TEST_F(PowerupTest, TheFreezeIconBlinksWhileTimeIsFrozen) {
    PlaceUnderCraft(timeWarps, kTimeWarp);
    Tick();
    DrawIconsOnly();
    EXPECT_EQ(HeldIcon(), kTimeColour);  // held: steady
    Keys.powerup = 1;
    Tick();
    uint32_t activated = clock.Now();
    Keys.powerup = 0;
    struct Step {
        uint32_t at;  // ms after activation
        bool shown;
    };
    // The icon changes every 500 ms and is hidden first: it shows when the elapsed time divided by
    // 500 is odd and the effect still runs. 5200 gives 10, hidden, and 5700 gives 11, shown. From
    // 10000 on it stays away. The steps must run forward in time, since an effect that has ended
    // doesn't start again.
    const Step steps[] = {
        {0, false},    {499, false}, {500, true},    {999, true},    {1000, false},
        {1499, false}, {1500, true}, {5200, false},  {5700, true},   {9100, false},
        {9600, true},  {9999, true}, {10000, false}, {12000, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.at);
        clock.Set(activated + s.at);
        // The step is called directly, since Tick would move the clock past the exact time just
        // set.
        UpdatePowerups();
        DrawIconsOnly();
        EXPECT_EQ(HeldIcon(), s.shown ? kTimeColour : 0);
    }
}

TEST_F(PowerupTest, TheMultiplierIconShowsTheFactorInEffect) {
    struct Case {
        int32_t multiplier;
        uint16_t colour;
    };
    // A factor of 1 has no icon, so the cleared screen stays 0 there.
    for (const Case& c : {Case{1, 0}, Case{2, kX2Colour}, Case{3, kX3Colour}}) {
        SCOPED_TRACE(c.multiplier);
        LevelState.scoreMultiplier = c.multiplier;
        DrawIconsOnly();
        EXPECT_EQ(MultiplierIcon(), c.colour);
    }
}

TEST_F(PowerupTest, PicturesSitExactlyWhereTheyAreDrawn) {
    struct Case {
        const char* what;
        std::function<void()> draw;  // on a cleared screen
        int32_t x, y;                // the picture's top-left corner on the screen
        uint16_t colour;
    };
    const Case cases[] = {
        {"the held powerup's icon",
         [this] {
             PlaceUnderCraft(powerDescents, kPowerDescent);
             Tick();
             DrawIconsOnly();
         },
         303, 1, kDownColour},
        {"the multiplier's icon",
         [this] {
             LevelState.scoreMultiplier = 3;
             DrawIconsOnly();
         },
         223, 1, kX3Colour},
        {"a pickup, its row taken from the truncated descent",
         [this] {
             // A descent of 3000.7 is cut to 3000, so a pickup at world row 3200 is drawn on row
             // 200. Rounding would put it on 199.
             Ship.descent = powerup_test::kDescent + 0.7f;
             Place(powerDescents, kPowerDescent, 0, 100, 200);
             screen->Fill(0);
             UpdatePowerups();
         },
         100, 200, kDownColour},
        {"a x3 pickup, by its factor",
         [this] {
             // Both multipliers share one class, and the factor chooses the picture.
             Place(scoreMuls, kScoreMul, 0, 500, 450)->factorKind = 1;
             screen->Fill(0);
             UpdatePowerups();
         },
         500, 450, kX3Colour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        c.draw();
        // A 48 pixel picture runs from its corner to +47. The two inner corners must have its
        // colour and the pixels just outside each edge must be blank, so a shift of one pixel in
        // any direction fails.
        EXPECT_EQ(PixelAt(c.x, c.y), c.colour);
        EXPECT_EQ(PixelAt(c.x + 47, c.y + 47), c.colour);
        EXPECT_EQ(PixelAt(c.x - 1, c.y), 0);
        EXPECT_EQ(PixelAt(c.x, c.y - 1), 0);
        EXPECT_EQ(PixelAt(c.x + 48, c.y + 47), 0);
        EXPECT_EQ(PixelAt(c.x + 47, c.y + 48), 0);
    }
}

TEST_F(PowerupTest, TheLastingKindsRaiseTheirFlagForTheRestOfTheLevel) {
    struct Case {
        const char* what;
        std::function<void()> place;
        Shared<int32_t>* flag;
    };
    const Case cases[] = {
        {"No Radiation Belts", [this] { PlaceUnderCraft(killRads, kKillRad); },
         &LevelState.noBelts},
        {"Gravity Control", [this] { PlaceUnderCraft(gravControls, kGravControl); },
         &LevelState.gravControl},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        c.place();
        Tick();
        DrawIconsOnly();
        EXPECT_NE(HeldIcon(), 0);
        // Picking it up shows the icon but doesn't raise the flag yet. That takes the key.
        EXPECT_EQ(*c.flag, 0);
        Keys.powerup = 1;
        Tick();
        Keys.powerup = 0;
        EXPECT_EQ(*c.flag, 1);
        DrawIconsOnly();
        // The icon goes as soon as the powerup is used, because an effect without an end has
        // nothing to count down.
        EXPECT_EQ(HeldIcon(), 0);
        // Ten minutes pass in a single step, far longer than the timed effects last, and the flag
        // must still stand.
        clock.Advance(600000);
        Tick();
        EXPECT_EQ(*c.flag, 1);
    }
}

TEST_F(PowerupTest, FreeingTheLevelForgetsWhatIsHeld) {
    struct Case {
        const char* what;
        std::function<void()> take;
    };
    const Case cases[] = {
        {"a held kind", [this] { PlaceUnderCraft(killRads, kKillRad); }},
        {"a Random Powerup",
         [this] {
             // Slot 2 leaves the two slots before it without a powerup of their own, so the held
             // one isn't simply the first in the table.
             Hide(*PlaceUnderCraft(randomPowerups, kRandomPowerup, 2),
                  std::make_unique<TimeWarp>());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        c.take();
        Tick();
        // Either sign of something held will do, since a random powerup is tracked by a flag of
        // its own. Without this check the test could pass with nothing picked up.
        ASSERT_TRUE(LevelState.activePowerup.load() != nullptr || LevelState.randomActive);
        FreeLevel();
        EXPECT_EQ(LevelState.activePowerup.load(), nullptr);
        EXPECT_EQ(LevelState.randomActive, 0);
        // What the loop and the pause call after the clean-up touches nothing freed.
        DrawIconsOnly();
        ShiftPowerupTimers(1000);
        Keys.powerup = 1;
        Tick();
        EXPECT_EQ(HeldIcon(), 0);
    }
}

TEST_F(PowerupTest, LoadingMakesEachKindsCountAtRandomPlacesAndFreeingEmptiesAll) {
    for (Shared<int32_t>& count : LevelParams.powerups) {
        count = 10;
    }
    // The two exceptions are set after the common count: one table filled only in part and one
    // left empty.
    LevelParams.powerups[kScoreMul] = 3;
    LevelParams.powerups[kNuclearBlast] = 0;
    LoadPowerups();
    EXPECT_EQ(LevelState.activePowerup.load(), nullptr);
    for (Sprite* sprite :
         {powerupTimeSprite.get(), powerupDownSprite.get(), powerupNukeSprite.get(),
          powerupRandSprite.get(), powerupRadSprite.get(), powerupGravitySprite.get(),
          powerupHealthSprite.get(), powerupEnergySprite.get(), powerupX2Sprite.get(),
          powerupX3Sprite.get()}) {
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->frameWidth, 48);
        EXPECT_EQ(sprite->frameHeight, 48);
    }
    for (int i = 0; i < kPowerupSlots; ++i) {
        SCOPED_TRACE(i);
        // An empty slot ends the test here, before the lines below read through the pointer.
        ASSERT_NE(timeWarps[i], nullptr);
        EXPECT_GE(timeWarps[i]->x, 60);
        // The largest x is 691, and a 48 pixel picture then ends at column 738, which keeps about
        // the same 60 pixel margin on the right as on the left. The rows likewise keep 500 away
        // from the top and the bottom of the level.
        EXPECT_LT(timeWarps[i]->x, 692);
        EXPECT_GE(timeWarps[i]->y, 500);
        EXPECT_LT(timeWarps[i]->y, LevelState.depth - 500);
        EXPECT_EQ(timeWarps[i]->onField, 1);
        EXPECT_NE(randomPowerups[i], nullptr);
        EXPECT_NE(addEnergies[i], nullptr);
        EXPECT_EQ(nuclearBlasts[i], nullptr);
        // With a count of 3, slots 0 to 2 are filled and the rest stay null.
        EXPECT_EQ(scoreMuls[i] != nullptr, i < 3);
    }
    FreeLevel();
    for (int i = 0; i < kPowerupSlots; ++i) {
        EXPECT_EQ(timeWarps[i], nullptr);
        EXPECT_EQ(randomPowerups[i], nullptr);
        EXPECT_EQ(scoreMuls[i], nullptr);
    }
    // The pictures go together with the objects that use them.
    EXPECT_EQ(powerupX2Sprite, nullptr);
    EXPECT_EQ(powerupTimeSprite, nullptr);
}

}  // namespace
