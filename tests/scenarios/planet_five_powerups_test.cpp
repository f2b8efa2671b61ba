// A planet-5 career level with every powerup cheat on, played through the whole program.
// While the game is paused the craft is moved onto one powerup of each held kind in turn
// (the view scrolled to it, the craft beside it, any other powerup near it taken off the
// field); after the pause the craft takes it, the Activate Powerup key is pressed, and the
// effect shows in the records.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "game/obstacles/deadmine.h"
#include "game/obstacles/large_debris.h"
#include "game/obstacles/medium_debris.h"
#include "game/obstacles/meteor.h"
#include "game/obstacles/photon_turret.h"
#include "game/obstacles/small_debris.h"
#include "game/powerups/power_descent.h"
#include "game/powerups/powerup_tables.h"
#include "game/records.h"
#include "game/shell_flags.h"
#include "persist/options_file.h"
#include "support/game_run.h"
#include "support/planet_five.h"
#include "support/slowness.h"

namespace {

using planet_five::Hold;
using planet_five::Pause;
using planet_five::Resume;

constexpr float kCraftRow = 285.0f;
// What a plain build on an idle machine needs (see slowness.h): a powerup taken or
// activated, and a full view's nuclear blast.
constexpr uint32_t kPowerupPlainMs = 3000;
constexpr uint32_t kBlastPlainMs = 15000;

// Plenty of debris for the blast; nothing that swallows the craft.
void KeepTheLevelSurvivable() {
    if (LevelParams.smallDebris < 100) {
        LevelParams.smallDebris = 100;
    }
    if (LevelParams.mediumDebris < 100) {
        LevelParams.mediumDebris = 100;
    }
    LevelParams.blackHoles = 0;
    LevelParams.supernovas = 0;
}

// No other powerup lies this near, across or along the level, to the one the craft is put
// on: the craft takes that one alone, and nothing else before it is activated.
constexpr int32_t kClearance = 120;

template <typename Kind, typename Chosen>
void ClearNear(const PowerupTable<Kind>& table, const Chosen& chosen) {
    for (const std::unique_ptr<Kind>& powerup : table) {
        if (powerup != nullptr && static_cast<const void*>(powerup.get()) != &chosen &&
            std::abs(powerup->x - chosen.x) < kClearance &&
            std::abs(powerup->y - chosen.y) < kClearance) {
            powerup->onField = 0;
        }
    }
}

// Run while paused, between two frames: every other powerup near the chosen one off the
// field, as if taken long ago. The random layout now and then leaves no powerup of a kind
// alone.
template <typename Kind>
void ClearAround(const Kind& chosen) {
    ClearNear(timeWarps, chosen);
    ClearNear(powerDescents, chosen);
    ClearNear(nuclearBlasts, chosen);
    ClearNear(randomPowerups, chosen);
    ClearNear(killRads, chosen);
    ClearNear(gravControls, chosen);
    ClearNear(addHealths, chosen);
    ClearNear(addEnergies, chosen);
    ClearNear(scoreMuls, chosen);
}

// The one of a kind nearest the top of the level still on the field.
template <typename Kind>
Kind* Highest(const PowerupTable<Kind>& table) {
    Kind* highest = nullptr;
    for (const std::unique_ptr<Kind>& powerup : table) {
        if (powerup != nullptr && powerup->onField &&
            (highest == nullptr || powerup->y < highest->y)) {
            highest = powerup.get();
        }
    }
    return highest;
}

// Run while paused: the view scrolled so the powerup sits at the craft's row, the craft
// over it and slowed down.
template <typename Kind>
void MoveCraftOnto(const Kind& powerup) {
    Ship.x = static_cast<float>(powerup.x + 5);
    Ship.y = kCraftRow;
    Ship.descent = static_cast<float>(powerup.y) - kCraftRow + 10.0f;
    float minSpeed = LevelParams.minSpeed;
    Ship.fallSpeed = minSpeed;
    Ship.climbSpeed = minSpeed;
    Ship.leftSpeed = minSpeed;
    Ship.rightSpeed = minSpeed;
}

template <typename Piece, size_t N>
int Destroyed(const std::array<std::unique_ptr<Piece>, N>& table) {
    int destroyed = 0;
    for (const std::unique_ptr<Piece>& piece : table) {
        destroyed += piece != nullptr && !piece->alive;
    }
    return destroyed;
}

// Run while paused, between two frames.
int DestroyedObstacles() {
    int destroyed = Destroyed(smallDebris) + Destroyed(mediumDebris) + Destroyed(largeDebris) +
                    Destroyed(meteors) + Destroyed(photonTurrets);
    for (const DeadmineField& field : deadmineFields) {
        for (const auto& mine : field.mines) {
            destroyed += !mine->alive;
        }
    }
    return destroyed;
}

// Takes the highest of a kind (chosen and cleared around while paused, between two frames)
// and holds the Activate Powerup key until `effect` holds (a moment, with none). Returns
// the powerup taken.
template <typename Kind>
Kind* TakeAndActivate(GameDriver& game, const PowerupTable<Kind>& table,
                      const std::function<bool()>& effect) {
    EXPECT_TRUE(Pause(game));
    Kind* powerup = nullptr;
    game.BetweenFrames([&] {
        powerup = Highest(table);
        if (powerup != nullptr) {
            ClearAround(*powerup);
            MoveCraftOnto(*powerup);
        }
    });
    EXPECT_TRUE(Resume(game));
    EXPECT_NE(powerup, nullptr);
    if (powerup == nullptr) {
        return nullptr;
    }
    EXPECT_TRUE(game.WaitFor([powerup] { return LevelState.activePowerup.load() == powerup; },
                             kPowerupPlainMs))
        << "taken";
    // The key activates what is held on every tick it is down: held on after the effect,
    // it would also activate whatever the craft takes next on its way down (a Power
    // Descent dives past the clearance within a few ticks). A blast shows nothing at once,
    // so its key is held a moment.
    if (effect) {
        EXPECT_TRUE(game.HoldUntil(Options.keyPowerup, effect, kPowerupPlainMs)) << "in effect";
    } else {
        Hold(game, Options.keyPowerup, 150);
    }
    return powerup;
}

TEST(PlanetFivePowerups, EachHeldKindIsTakenActivatedAndTakesEffect) {
    GameRunResult run = RunGame([](GameDriver& game) {
        Cheats.allPowerups = 1;
        Cheats.noDamage = 1;  // the craft must live through every move
        ASSERT_TRUE(planet_five::Enter(game, [] {
            for (const Shared<int32_t>& count : LevelParams.powerups) {
                EXPECT_EQ(count, 10);
            }
            KeepTheLevelSurvivable();
        }));
        EXPECT_EQ(Game.level, 30);

        TakeAndActivate(game, timeWarps, [] { return LevelState.timeFrozen == 1; });

        // With time frozen nothing leaves the view before the blast reaches it.
        EXPECT_TRUE(Pause(game));
        int destroyedBefore = 0;
        game.BetweenFrames([&] { destroyedBefore = DestroyedObstacles(); });
        EXPECT_TRUE(Resume(game));
        NuclearBlast* blast = TakeAndActivate(game, nuclearBlasts, nullptr);
        ASSERT_NE(blast, nullptr);
        // One object or one empty kind a step, each step 20 to 50 ms of the game's time:
        // with a full view that adds up to seconds.
        const slowness::Guard guard(kBlastPlainMs);
        int finished = 0;
        while (!finished && !guard.RunOut()) {
            game.Let(100);
            game.BetweenFrames([&] { finished = blast->done; });
        }
        EXPECT_EQ(finished, 1) << "the blast " << guard.Failure();
        EXPECT_TRUE(Pause(game));
        game.BetweenFrames([&] { EXPECT_GT(DestroyedObstacles(), destroyedBefore); });
        EXPECT_TRUE(Resume(game));

        TakeAndActivate(game, killRads, [] { return LevelState.noBelts == 1; });
        TakeAndActivate(game, gravControls, [] { return LevelState.gravControl == 1; });
        const PowerDescent* descent = TakeAndActivate(game, powerDescents, [] {
            return LevelState.powerDescent == 1 && Ship.descentLatched == 1 &&
                   Ship.fallSpeed == 8.0f;
        });
        ASSERT_NE(descent, nullptr);
        EXPECT_TRUE(game.WaitForGameTime([] { return LevelState.powerDescent == 0; },
                                         descent->activatedAt, PowerDescent::kLastsMs))
            << "the power descent ends when its time is up";
        EXPECT_EQ(LevelState.noBelts, 1);  // the earlier effects still hold
        EXPECT_EQ(LevelState.gravControl, 1);
        EXPECT_EQ(Ship.alive, 1);
    });
    EXPECT_EQ(run.status, 0);
}

}  // namespace
