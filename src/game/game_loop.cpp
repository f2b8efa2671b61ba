/*
 * Plays a level as a series of ticks, each stamped with one time that its steps read back through
 * TickNow. GameThreadProc sets the level up and drives GameLoopPass, which picks play, game over
 * or waiting; PlayTick draws the frame and, kOutcomeMs after LevelState.endTick, hands over to
 * EndLevel. endTick and resultsShown carry the level from play to outcome to result screen, and
 * the verbs of flow.h ask for what follows.
 */
#include "game/game_loop.h"

#include <mutex>

#include "audio/ogg_sound.h"
#include "audio/sound_catalogue.h"
#include "game/belts.h"
#include "game/flow.h"
#include "game/hud/hud.h"
#include "game/level.h"
#include "game/level_setup.h"
#include "game/obstacles/obstacles.h"
#include "game/pause.h"
#include "game/planet_surface.h"
#include "game/powerups/powerups.h"
#include "game/records.h"
#include "game/replay_recorder.h"
#include "game/results.h"
#include "game/shell_flags.h"
#include "game/ship.h"
#include "game/starfield.h"
#include "game/tick_keys.h"
#include "game/tick_time.h"
#include "persist/options_file.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "render/display_surfaces.h"
#include "render/fonts.h"

namespace {

// Where "Mission: Success!" or "Mission: Failure!" is written over the play.
constexpr int32_t kOutcomeX = 264;
constexpr int32_t kOutcomeY = 288;

// A play frame is drawn on every tick and presented at the display's refresh.
platform::FramePacer presents;

bool EndTickSet() {
    return LevelState.endTick != kTimeNotSet;
}

void StopLevelMusic() {
    if (OggSound* music = levelMusic) {
        music->Stop();
    }
}

void UpdateWorld() {
    UpdateStarfield();
    UpdateObstaclesBeforeBelts();
    UpdateBelts();
    UpdatePowerups();
    UpdateObstacleExplosions();
    UpdateObstaclesAfterExplosions();
}

void UpdateCraft() {
    DrawPlanetSurface();
    UpdateShip();
    if (Ship.alive) {
        UpdateShield();
    }
    // A loss first stamped by LevelTimeMs, later in the same frame, empties the energy from the
    // following tick on.
    if (EndTickSet() && !Ship.landed) {
        Ship.energy = 0.0f;
    }
    UpdateHitFlash();
    if (Ship.hull < 1 && !Ship.swallowed) {
        UpdateBlowup();
    }
    if (Ship.inBlackHole) {
        UpdateShrink();
    }
}

void DrawOutcome() {
    // endTick is set after a landing as well, so landed has to be tested first or a success would
    // read as a failure.
    if (Ship.landed) {
        PrintTextY(kOutcomeX, kOutcomeY, "Mission: Success!");
    } else if (EndTickSet() && !LevelState.resultsShown) {
        PrintTextY(kOutcomeX, kOutcomeY, "Mission: Failure!");
    }
}

void DrawFrame() {
    if (!(Ship.energy > 0.0f) || Ship.energyDepleted) {
        LetGoTheShieldKey();
    }
    ClearSurface(backBuffer);
    UpdateWorld();
    UpdateCraft();
    DrawHud(LevelTimeMs(), Options.altimeter != 0);
    DrawPowerupIcons();
    DrawOutcome();
    PresentBackBufferAtRefresh(&presents, TickNow());
}

// Back to the custom-level screen, with the menus' music.
void BackToCustomScreen() {
    EndCustomLevel();
    StartTitleMusic();
}

// Runs once the outcome has stood for kOutcomeMs. A landing raises resultsShown, which sends later
// ticks to ShowResults; a loss skips the results and goes to the retry, the game over or the
// custom screen.
void EndLevel() {
    RecordLevelEnd();
    if (!ShellFlags.customActive) {
        if (!Ship.landed) {
            StopLevelMusic();
            if (Game.lives > 0) {
                RetryLevel();
            } else {
                StartGameOver();
            }
        } else {
            LevelState.resultsShown = 1;
        }
    } else if (!Ship.landed) {
        BackToCustomScreen();
    } else {
        LevelState.resultsShown = 1;
    }
    RequestLevelParams();
    // A key pressed during play would otherwise dismiss the result screen on its first tick.
    ShellFlags.keyPressed = 0;
}

void ShowResults() {
    if (!ShellFlags.keyPressed) {
        DrawResultScreen();
        return;
    }
    if (ShellFlags.customActive) {
        BackToCustomScreen();
    } else {
        RequestNextLevel();
    }
    RequestLevelParams();
    ShellFlags.keyPressed = 0;
    StopLevelMusic();
}

}  // namespace

// The first call that finds the craft lost stamps endTick; later calls return the same span. With
// startTick 10000 and the hull gone at tick 52000, it stays at 42000.
int32_t LevelTimeMs() {
    if (Ship.hull <= 0 || Ship.inBlackHole || EndTickSet()) {
        if (!EndTickSet()) {
            LevelState.endTick = TickNow();
        }
        return static_cast<int32_t>(LevelState.endTick - LevelState.startTick);
    }
    return static_cast<int32_t>(MsSinceShifted(LevelState.startTick));
}

void PlayTick() {
    ++LevelState.playTicks;
    if (!LevelState.resultsShown) {
        const TickKeysTaken keys;
        RecordTick();
        DrawFrame();
    }
    // When EndLevel raises resultsShown here, ShowResults waits for the next tick; the flag also
    // keeps EndLevel from running again.
    if (EndTickSet() && MsSinceShifted(LevelState.endTick) >= kOutcomeMs &&
        !LevelState.resultsShown) {
        EndLevel();
    } else if (LevelState.resultsShown) {
        ShowResults();
    }
}

namespace {

void StampTick(uint32_t now) {
    SetTickNow(now);
    LevelState.lastTick = now;
    LevelState.ticked = 1;
}

}  // namespace

void PlayTickAt(uint32_t now) {
    StampTick(now);
    std::lock_guard<std::mutex> screen(BackBufferLock());
    PlayTick();
}

void GameLoopPass(uint32_t now) {
    // Unsigned subtraction survives the clock's wrap: lastTick 0xFFFFFFFE and now 5 give 7, so a
    // tick is due.
    if (now - LevelState.lastTick < kTickPeriodMs) {
        return;
    }
    // Stamped before the window test, so a hidden window's passes are spaced by the tick period
    // too.
    StampTick(now);
    if (!platform::WindowActive()) {
        HoldLevelWhileHidden(now);
        return;
    }
    std::lock_guard<std::mutex> screen(BackBufferLock());
    ResumeFromHiding(now);
    if (Game.screen == Screen::kPlaying && !LevelState.paused) {
        PlayTick();
    } else if (Game.screen == Screen::kGameOver) {
        UpdateGameOver();
    }
}

void CleanupLevel() {
    // Under the back buffer's lock, which the other threads hold while they use the level's
    // sounds and objects (the booster, the pause, the pause screen's buttons).
    std::lock_guard<std::mutex> screen(BackBufferLock());
    FreeLevel();
}

void GameThreadProc() {
    SetUpLevel();
    while (ShellFlags.gameRunning && !ShellFlags.levelRequested) {
        uint32_t now = platform::GetTickCount();
        if (now - LevelState.lastTick < kTickPeriodMs) {
            // Not due yet: sleep, a millisecond at a time so the flags are seen at once.
            platform::Sleep(1);
            continue;
        }
        GameLoopPass(now);
    }
    CleanupLevel();
    RecordGameThreadEnd();
    // Raised only after the level is freed, and before the wake, so the woken main thread finds
    // the flag set.
    ShellFlags.gameThreadIdle = 1;
    platform::WakeMainThread();
}
