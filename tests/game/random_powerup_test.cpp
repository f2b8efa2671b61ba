// The Random Powerup: what it hides, how it passes its pickup and activation on, and how
// an instant powerup taken after it loses it.
#include <gtest/gtest.h>

#include <functional>

#include "powerup_fixture.h"

namespace {

using powerup_test::Hide;
using powerup_test::HideHealth;
using powerup_test::PowerupTest;

// The random powerup is held through randomActive and randomIndex, while activePowerup stays null.
// A health powerup taken next acts at once, 30 + 50 = 80, and clears randomActive, so the key held
// afterwards finds nothing to activate.
TEST_F(PowerupTest, AnInstantPowerupTakenWhileARandomOneIsHeldLosesTheRandomOne) {
    RandomPowerup* random = PlaceUnderCraft(randomPowerups, kRandomPowerup, 3);
    Hide(*random, std::make_unique<TimeWarp>());
    Tick();
    EXPECT_EQ(LevelState.randomActive, 1);
    EXPECT_EQ(LevelState.randomIndex, 3);
    EXPECT_EQ(LevelState.activePowerup.load(), nullptr);

    Ship.hull = 30;
    PlaceUnderCraft(addHealths, kAddHealth);
    Tick();
    EXPECT_EQ(Ship.hull, 80);
    EXPECT_EQ(LevelState.randomActive, 0);

    Keys.powerup = 1;
    RunFor(50);
    EXPECT_EQ(random->activated, 0);
    EXPECT_EQ(LevelState.timeFrozen, 0);
}

TEST_F(PowerupTest, ARandomPowerupPassesItsPickupToWhatItHides) {
    struct Case {
        const char* what;
        std::function<void(RandomPowerup&)> hide;
        int32_t hull;
        int32_t randomActive;
        bool iconWhileHeld;  // the hidden held kind's icon
    };
    // Both cases start at hull 40. Health is applied during the pickup, 40 + 50 = 90, while
    // KillRad leaves the 40 alone. randomActive is 1 in both, so even an instant kind keeps the
    // random powerup held until the key is pressed.
    const Case cases[] = {
        {"health acts at once", HideHealth, 90, 1, false},
        {"a held kind is held behind it",
         [](RandomPowerup& r) { Hide(r, std::make_unique<KillRad>()); }, 40, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // gtest has already run SetUp and will run TearDown after the body, so this order keeps
        // the calls paired and gives each case fresh records.
        TearDown();
        SetUp();
        Ship.hull = 40;
        RandomPowerup* random = PlaceUnderCraft(randomPowerups, kRandomPowerup);
        c.hide(*random);
        Tick();
        EXPECT_EQ(Ship.hull, c.hull);
        EXPECT_EQ(LevelState.randomActive, c.randomActive);
        EXPECT_EQ(random->pickedUp, 1);
        EXPECT_EQ(random->onField, 0);
        DrawIconsOnly();
        EXPECT_EQ(HeldIcon() != 0, c.iconWhileHeld);
        Keys.powerup = 1;
        Tick();
        EXPECT_EQ(random->activated, 1);
        EXPECT_EQ(random->pickedUp, 0);
        EXPECT_EQ(LevelState.noBelts, random->inner != nullptr ? 1 : 0);
        // Activated, it runs, draws and moves after a pause what it hides: an instant kind
        // hides no held powerup at all.
        Tick();
        ShiftPowerupTimers(1000);
        DrawIconsOnly();
        EXPECT_EQ(HeldIcon(), 0);
        // Still 90 in the health case, not 140: neither the activation nor the later tick applies
        // the hidden health again.
        EXPECT_EQ(Ship.hull, c.hull);
    }
}

TEST_F(PowerupTest, AHiddenMultiplierDrawsItsFactorAnewAtPickup) {
    // Indexed by the factor itself. RandomRange leaves out its upper end, so RandomRange(2, 4)
    // gives 2 or 3 and the first two slots stay unused.
    bool seen[4] = {};
    for (uint32_t n = 1; n <= 40; ++n) {
        uint32_t seed = n * 2654435761u;  // spread out: a small seed's first draw is low
        SCOPED_TRACE(seed);
        RandomPowerup random;
        Hide(random, nullptr);
        random.innerKind = RandomPowerup::kScore;
        random.scoreMul = std::make_unique<ScoreMul>();
        random.scoreMul->factorKind = 0;  // its own picture's factor plays no part
        // Seeding comes after the constructor, which draws numbers of its own. Setting the same
        // seed twice makes the draw here foretell the one in PickUp; an extra draw in PickUp
        // before the factor would break the match.
        GameSrand(seed);
        int32_t drawn = RandomRange(2, 4);
        GameSrand(seed);
        Shared<int32_t> multiplier{1};
        random.PickUp(&Ship.hull, &Ship.energy, &multiplier);
        EXPECT_EQ(multiplier, drawn);
        seen[drawn] = true;
    }
    EXPECT_TRUE(seen[2]);
    EXPECT_TRUE(seen[3]);
}

TEST_F(PowerupTest, ARandomPowerupHidesEachOfTheEightKinds) {
    bool seen[8] = {};
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        // Its own place first, then the kind it hides: TimeWarp, PowerDescent, NuclearBlast,
        // KillRad, GravControl, AddHealth, AddEnergy, ScoreMul.
        GameSrand(seed);
        // The two results are thrown away: the calls only move the generator past the position
        // draws, so they must follow the constructor's order.
        RandomRange(60, 692);
        RandomRange(500, LevelState.depth - 500);
        int drawn = RandomRange(0, 8);
        GameSrand(seed);
        RandomPowerup random;
        int k = 0;
        if (random.inner != nullptr) {
            EXPECT_EQ(random.innerKind, RandomPowerup::kHeld);
            // innerKind is kHeld for all five held kinds, so only the class tells them apart. A
            // class not listed gives -1, which ASSERT_GE stops before k is used as an index.
            k = dynamic_cast<TimeWarp*>(random.inner.get())       ? 0
                : dynamic_cast<PowerDescent*>(random.inner.get()) ? 1
                : dynamic_cast<NuclearBlast*>(random.inner.get()) ? 2
                : dynamic_cast<KillRad*>(random.inner.get())      ? 3
                : dynamic_cast<GravControl*>(random.inner.get())  ? 4
                                                                  : -1;
        } else if (random.health != nullptr) {
            EXPECT_EQ(random.innerKind, RandomPowerup::kHealth);
            k = 5;
        } else if (random.energy != nullptr) {
            EXPECT_EQ(random.innerKind, RandomPowerup::kEnergy);
            k = 6;
        } else {
            ASSERT_NE(random.scoreMul, nullptr);
            EXPECT_EQ(random.innerKind, RandomPowerup::kScore);
            k = 7;
        }
        ASSERT_GE(k, 0);
        EXPECT_EQ(k, drawn);
        seen[k] = true;
    }
    for (int k = 0; k < 8; ++k) {
        EXPECT_TRUE(seen[k]) << k;
    }
}

}  // namespace
