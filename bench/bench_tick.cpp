// One play tick of the densest level the custom screen allows (every slider at its
// maximum: 600 debris, 50 storms, 200 meteors, 10 mine fields, 25 black holes, turrets and
// supernovas, the strongest belts and gravity), with the view held over the stretch of the
// level where the most obstacles are in view. Single-threaded, as the game thread runs;
// the game ticks at most once per 7 ms, so a tick must cost well under 7 ms.
//
// `Tick` is the whole tick. `TickWithoutContacts` is the same tick with every pixel contact
// test answering at once (as while the window is minimised); the difference between the
// two is the share of the collision tests (it also skips plotting the stars and the
// exhaust's pixels, a few microseconds). Run with --benchmark_counters_tabular=true.
#include <benchmark/benchmark.h>

#include <memory>

#include "game/effects/booster_exhaust.h"
#include "game/game_loop.h"
#include "game/hud/hud.h"
#include "game/level_generator.h"
#include "game/level_setup.h"
#include "game/level_sprites.h"
#include "game/obstacles/black_hole.h"
#include "game/obstacles/deadmine.h"
#include "game/obstacles/large_debris.h"
#include "game/obstacles/medium_debris.h"
#include "game/obstacles/meteor.h"
#include "game/obstacles/obstacles.h"
#include "game/obstacles/photon_turret.h"
#include "game/obstacles/small_debris.h"
#include "game/obstacles/supernova.h"
#include "game/random.h"
#include "game/records.h"
#include "game/shell_flags.h"
#include "game/starfield.h"
#include "game/tick_time.h"
#include "persist/options_file.h"
#include "platform/clock.h"
#include "platform/surface.h"
#include "render/display_surfaces.h"
#include "render/pixel_format.h"

namespace {

bool InView(float worldY, float descent, float height) {
    float row = worldY - descent;
    return row > -height && row < 600.0f;
}

// Obstacles (of the slots that move) at least partly in the view at `descent`.
int ObstaclesInView(float descent) {
    int n = 0;
    for (int i = 0; i < kMovingDebrisSlots; ++i) {
        n += largeDebris[i] != nullptr && InView(largeDebris[i]->y, descent, 90);
        n += mediumDebris[i] != nullptr && InView(mediumDebris[i]->y, descent, 40);
        n += smallDebris[i] != nullptr && InView(smallDebris[i]->y, descent, 15);
        n += meteors[i] != nullptr && InView(meteors[i]->y, descent, 35);
    }
    for (const DeadmineField& field : deadmineFields) {
        for (const auto& mine : field.mines) {
            n += InView(static_cast<float>(mine->y), descent, 44);
        }
    }
    for (int i = 0; i < PhotonTurretsInUse(); ++i) {
        n += InView(static_cast<float>(photonTurrets[i]->y), descent, 116);
    }
    for (int i = 0; i < BlackHolesInUse(); ++i) {
        n += InView(static_cast<float>(blackHoles[i].y), descent, 140);
    }
    for (int i = 0; i < SupernovasInUse(); ++i) {
        n += InView(static_cast<float>(supernovas[i]->y), descent, 95);
    }
    return n;
}

float BusiestDescent() {
    float best = 0;
    int most = -1;
    for (float descent = 0; descent <= 9400; descent += 50) {
        int n = ObstaclesInView(descent);
        if (n > most) {
            most = n;
            best = descent;
        }
    }
    return best;
}

int PicturesLoaded() {
    int n = 0;
    for (const std::unique_ptr<Sprite>* sprite :
         {&largeDebrisSprite, &ldExplodeSprite, &mediumDebrisSprite, &mdExplodeSprite,
          &smallDebrisSprite, &sdExplodeSprite, &meteorSprite, &meteorTailSprite,
          &meteorExplodeSprite, &deadmineSprite, &photonTurretSprite, &photonSprite,
          &photonDieSprite, &blackHoleSprite, &novaStillSprite, &novaPulsatingSprite}) {
        n += *sprite != nullptr && (*sprite)->sheet != nullptr;
    }
    return n;
}

class DenseLevel {
public:
    DenseLevel() {
        InitPixelFormatFromMasks(0x07E0, 0x001F);
        screen = platform::Surface::Create(800, 600);
        backBuffer = screen.get();
        platform::SetWindowActive(true);
        ShellFlags.customActive = 1;
        Game.screen = Screen::kPlaying;
        Game.level = 0;
        Options.shieldBounce = 1;
        CustomSettings densest;
        densest.radiationBelts = 5;
        densest.gravity = 5;
        densest.debris = 600;
        densest.spaceStorms = 50;
        densest.meteors = 200;
        densest.deadmineFields = 10;
        densest.blackHoles = 25;
        densest.photonTurrets = 25;
        densest.supernovas = 25;
        GameSrand(20261220);
        ApplyCustomSettings(densest);
        SetTickNow(clock.Now());
        ResetLevelStart(clock.Now());
        LoadLevelSprites();
        LoadObstacles();
        CreateHudIndicators();
        CreateBoosterExhaust();
        CreateSpaceStorms();
        LevelState.startTick = clock.Now();
        descent = BusiestDescent();
        inView = ObstaclesInView(descent);
        picturesLoaded = PicturesLoaded();
    }

    ~DenseLevel() {
        CleanupLevel();
        backBuffer = nullptr;
    }

    // The craft in the middle of the busy view, alive and whole, every tick.
    void Tick() {
        Ship.descent = descent;
        Ship.x = 400;
        Ship.y = 285;
        Ship.hull = 100;
        Ship.alive = 1;
        Ship.inBlackHole = 0;
        LevelState.endTick = kTimeNotSet;
        clock.Advance(kTickPeriodMs);
        SetTickNow(clock.Now());
        PlayTick();
    }

    int inView = 0;
    int picturesLoaded = 0;  // of the 16 obstacle pictures; the contacts read their pixels

private:
    platform::ManualClock clock{1000};
    std::unique_ptr<platform::Surface> screen;
    float descent = 0;
};

void RunTicks(benchmark::State& state, bool contacts) {
    DenseLevel level;
    for (int i = 0; i < 200; ++i) {  // let the level settle: storms fill, turrets fire
        level.Tick();
    }
    for (auto _ : state) {
        platform::SetWindowActive(contacts);
        level.Tick();
        platform::SetWindowActive(true);
    }
    state.counters["obstacles_in_view"] = level.inView;
    state.counters["pictures_loaded"] = level.picturesLoaded;
}

void Tick(benchmark::State& state) {
    RunTicks(state, true);
}

void TickWithoutContacts(benchmark::State& state) {
    RunTicks(state, false);
}

}  // namespace

BENCHMARK(Tick)->Unit(benchmark::kMicrosecond);
BENCHMARK(TickWithoutContacts)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
