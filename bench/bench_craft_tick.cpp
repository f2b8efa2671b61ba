// One play tick of level 1 without its obstacles: the clear, the starfield, the belts, the
// planet surface, the craft with its booster held (so the exhaust keeps 200 particles
// alive), the shield up, the hit flash and the HUD with the altimeter. Single-threaded, as
// the game thread runs; a tick may come every 7 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "game/belts.h"
#include "game/effects/booster_exhaust.h"
#include "game/game_loop.h"
#include "game/hud/hud.h"
#include "game/level.h"
#include "game/level_sprites.h"
#include "game/planet_surface.h"
#include "game/random.h"
#include "game/records.h"
#include "game/ship.h"
#include "game/starfield.h"
#include "game/tick_time.h"
#include "persist/options_file.h"
#include "platform/clock.h"
#include "platform/surface.h"
#include "render/display_surfaces.h"
#include "render/pixel_format.h"

namespace {

struct LevelOne {
    LevelOne() {
        InitPixelFormatFromMasks(0x07E0, 0x001F);
        buffer = platform::Surface::Create(800, 600);
        backBuffer = buffer.get();
        SetDefaultOptions();
        GameSrand(1);
        Game = GameRecord{};
        Ship = ShipRecord{};
        LevelState = LevelStateRecord{};
        LevelParams = LevelParamsRecord{};
        Game.level = 1;
        Game.lives = 3;
        SetTickNow(clock.Now());
        LevelState.startTick = clock.Now();
        LevelState.shieldTick = clock.Now();
        ResetBelts(clock.Now());
        shipSprite = CreateLevelSprite("SHIP");
        shipLandingSprite = CreateLevelSprite("SHIPLANDING");
        shieldSprite = CreateLevelSprite("SHIPSHIELD");
        shieldLandingSprite = CreateLevelSprite("SHIELDLANDING");
        digitSprite = CreateLevelSprite("DIGITAL");
        digitRSprite = CreateLevelSprite("DIGITALR");
        beltLeftSprite = CreateLevelSprite("RAD1LEFT");
        beltRightSprite = CreateLevelSprite("RAD1RIGHT");
        planetscapeSprite = CreateLevelSprite("PLANETSCAPE1");
        starfield = std::make_unique<Starfield>();
        CreateHudIndicators();
        CreateBoosterExhaust();
    }
    ~LevelOne() {
        FreeLevel();
        backBuffer = nullptr;
    }

    // The craft over the bottom of the level, in flight, booster and shield held.
    void HoldCraftInFlight() {
        Ship.x = 400.0f;
        Ship.y = 450.0f;
        Ship.descent = 10000.0f;
        Ship.fallSpeed = 0.5f;
        Ship.climbSpeed = 0.5f;
        Ship.energy = 100.0f;
        Keys.booster = 1;
        Keys.shield = 1;
    }

    platform::ManualClock clock{1000};
    std::unique_ptr<platform::Surface> buffer;
};

void CraftTick(benchmark::State& state) {
    LevelOne level;
    for (auto _ : state) {
        level.clock.Advance(kTickPeriodMs);
        SetTickNow(level.clock.Now());
        level.HoldCraftInFlight();
        ClearSurface(backBuffer);
        UpdateStarfield();
        UpdateBelts();
        DrawPlanetSurface();
        UpdateShip();
        UpdateShield();
        UpdateHitFlash();
        DrawHud(static_cast<int32_t>(level.clock.Now() - LevelState.startTick), true);
    }
    state.counters["particles"] = boosterFlame->AliveCount();
}
BENCHMARK(CraftTick);

}  // namespace

BENCHMARK_MAIN();
