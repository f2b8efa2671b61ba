#include "tools/replay_pilots/flight.h"

#include <cstdio>

#include "app/main_loop.h"
#include "frontend/game_start.h"
#include "game/flow.h"
#include "game/game_loop.h"
#include "game/level_setup.h"
#include "game/random.h"
#include "game/records.h"
#include "game/replay_check.h"
#include "game/replay_level.h"
#include "game/replay_recorder.h"
#include "game/shell_flags.h"
#include "platform/clock.h"
#include "render/fonts.h"

namespace {

constexpr char kPilotName[] = "Pilot";
// A briefing read, or the result screen looked at, before the key that ends it.
constexpr uint32_t kReadingMs = 1500;
constexpr uint32_t kLongestGameMs = 60 * 60 * 1000;

// The game's picture, drawn with its texts into a back buffer that nothing shows.
class UnshownScreen {
public:
    UnshownScreen() { LoadFonts(); }
    ~UnshownScreen() { FreeFonts(); }
    UnshownScreen(const UnshownScreen&) = delete;
    UnshownScreen& operator=(const UnshownScreen&) = delete;

private:
    const UnseenPlay screen_{/*drawn=*/true};
};

// What the main thread does before a career level: its parameters made (or kept, for the
// level played again), the new-planet picture and the briefing each ended by a key.
void MakeCareerLevel(platform::ManualClock& clock) {
    MakeLevelParams();
    if (ShellFlags.planetIntro) {
        clock.Advance(kReadingMs);
        PlanetIntroSeen();
    }
}

// The pause screen's Main Menu, and its Yes.
void LeaveFromThePauseScreen(uint32_t now) {
    LevelState.pauseTick = now;
    LevelState.paused = 1;
    QuitToMenu();
}

// The game thread's level, from its set-up to its end. False when it has not ended by
// `deadline`.
bool PlayLevel(platform::ManualClock& clock, Pilot& pilot, uint32_t deadline) {
    SetUpLevel();
    pilot.LevelBegins();
    uint32_t resultsSince = kTimeNotSet;
    for (uint32_t pass = 0; ShellFlags.gameRunning && !ShellFlags.levelRequested; ++pass) {
        if (static_cast<int32_t>(clock.Now() - deadline) > 0) {
            return false;
        }
        clock.Advance(pass % 7 == 0 ? 8 : 7);
        const uint32_t now = clock.Now();
        if (Game.screen == Screen::kPlaying && !LevelState.resultsShown) {
            HoldKeyBits(pilot.Keys());
        } else {
            HoldKeyBits(0);
        }
        if (LevelState.resultsShown && resultsSince == kTimeNotSet) {
            resultsSince = now;
        }
        if (resultsSince != kTimeNotSet && now - resultsSince >= kReadingMs) {
            ShellFlags.keyPressed = 1;  // any key ends the result screen
        }
        GameLoopPass(now);
        pilot.Saw();
        if (Game.screen == Screen::kPlaying && !LevelState.resultsShown &&
            LevelState.endTick == kTimeNotSet && pilot.Leaves()) {
            LeaveFromThePauseScreen(now);
        }
    }
    return true;
}

}  // namespace

std::string Fly(const FlightStart& start, uint32_t seed, Pilot& pilot) {
    const UnshownScreen screen;
    platform::ManualClock clock(seed % 100000 + 1000);
    ShellFlags = ShellFlagsRecord{};
    ShellFlags.frontEndDone = 1;  // no front end to park: the set-up goes straight on
    ShellFlags.gameThreadIdle = 1;
    Cheats = CheatsRecord{};
    Cheats.allPowerups = start.allPowerups ? 1 : 0;
    GameSrand(seed);
    if (start.custom) {
        StartCustomGame(start.settings);
    } else {
        StartCareerGame(kPilotName, start.firstLevel);
    }
    const uint32_t deadline = clock.Now() + kLongestGameMs;
    uint32_t levels = 0;
    bool ended = true;
    while (ended && LevelRequested()) {
        if (!start.custom) {
            MakeCareerLevel(clock);
        }
        clock.Advance(kReadingMs);
        LevelStarting(start.custom);
        ShellFlags.gameThreadIdle = 0;
        // The game thread draws its own random numbers, seeded at the set-up; the main
        // thread's go on where they were.
        const uint32_t mainThreadRandom = GameRandState();
        FixLevelSeed(seed + ++levels);
        ended = PlayLevel(clock, pilot, deadline);
        FixLevelSeed(std::nullopt);
        if (!ended) {
            ShellFlags.gameRunning = 0;
        }
        CleanupLevel();
        RecordGameThreadEnd();
        ShellFlags.gameThreadIdle = 1;
        GameSrand(mainThreadRandom);
    }
    FinishRecording();
    Cheats = CheatsRecord{};
    if (!ended) {
        std::fprintf(stderr, "replay_pilots: the game did not end within an hour\n");
        return std::string();
    }
    return LastRecordingPath();
}
