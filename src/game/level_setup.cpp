#include "game/level_setup.h"

#include <cstdio>
#include <ctime>

#include "audio/ogg_sound.h"
#include "audio/sound_catalogue.h"
#include "audio/sound_manager.h"
#include "game/belts.h"
#include "game/effects/booster_exhaust.h"
#include "game/hud/hud.h"
#include "game/level_sprites.h"
#include "game/level_track.h"
#include "game/obstacles/obstacles.h"
#include "game/powerups/powerups.h"
#include "game/random.h"
#include "game/records.h"
#include "game/shell_flags.h"
#include "game/starfield.h"
#include "game/tick_time.h"
#include "persist/options_file.h"
#include "platform/clock.h"
#include "platform/shared_value.h"
#include "render/bitmap_catalogue.h"
#include "render/display_surfaces.h"
#include "render/fonts.h"
#include "render/pixel_format.h"

const char* const kLoadingStages[5] = {"Loading: settings", "Loading: sprites",
                                       "Loading: obstacles", "Loading: sounds", "Enjoy the ride."};

namespace {

// The last loading screen stays up this long before play begins.
constexpr uint32_t kLastStageMs = 2000;

constexpr int64_t kSeedNotFixed = -1;
Shared<int64_t> fixedSeed{kSeedNotFixed};

uint32_t LevelSeed() {
    const int64_t fixed = fixedSeed;
    return fixed != kSeedNotFixed ? static_cast<uint32_t>(fixed)
                                  : static_cast<uint32_t>(std::time(nullptr));
}

// The front end acknowledges the set-up, or has stopped and draws nothing more.
bool FrontEndParkedOrGone() {
    return ShellFlags.frontEndParked || ShellFlags.frontEndDone;
}
bool FrontEndResumedOrGone() {
    return !ShellFlags.frontEndParked || ShellFlags.frontEndDone;
}

void WaitUntil(bool (*condition)()) {
    while (!condition()) {
        platform::Sleep(1);
    }
}

// Each stage loads at one moment of the level's clock: what it starts timing starts then.
void ShowStage(Sprite* loading, int stage) {
    SetTickNow(platform::GetTickCount());
    ClearSurface(backBuffer);
    if (loading != nullptr) {
        loading->Draw(0, 0);
    }
    PrintTextY(380, 575, kLoadingStages[stage]);
    PresentBackBuffer();
}

void ParkOtherThreads() {
    ShellFlags.levelLoading = 1;
    RequestAudioPark(true);
    WaitUntil(FrontEndParkedOrGone);
    WaitForAudioParked(1);
}

void ResumeOtherThreads() {
    ShellFlags.levelLoading = 0;
    RequestAudioPark(false);
    WaitUntil(FrontEndResumedOrGone);
    WaitForAudioParked(0);
}

void ResetShip() {
    const float minSpeed = LevelParams.minSpeed;
    Ship.x = 400.0f;
    Ship.y = 285.0f;
    Ship.descent = 0.0f;
    Ship.fallSpeed = minSpeed;
    Ship.climbSpeed = minSpeed;
    Ship.savedFallSpeed = minSpeed;
    Ship.leftSpeed = minSpeed;
    Ship.rightSpeed = minSpeed;
    Ship.hull = 100;
    Ship.alive = 1;
    Ship.hitFlash = 0;
    Ship.descentLatched = 0;
    Ship.gearDown = 0;
    Ship.inBlackHole = 0;
    Ship.swallowed = 0;
    Ship.landed = 0;
    Ship.energyDepleted = 0;
    Ship.shieldUp = 0;
    Ship.wreckCol = 1;
    Ship.wreckRow = 1;
    Ship.shieldCol = 1;
    Ship.shieldRow = 1;
}

void ResetLevelState(uint32_t now) {
    LevelState.depth = 10000;
    LevelState.lastTick = now;
    LevelState.ticked = 1;
    LevelState.playTicks = 0;
    LevelState.startTick = now;
    LevelState.endTick = kTimeNotSet;
    LevelState.pauseTick = kTimeNotSet;
    LevelState.hiddenTick = kTimeNotSet;
    LevelState.startScore = Game.score;
    LevelState.scoreMultiplier = 1;
    LevelState.paused = 0;
    LevelState.resultsShown = 0;
    LevelState.activePowerup = nullptr;
    LevelState.randomActive = 0;
    LevelState.randomIndex = -1;
    LevelState.timeFrozen = 0;
    LevelState.powerDescent = 0;
    LevelState.noBelts = 0;
    LevelState.gravControl = 0;
    LevelState.shieldTick = now;
    LevelState.hitFlashTick = kTimeNotSet;
    LevelState.blowupTick = kTimeNotSet;
    LevelState.shrinkTick = kTimeNotSet;
}

void LoadLevelObjects() {
    LoadObstacles();
    LoadPowerups();
    gameOverSprite = CreateLevelSprite("GAMEOVER");
    CreateHudIndicators();
}

// False once the game thread is told to stop (the program is closing).
bool GameStillRunning() {
    return ShellFlags.gameRunning != 0;
}

// Waits out the last loading screen; a shutdown cuts it short.
void DwellOnLastStage() {
    uint32_t start = platform::GetTickCount();
    while (GameStillRunning() && platform::GetTickCount() - start < kLastStageMs) {
        platform::Sleep(1);
    }
}

// The five loading screens and what each loads. A close stops it at the next sound, the
// slowest part: false then, and the game thread goes straight on to free the level.
bool LoadLevel(Sprite* loading) {
    ShowStage(loading, 0);
    ResetLevelStart(TickNow());
    ShowStage(loading, 1);
    LoadLevelSprites();
    ShowStage(loading, 2);
    LoadLevelObjects();
    ShowStage(loading, 3);
    if (!LoadLevelSounds(ChooseLevelTrack(ShellFlags.customActive, Game.level), Options.music != 0,
                         GameStillRunning)) {
        return false;
    }
    ShowStage(loading, 4);
    CreateBoosterExhaust();
    CreateSpaceStorms();
    return true;
}

void CreateBoosterSound() {
    OggSound* booster = CreateEffect("sounds\\Booster.ogg", Options.music != 0);
    if (booster != nullptr) {
        booster->SetLooping(1);
    }
    boosterSound = booster;
}

void StartLevelMusic() {
    ShellFlags.loadingMusicOn = 0;
    if (OggSound* music = levelMusic) {
        music->Play(0, 0);
    }
}

}  // namespace

Sprite* CreateLevelSprite(const char* name) {
    const CataloguePicture* picture = LevelPicture(name, Cheats.altSprites != 0);
    if (picture == nullptr) {
        return nullptr;
    }
    return new Sprite(picture->frameWidth, picture->frameHeight, picture->columns, picture->rows,
                      backBuffer, picture->name, picture->colorKey);
}

void ResetLevelStart(uint32_t now) {
    ResetShip();
    ResetLevelState(now);
    ResetBelts(now);
    ClearKeys();
}

void LoadLevelSprites() {
    shipSprite = CreateLevelSprite("SHIP");
    shipLandingSprite = CreateLevelSprite("SHIPLANDING");
    shieldSprite = CreateLevelSprite("SHIPSHIELD");
    shieldLandingSprite = CreateLevelSprite("SHIELDLANDING");
    blowupSprite = CreateLevelSprite("BLOWUP");
    shrinkSprite = CreateLevelSprite("SHRINK");
    digitSprite = CreateLevelSprite("DIGITAL");
    digitRSprite = CreateLevelSprite("DIGITALR");
    char name[16];
    std::snprintf(name, sizeof name, "%sLEFT", LevelParams.beltName);
    beltLeftSprite = CreateLevelSprite(name);
    std::snprintf(name, sizeof name, "%sRIGHT", LevelParams.beltName);
    beltRightSprite = CreateLevelSprite(name);
    planetscapeSprite = new Sprite(800, LevelParams.planetscapeHeight, 1, 1, backBuffer,
                                   LevelParams.planetscapeName, kKeyGreen);
    starfield = new Starfield();
    fpsSprite = CreateLevelSprite("FPS");
}

void FixLevelSeed(std::optional<uint32_t> seed) {
    fixedSeed = seed.has_value() ? static_cast<int64_t>(*seed) : kSeedNotFixed;
}

void SetUpLevel() {
    ParkOtherThreads();
    ShellFlags.pauseAllowed = 0;
    GameSrand(LevelSeed());
    LoadOptions();
    Sprite* loading = CreateLevelSprite("LOADING");
    const bool loaded = LoadLevel(loading);
    delete loading;
    if (loaded) {
        DwellOnLastStage();
        CreateBoosterSound();
        StartLevelMusic();
        LevelState.startTick = platform::GetTickCount();
        LevelState.endTick = kTimeNotSet;
        ShellFlags.pauseAllowed = 1;
    }
    ResumeOtherThreads();
}
