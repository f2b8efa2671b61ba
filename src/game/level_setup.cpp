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
#include "game/replay_recorder.h"
#include "game/shell_flags.h"
#include "game/starfield.h"
#include "game/tick_time.h"
#include "game/view.h"
#include "persist/options_file.h"
#include "platform/clock.h"
#include "platform/shared_value.h"
#include "render/display_surfaces.h"
#include "render/fonts.h"
#include "render/pixel_format.h"

const char* const kLoadingStages[5] = {"Loading: settings", "Loading: sprites",
                                       "Loading: obstacles", "Loading: sounds", "Enjoy the ride."};

namespace {

// The last loading screen stays up this long before play begins.
constexpr uint32_t kLastStageMs = 2000;
// Where a loading stage's text is written.
constexpr int32_t kStageX = 380;
constexpr int32_t kStageY = 575;
constexpr size_t kBeltNameBytes = 16;  // "RAD1" to "RAD5" and "LEFT" or "RIGHT"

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

// Polls with no time limit, so a condition must also come true when the front end has stopped;
// that is why both of them test frontEndDone.
void WaitUntil(bool (*condition)()) {
    while (!condition()) {
        platform::Sleep(1);
    }
}

// Each stage loads at one moment of the level's clock: what it starts timing starts then.
// A level played reads the clock; one watched again takes the recorded moment.
void BeginStage(Sprite* loading, int stage, LevelStart* start, const LevelStart* recorded) {
    start->stageTimes[stage] =
        recorded != nullptr ? recorded->stageTimes[stage] : platform::GetTickCount();
    SetTickNow(start->stageTimes[stage]);
    ClearSurface(backBuffer);
    if (loading != nullptr) {
        loading->Draw(0, 0);
    }
    PrintTextY(kStageX, kStageY, kLoadingStages[stage]);
    PresentBackBuffer();
}

// Both requests go out before the first wait, so the two sides can wind down at the same time.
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

// The craft's start values are the record's own, but for the speeds, which start at the
// planet's floor, and the shield's energy, which the level's parameters set.
void ResetShip() {
    const float energy = Ship.energy;
    Ship = ShipRecord{};
    const float minSpeed = LevelParams.minSpeed;
    Ship.fallSpeed = minSpeed;
    Ship.climbSpeed = minSpeed;
    Ship.savedFallSpeed = minSpeed;
    Ship.leftSpeed = minSpeed;
    Ship.rightSpeed = minSpeed;
    Ship.energy = energy;
}

// The level's start values are the record's own, but for the times, which start now, and
// the score the level starts from.
void ResetLevelState(uint32_t now) {
    LevelState = LevelStateRecord{};
    LevelState.lastTick = now;
    LevelState.startTick = now;
    LevelState.shieldTick = now;
    LevelState.startScore = Game.score;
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
    // Unsigned subtraction stays right when the tick counter wraps: start 0xFFFFFF00 and now
    // 0x00000100 give 512 ms.
    while (GameStillRunning() && platform::GetTickCount() - start < kLastStageMs) {
        platform::Sleep(1);
    }
}

// The five loading stages and what each loads. Seen, each shows its loading screen and
// the level's sounds load; a close stops it at the next sound, the slowest part: false
// then, and the game thread goes straight on to free the level. Unseen, the sounds are
// left out, but the track they would play is drawn all the same: it takes its random
// numbers as the level's layout does.
bool LoadLevel(Sprite* loading, bool seen, LevelStart* start, const LevelStart* recorded) {
    BeginStage(loading, 0, start, recorded);
    ResetLevelStart(TickNow());
    BeginStage(loading, 1, start, recorded);
    LoadLevelSprites();
    BeginStage(loading, 2, start, recorded);
    LoadLevelObjects();
    BeginStage(loading, 3, start, recorded);
    const int track = ChooseLevelTrack(ShellFlags.customActive, Game.level);
    if (seen && !LoadLevelSounds(track, Options.music != 0, GameStillRunning)) {
        return false;
    }
    BeginStage(loading, 4, start, recorded);
    CreateBoosterExhaust();
    CreateSpaceStorms();
    return true;
}

// The options that change play or scoring, as the level starts: the file's, read again for
// every level played (and kept for its recording), or the recorded ones.
void TakeLevelOptions(LevelStart* start, const LevelStart* recorded) {
    if (recorded == nullptr) {
        LoadOptions();
        start->altimeter = Options.altimeter;
        start->shieldBounce = Options.shieldBounce;
        return;
    }
    Options.altimeter = recorded->altimeter;
    Options.shieldBounce = recorded->shieldBounce;
    *start = *recorded;
}

void StartLevelClock(uint32_t now) {
    LevelState.startTick = now;
    LevelState.endTick = kTimeNotSet;
}

void CreateBoosterSound() {
    OggSound* booster = CreateEffect(kBoosterSoundFile, Options.music != 0);
    if (booster != nullptr) {
        booster->SetLooping(1);
    }
    boosterSound.Reset(booster);
}

void StartLevelMusic() {
    ShellFlags.loadingMusicOn = 0;
    if (OggSound* music = levelMusic) {
        music->Play(0, 0);
    }
}

}  // namespace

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
    char name[kBeltNameBytes];
    std::snprintf(name, sizeof name, "%sLEFT", LevelParams.beltName);
    beltLeftSprite = CreateLevelSprite(name);
    std::snprintf(name, sizeof name, "%sRIGHT", LevelParams.beltName);
    beltRightSprite = CreateLevelSprite(name);
    planetscapeSprite =
        std::make_unique<Sprite>(kScreenWidth, LevelParams.planetscapeHeight, 1, 1, backBuffer,
                                 LevelParams.planetscapeName, kKeyGreen);
    starfield = std::make_unique<Starfield>();
    fpsSprite = CreateLevelSprite("FPS");
}

void FixLevelSeed(std::optional<uint32_t> seed) {
    fixedSeed = seed.has_value() ? static_cast<int64_t>(*seed) : kSeedNotFixed;
}

namespace {

// The seen set-up, of a level played (`recorded` null) or watched again.
void SetUp(const LevelStart* recorded) {
    ParkOtherThreads();
    ShellFlags.pauseAllowed = 0;
    LevelStart start;
    start.seed = recorded != nullptr ? recorded->seed : LevelSeed();
    GameSrand(start.seed);
    TakeLevelOptions(&start, recorded);
    std::unique_ptr<Sprite> loading = CreateLevelSprite("LOADING");
    const bool loaded = LoadLevel(loading.get(), true, &start, recorded);
    loading.reset();
    if (loaded) {
        DwellOnLastStage();
        CreateBoosterSound();
        StartLevelMusic();
        start.startTime = recorded != nullptr ? recorded->startTime : platform::GetTickCount();
        StartLevelClock(start.startTime);
        ShellFlags.pauseAllowed = 1;
        if (recorded == nullptr) {
            RecordLevelStart(start);
        }
    }
    ResumeOtherThreads();
}

}  // namespace

void SetUpLevel() {
    SetUp(nullptr);
}

void SetUpLevel(const LevelStart& recorded) {
    SetUp(&recorded);
}

void SetUpUnseenLevel(const LevelStart& recorded) {
    LevelStart start;
    GameSrand(recorded.seed);
    TakeLevelOptions(&start, &recorded);
    LoadLevel(nullptr, false, &start, &recorded);
    StartLevelClock(recorded.startTime);
}
