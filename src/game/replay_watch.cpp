#include "game/replay_watch.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "audio/ogg_sound.h"
#include "audio/sound_catalogue.h"
#include "game/booster_sound.h"
#include "game/briefing.h"
#include "game/flow.h"
#include "game/game_loop.h"
#include "game/level_generator.h"
#include "game/level_setup.h"
#include "game/records.h"
#include "game/replay_level.h"
#include "game/results.h"
#include "game/shell_flags.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "render/display_surfaces.h"

namespace {

// How long, at the recorded speed, the watch shows what a player ended with a key: the
// new-planet picture, the briefing, a result screen with more to come.
constexpr double kPictureMs = 2000;
constexpr double kBriefingMs = 2500;
constexpr double kResultsMs = 3000;
// Slower or faster by one step: half or twice the speed, from 1/8 to 8.
constexpr int kSlowestStep = -3;
constexpr int kFastestStep = 3;
// A watch that falls this far behind (a slow machine at 8x) does not race to catch up.
constexpr double kMostBehindMs = 100;
// While paused, or over, the watch looks at its controls this often.
constexpr uint32_t kIdleMs = 5;

}  // namespace

ReplayWatch::ReplayWatch(const Replay& replay) : replay_(replay) {
    thread_ = platform::Thread::Start([this] { Play(); });
    if (thread_ == nullptr) {
        over_ = true;
    }
}

ReplayWatch::~ReplayWatch() {
    End();
    thread_.reset();
}

void ReplayWatch::TogglePause() {
    paused_ = !paused_;
}

void ReplayWatch::Faster() {
    speedStep_ = std::min(speedStep_ + 1, kFastestStep);
}

void ReplayWatch::Slower() {
    speedStep_ = std::max(speedStep_ - 1, kSlowestStep);
}

double ReplayWatch::Speed() const {
    return std::ldexp(1.0, speedStep_);
}

void ReplayWatch::End() {
    ending_ = true;
    // A level's set-up under way stops at its next sound, as for a close.
    StopWorkerThreads();
}

bool ReplayWatch::Over() const {
    return over_;
}

bool ReplayWatch::Wait(double ms) {
    due_ += ms / Speed();
    bool boosterStopped = false;
    for (;;) {
        if (Ending()) {
            return false;
        }
        const double now = platform::GetTickCount();
        // A hidden window holds the watch as it holds a level played: its ticks test no
        // contact.
        if (paused_ || !platform::WindowActive()) {
            if (!boosterStopped && Keys.booster) {
                StopBoosterSound();
                boosterStopped = true;
            }
            due_ = now;  // the pause is not made up afterwards
            platform::Sleep(kIdleMs);
            continue;
        }
        if (boosterStopped) {
            StartBoosterSound();
            boosterStopped = false;
        }
        if (now >= due_) {
            due_ = std::max(due_, now - kMostBehindMs);
            return true;
        }
        platform::Sleep(1);
    }
}

void ReplayWatch::Play() {
    const ReplayHeader& header = replay_.header;
    ShowScreen(Screen::kPlaying);
    SetCheatBits(header.cheats);
    due_ = platform::GetTickCount();
    for (size_t i = 0; i < replay_.levels.size() && !Ending(); ++i) {
        PlayLevel(i);
    }
    over_ = true;
}

void ReplayWatch::ShowBetweenLevels(size_t index) {
    const ReplayLevelStart& start = replay_.levels[index].start;
    const bool newPlanet =
        start.params == ReplayParams::kGenerated && (index == 0 || BeginsAPlanet(start.level));
    if (newPlanet) {
        StartLoadingMusicOnce();
        DrawNewPlanetPicture();
        if (!Wait(kPictureMs)) {
            return;
        }
    }
    DrawBriefing();
    Wait(kBriefingMs);
}

void ReplayWatch::PlayLevel(size_t index) {
    const ReplayLevelStart& start = replay_.levels[index].start;
    // Each level begins as recorded, whatever the one before came to here.
    Game.level = start.level;
    Game.lives = start.lives;
    Game.score = start.score;
    MakeRecordedLevelParams(replay_.header, start);
    ShowBetweenLevels(index);
    if (Ending()) {
        return;
    }
    StopLoadingMusic();
    PlayEffect(loadSound);
    LevelParamsMade();
    LevelStarting(replay_.header.custom);
    ShellFlags.keyPressed = 0;
    SetUpLevel(LevelStartOf(start));
    TickLevel(index);
    {
        std::lock_guard<std::mutex> screen(BackBufferLock());
        Keys = KeysRecord{};
    }
    StopBoosterSound();
    if (!Ending()) {
        ShowEnding();
        if (index + 1 < replay_.levels.size()) {
            Wait(LevelState.resultsShown ? kResultsMs : 0);
        } else {
            over_ = true;
            while (!Ending()) {
                platform::Sleep(kIdleMs);
            }
        }
    }
    CleanupLevel();
}

void ReplayWatch::TickLevel(size_t index) {
    const ReplayLevel& level = replay_.levels[index];
    ReplayTicks ticks(replay_, level);
    ReplayTick tick;
    uint32_t now = level.start.startTime;
    due_ = platform::GetTickCount();
    while (ticks.Next(&tick)) {
        // The time played: the step less the standstill the shift makes up for.
        const uint32_t played = tick.step >= tick.shift ? tick.step - tick.shift : 0;
        if (!Wait(played)) {
            return;
        }
        const bool boosterWas = Keys.booster != 0;
        HoldRecordedTick(tick);
        if ((Keys.booster != 0) != boosterWas) {
            if (Keys.booster != 0) {
                StartBoosterSound();
            } else {
                StopBoosterSound();
            }
        }
        now += tick.step;
        PlayTickAt(now);
        if (Speed() < 1) {
            // A tick presents its frame once a refresh of the game's time; slowed down, that
            // would be a few frames a second of the viewer's.
            std::lock_guard<std::mutex> screen(BackBufferLock());
            PresentBackBuffer();
        }
    }
    lastTick_ = now;
}

void ReplayWatch::ShowEnding() {
    if (LevelState.resultsShown) {
        PlayTickAt(lastTick_ + kTickPeriodMs);  // the result screen, as the next tick draws it
    } else if (Game.screen == Screen::kGameOver) {
        std::lock_guard<std::mutex> screen(BackBufferLock());
        DrawGameOver();
    }
}
