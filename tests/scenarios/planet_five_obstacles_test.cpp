// A planet-5 career level, every kind of hazard in it, flown for 20 seconds by a scripted
// pilot through the whole program. Every few seconds the pilot pauses and the records and
// object tables are checked for values they can never hold.
#include <gtest/gtest.h>

#include "game/obstacles/black_hole.h"
#include "game/obstacles/deadmine.h"
#include "game/obstacles/large_debris.h"
#include "game/obstacles/medium_debris.h"
#include "game/obstacles/meteor.h"
#include "game/obstacles/photon_turret.h"
#include "game/obstacles/small_debris.h"
#include "game/obstacles/space_storms.h"
#include "game/obstacles/supernova.h"
#include "game/powerups/powerup_tables.h"
#include "game/records.h"
#include "game/shell_flags.h"
#include "persist/options_file.h"
#include "platform/keyboard.h"
#include "support/game_run.h"
#include "support/planet_five.h"
#include "support/slowness.h"

namespace {

using planet_five::Hold;
using planet_five::Playing;
using platform::kScanSpace;

// Of the game's time: the flight, and the most the level may run for it, the outcomes of
// the losses on the way included (a loss costs about 5.5 s; a flight has two or three, and
// now and then a dense level many more).
constexpr uint32_t kFlightMs = 20000;
constexpr uint32_t kLevelTimeMs = 6 * kFlightMs;
// What a plain build on an idle machine needs (see slowness.h): the whole flight with the
// levels set up again after the losses.
constexpr uint32_t kWholeFlightPlainMs = 2 * kLevelTimeMs;

// The generator may leave out the rare kinds; the level must have them all.
void MakeSureEveryKindIsThere() {
    auto atLeast = [](Shared<int32_t>& count, int32_t n) {
        if (count < n) {
            count = n;
        }
    };
    atLeast(LevelParams.largeDebris, 40);
    atLeast(LevelParams.mediumDebris, 40);
    atLeast(LevelParams.smallDebris, 40);
    atLeast(LevelParams.meteors, 20);
    atLeast(LevelParams.deadmineFields, 3);
    atLeast(LevelParams.photonTurrets, 4);
    atLeast(LevelParams.blackHoles, 3);
    atLeast(LevelParams.supernovas, 4);
    atLeast(LevelParams.storms, 4);
    atLeast(LevelParams.stormCapacity, 4);
}

template <typename Piece>
void ExpectDebrisTable(const DebrisTable<Piece>& table, const char* kind) {
    for (int i = 0; i < kDebrisSlots; ++i) {
        const Piece* piece = table[i].get();
        if (piece == nullptr) {
            continue;
        }
        SCOPED_TRACE(testing::Message() << kind << " " << i);
        EXPECT_FALSE(piece->alive && piece->exploding);
        EXPECT_GE(piece->column, 1);
        EXPECT_LE(piece->column, 9);
        EXPECT_GE(piece->row, 1);
        EXPECT_LE(piece->row, 7);
        if (piece->alive) {
            EXPECT_LE(piece->column, piece->row == 6 ? 6 : 8);
        }
    }
}

template <typename Piece>
void ExpectStormMembers(const DebrisTable<Piece>& table) {
    for (int i = 0; i < kDebrisSlots; ++i) {
        if (table[i] != nullptr) {
            EXPECT_GE(table[i]->storm, -1);
            EXPECT_LT(table[i]->storm, StormsInUse());
        }
    }
}

// The shield's energy refills up to 100; only a "Bonus Energy" taken, on its own or hidden
// in a random powerup, adds 50 above that.
float EnergyCeiling() {
    int taken = 0;
    for (const std::unique_ptr<AddEnergy>& energy : addEnergies) {
        taken += energy != nullptr && !energy->onField;
    }
    for (const std::unique_ptr<RandomPowerup>& random : randomPowerups) {
        taken +=
            random != nullptr && !random->onField && random->innerKind == RandomPowerup::kEnergy;
    }
    return 100.0f + 0.02f + 50.0f * static_cast<float>(taken);
}

// Run while the game is paused: the game thread does not touch the tables then.
void ExpectRecordsWithinBounds() {
    EXPECT_LE(Ship.hull, 100);
    EXPECT_GE(Ship.energy, 0.0f);
    EXPECT_LE(Ship.energy, EnergyCeiling());
    ExpectDebrisTable(largeDebris, "large");
    ExpectDebrisTable(mediumDebris, "medium");
    ExpectDebrisTable(smallDebris, "small");
    ExpectStormMembers(mediumDebris);
    ExpectStormMembers(smallDebris);
    for (int s = 0; s < StormsInUse(); ++s) {
        // A piece joins only while there is room, so a storm never holds more than that.
        EXPECT_LE(spaceStorms[s].members, LevelParams.stormCapacity);
    }
    for (const std::unique_ptr<Meteor>& meteor : meteors) {
        if (meteor == nullptr) {
            continue;
        }
        EXPECT_FALSE(meteor->alive && meteor->exploding);
        EXPECT_LE(meteor->headColumn, 10);
        EXPECT_LE(meteor->headRow, 6);
        EXPECT_LE(meteor->tailColumn, 24);
        EXPECT_LE(meteor->tailRow, 2);
    }
    for (const DeadmineField& field : deadmineFields) {
        EXPECT_EQ(field.count == -1 ? 0 : field.count, static_cast<int>(field.mines.size()));
        for (const auto& mine : field.mines) {
            EXPECT_FALSE(mine->alive && mine->exploding);
        }
    }
    for (int i = 0; i < PhotonTurretsInUse(); ++i) {
        const PhotonTurret& turret = *photonTurrets[i];
        EXPECT_GE(turret.FrameIndex(), 1);
        // An explosion runs on past the turret's 41 frames, up to (7, 6): index 42.
        EXPECT_LE(turret.FrameIndex(), 42);
        for (const auto& photon : turret.photons) {
            EXPECT_FALSE(photon->alive && photon->dying);
        }
    }
    for (int i = 0; i < BlackHolesInUse(); ++i) {
        EXPECT_LE(blackHoles[i].column, blackHoles[i].row == 7 ? 3 : 8);
    }
    for (int i = 0; i < SupernovasInUse(); ++i) {
        const Supernova& nova = *supernovas[i];
        EXPECT_GE(nova.state, Supernova::kStill);
        EXPECT_LE(nova.state, Supernova::kGone);
        EXPECT_GE(nova.blastFrame, 0);
        EXPECT_LE(nova.blastFrame, 36);
        EXPECT_FALSE(nova.dud && nova.state != Supernova::kStill);
    }
}

bool Flying() {
    return Playing() && Ship.alive && LevelState.endTick == kTimeNotSet;
}

// The level runs: set up, not over, not yet given way to the next briefing.
bool LevelRuns() {
    return Playing() && !ShellFlags.gameThreadIdle;
}

// Milliseconds of the game's time the craft was alive in a running level, and the level
// ran.
struct FlightTime {
    uint32_t flown = 0;
    uint32_t levelRan = 0;
};

// The career goes on: no game over has ended it.
bool CareerGoesOn() {
    return ShellFlags.gameRunning == 1;
}

// Keeps to the middle, away from the belts, boosts now and then and raises the shield
// when the hull runs low, for about `ms` of the game's time; a lost craft's level is
// played again, and a landed one goes on to the next.
FlightTime FlyFor(GameDriver& game, uint32_t ms) {
    uint32_t start = GameDriver::GameNow();
    FlightTime time;
    int step = 0;
    while (GameDriver::GameNow() - start < ms && CareerGoesOn()) {
        uint32_t stepStart = GameDriver::GameNow();
        bool flying = Flying();
        bool levelRuns = LevelRuns();
        if (!flying) {
            // The pilot has lives to spare: a loss is given back during its outcome's five
            // seconds, before the game decides on a replay or the game over.
            Game.lives = 3;
            // The briefing before the next flight, or the result screen of a landing (on
            // to the next level, still on planet 5).
            if ((ShellFlags.gameThreadIdle && ShellFlags.levelRequested) ||
                LevelState.resultsShown) {
                game.Tap(kScanSpace);
            }
            game.Let(250);
        } else if (Ship.x < 300.0f) {
            Hold(game, Options.keyRight, 250);
        } else if (Ship.x > 460.0f) {
            Hold(game, Options.keyLeft, 250);
        } else if (Ship.hull < 60 && Ship.energy > 20.0f) {
            Hold(game, Options.keyShield, 250);
        } else if (step++ % 3 == 0) {
            Hold(game, Options.keyBooster, 150);
        } else {
            game.Let(250);
        }
        uint32_t stepMs = GameDriver::GameNow() - stepStart;
        time.flown += flying ? stepMs : 0;
        time.levelRan += levelRuns ? stepMs : 0;
    }
    return time;
}

TEST(PlanetFiveObstacles, TwentySecondsOfFlightKeepEveryRecordWithinItsBounds) {
    GameRunResult run = RunGame([](GameDriver& game) {
        ASSERT_TRUE(planet_five::Enter(game, MakeSureEveryKindIsThere));
        EXPECT_EQ(Game.level, 30);

        uint32_t flown = 0;
        uint32_t levelRan = 0;
        int checks = 0;
        // The set-ups after the losses take the machine's time, which the guard allows for.
        const slowness::Guard guard(kWholeFlightPlainMs);
        while (flown < kFlightMs && levelRan < kLevelTimeMs && CareerGoesOn() && !guard.RunOut()) {
            const FlightTime time = FlyFor(game, 4000);
            flown += time.flown;
            levelRan += time.levelRan;
            if (!Flying()) {
                continue;  // a lost craft: the level is played again
            }
            ASSERT_TRUE(planet_five::Pause(game));
            game.BetweenFrames(ExpectRecordsWithinBounds);
            ++checks;
            ASSERT_TRUE(planet_five::Resume(game));
        }
        EXPECT_TRUE(CareerGoesOn()) << "a game over, after " << flown << " ms of flight";
        EXPECT_LE(Ship.hull, 100);
        EXPECT_GE(flown, kFlightMs) << "flown in " << levelRan << " ms of the level's time"
                                    << (guard.RunOut() ? "; the flight " + guard.Failure() : "");
        EXPECT_GT(checks, 0);
    });
    EXPECT_EQ(run.status, 0);
}

}  // namespace
