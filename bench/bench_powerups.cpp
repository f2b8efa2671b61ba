// The powerups' share of a play tick with every powerup cheat on: ninety powerups with
// their real pictures, the view held where the most are on the screen, every one of them
// drawn and tested against the craft, which sits in a corner and takes none.
//
// `BlastScan` is a whole Nuclear Blast over full tables (200 of each debris kind and
// meteors, 10 mine fields of 15, 25 turrets) with nothing in view: seven steps, six of
// which scan a kind's whole table before marking it empty. One step runs in a tick.
#include <benchmark/benchmark.h>

#include <memory>

#include "game/level.h"
#include "game/level_setup.h"
#include "game/level_sprites.h"
#include "game/obstacles/deadmine.h"
#include "game/obstacles/large_debris.h"
#include "game/obstacles/medium_debris.h"
#include "game/obstacles/meteor.h"
#include "game/obstacles/obstacles.h"
#include "game/obstacles/photon_turret.h"
#include "game/obstacles/small_debris.h"
#include "game/powerups/powerup_tables.h"
#include "game/powerups/powerups.h"
#include "game/random.h"
#include "game/records.h"
#include "game/tick_time.h"
#include "platform/clock.h"
#include "platform/surface.h"
#include "render/display_surfaces.h"
#include "render/pixel_format.h"

namespace {

struct Level {
    Level() {
        InitPixelFormatFromMasks(0x07E0, 0x001F);
        screen = platform::Surface::Create(800, 600);
        backBuffer = screen.get();
        GameSrand(7);
        for (Shared<int32_t>& count : LevelParams.powerups) {
            count = 10;
        }
        LoadPowerups();
        shipSprite = CreateLevelSprite("SHIP");
        Ship.descent = static_cast<float>(BusiestView());
        Ship.x = 400.0f;
        Ship.y = 285.0f;
        shipSprite->Draw(2, 2);  // in a corner no powerup reaches
    }
    ~Level() {
        FreeLevel();
        backBuffer = nullptr;
    }

    // The descent, in steps of 100, with the most powerups on the screen.
    static int32_t BusiestView() {
        int32_t best = 0;
        int bestCount = -1;
        for (int32_t descent = 0; descent < LevelState.depth - 600; descent += 100) {
            int count = 0;
            auto countIn = [&](auto& table) {
                for (const auto& powerup : table) {
                    int32_t row = powerup->y - descent;
                    count += row > -48 && row < 600;
                }
            };
            countIn(timeWarps);
            countIn(powerDescents);
            countIn(nuclearBlasts);
            countIn(randomPowerups);
            countIn(killRads);
            countIn(gravControls);
            countIn(addHealths);
            countIn(addEnergies);
            countIn(scoreMuls);
            if (count > bestCount) {
                best = descent;
                bestCount = count;
            }
        }
        return best;
    }

    platform::ManualClock clock{100000};
    std::unique_ptr<platform::Surface> screen;
};

void UpdateEveryPowerup(benchmark::State& state) {
    Level level;
    for (auto _ : state) {
        level.clock.Advance(7);
        SetTickNow(level.clock.Now());
        UpdatePowerups();
    }
}
BENCHMARK(UpdateEveryPowerup);

void FillTablesOutOfView() {
    for (int i = 0; i < kDebrisSlots; ++i) {
        smallDebris[i] = std::make_unique<SmallDebris>(nullptr);
        mediumDebris[i] = std::make_unique<MediumDebris>(nullptr);
        largeDebris[i] = std::make_unique<LargeDebris>(nullptr);
        meteors[i] = std::make_unique<Meteor>(nullptr, nullptr);
        smallDebris[i]->y = mediumDebris[i]->y = largeDebris[i]->y = meteors[i]->y = 9000.0f;
    }
    for (DeadmineField& field : deadmineFields) {
        field.count = 15;
        for (int m = 0; m < field.count; ++m) {
            field.mines.push_back(std::make_unique<Deadmine>(nullptr, 300, 9000));
        }
    }
    for (std::unique_ptr<PhotonTurret>& turret : photonTurrets) {
        turret = std::make_unique<PhotonTurret>(nullptr, nullptr, 300, 9000);
    }
}

void BlastScan(benchmark::State& state) {
    Level level;
    FillTablesOutOfView();
    Ship.descent = 0.0f;
    for (auto _ : state) {
        NuclearBlast blast;
        while (blast.BlastOne() == 0) {
        }
        benchmark::DoNotOptimize(blast.exhausted);
    }
}
BENCHMARK(BlastScan);

}  // namespace

BENCHMARK_MAIN();
