#include "game_run.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "app/devices.h"
#include "app/win_main.h"
#include "game/game_loop.h"
#include "game/records.h"
#include "game/shell_flags.h"
#include "platform/display.h"
#include "platform/keyboard.h"
#include "render/display_surfaces.h"
#include "support/paced_clock.h"
#include "support/slowness.h"

namespace {

std::atomic<uint32_t> closedAt{0};

// How long a tap waits for the key's effect (in real time: a hold, not a limit), and how
// long it is held after it (in the game's time).
constexpr uint32_t kTapEffectWaitMs = 1500;
constexpr uint32_t kTapHoldMs = 30;
// A timed rule's moment may fall between two ticks; the tick after it acts.
constexpr uint32_t kTimedRuleSlackMs = 2 * kTickPeriodMs;
// What a plain build needs in real time for `ms` of the game's time: the clock goes no
// faster than real time, on a busy machine at half that pace, and a second more. The
// build's slowness scales it when it is waited (a level under ThreadSanitizer ticks six
// times slower than real time on an idle machine, fifteen times on a busy one).
uint32_t GameTimePlainMs(uint32_t ms) {
    return 2 * ms + 1000;
}

// What a plain build on an idle machine needs to build the front end's screens and draw
// the first one.
constexpr uint32_t kFirstScreenPlainMs = 6000;

// Milliseconds of real time.
uint32_t RealNow() {
    using namespace std::chrono;
    return static_cast<uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// The flags a key press moves beyond the latch: what the screens and the level do about it.
struct FlagSnapshot {
    int32_t planetIntro, levelRequested, customRequested, gameThreadIdle, levelLoading, paused,
        resultsShown;
    Screen screen;
    bool operator==(const FlagSnapshot&) const = default;
};

FlagSnapshot TakeSnapshot() {
    return {ShellFlags.planetIntro,     ShellFlags.levelRequested,
            ShellFlags.customRequested, ShellFlags.gameThreadIdle,
            ShellFlags.levelLoading,    LevelState.paused,
            LevelState.resultsShown,    Game.screen};
}

void ResetRecords() {
    ShellFlags = ShellFlagsRecord{};
    Game.screen = Screen::kMainMenu;
    Game.score = 0;
    Game.lives = 0;
    Game.level = 0;
    Keys = KeysRecord{};
    Cheats = CheatsRecord{};
    LevelState = LevelStateRecord{};
}

}  // namespace

testing::AssertionResult GameDriver::WaitFor(const std::function<bool()>& condition,
                                             uint32_t plainMs) {
    if (clock_.RunUntil(condition, slowness::GuardMs(plainMs))) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "did not come within " << slowness::Describe(plainMs);
}

testing::AssertionResult GameDriver::WaitForGameTime(const std::function<bool()>& condition,
                                                     uint32_t since, uint32_t ms) {
    bool came = false;
    uint32_t at = 0;  // the game's time since `since` when last looked
    const uint32_t guardPlainMs = GameTimePlainMs(ms);
    const bool over = clock_.RunUntil(
        [&] {
            at = GameNow() - since;
            came = condition();
            return came || at > ms + kTimedRuleSlackMs;
        },
        slowness::GuardMs(guardPlainMs));
    if (!over) {
        return testing::AssertionFailure()
               << "did not come within " << slowness::Describe(guardPlainMs)
               << ", the game's clock at " << at << " of " << ms << " ms";
    }
    if (!came) {
        return testing::AssertionFailure()
               << "had not come " << at << " ms of the game's time on, due after " << ms;
    }
    if (at < ms) {
        return testing::AssertionFailure()
               << "came after " << at << " ms of the game's time, before its " << ms;
    }
    return testing::AssertionSuccess();
}

void GameDriver::Let(uint32_t ms) {
    const uint32_t start = GameNow();
    EXPECT_TRUE(WaitFor([&] { return GameNow() - start >= ms; }, GameTimePlainMs(ms)))
        << "the game's clock to move on by " << ms << " ms";
}

uint32_t GameDriver::GameNow() {
    return platform::GetTickCount();
}

void GameDriver::Press(uint8_t scanCode) {
    if (platform::Keyboard* keyboard = platform::CurrentKeyboard()) {
        keyboard->QueueKey(scanCode, true);
    }
}

void GameDriver::Release(uint8_t scanCode) {
    if (platform::Keyboard* keyboard = platform::CurrentKeyboard()) {
        keyboard->QueueKey(scanCode, false);
    }
}

void GameDriver::Tap(uint8_t scanCode) {
    // Held until the key has had its effect on the flags (or a while, for a key that has
    // none), as a player holds a key until the screen answers.
    const FlagSnapshot before = TakeSnapshot();
    Press(scanCode);
    clock_.RunUntil([&] { return !(TakeSnapshot() == before); }, kTapEffectWaitMs);
    Let(kTapHoldMs);
    Release(scanCode);
}

testing::AssertionResult GameDriver::TapUntil(uint8_t scanCode,
                                              const std::function<bool()>& condition,
                                              uint32_t plainMs) {
    testing::AssertionResult answered = testing::AssertionFailure();
    for (int tries = 0; tries < 3 && !answered; ++tries) {
        Tap(scanCode);
        answered = WaitFor(condition, plainMs);
    }
    return answered;
}

testing::AssertionResult GameDriver::HoldUntil(uint8_t scanCode,
                                               const std::function<bool()>& condition,
                                               uint32_t plainMs) {
    Press(scanCode);
    testing::AssertionResult held = WaitFor(condition, plainMs);
    Release(scanCode);
    return held;
}

void GameDriver::BetweenFrames(const std::function<void()>& look) {
    std::lock_guard<std::mutex> screen(BackBufferLock());
    look();
}

void GameDriver::CloseWindow() {
    if (closedAt.load() == 0) {
        closedAt = RealNow();
    }
    SDL_Event close{};
    close.type = SDL_QUIT;
    SDL_PushEvent(&close);
}

std::vector<uint16_t> GameDriver::Screen() const {
    std::vector<uint16_t> pixels(800 * 600, 0);
    if (platform::Display* display = platform::Display::Current()) {
        display->ReadPrimary(pixels.data());
    }
    return pixels;
}

int GameDriver::LitPixels(const std::vector<uint16_t>& screen) {
    int lit = 0;
    for (uint16_t pixel : screen) {
        lit += pixel != 0;
    }
    return lit;
}

GameRunResult RunGame(const std::function<void(GameDriver&)>& script) {
    ResetRecords();
    closedAt = 0;
    PacedClock clock;
    std::thread driver([&script, &clock] {
        GameDriver game(clock);
        // The program is up once its first screen shows, as a player waits for it: the
        // front end has built its screens (which takes a while in a slow build) and drawn
        // the main menu.
        EXPECT_TRUE(game.WaitFor(
            [&game] {
                return platform::Display::Current() != nullptr && !ShellFlags.frontEndDone &&
                       GameDriver::LitPixels(game.Screen()) > 0;
            },
            kFirstScreenPlainMs))
            << "the program's first screen";
        script(game);
        clock.RunFreely();
        game.CloseWindow();
        SDL_TLSCleanup();  // what SDL kept for this thread of ours
    });
    GameRunResult result;
    result.status = WinMain();
    uint32_t exited = RealNow();
    driver.join();
    result.closedToExitMs = exited - closedAt.load();
    return result;
}

testing::AssertionResult ClosedWithin(const GameRunResult& run, uint32_t plainMs) {
    if (run.closedToExitMs <= slowness::GuardMs(plainMs)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << "the program ended " << run.closedToExitMs << " ms after the close, not within "
           << slowness::Describe(plainMs);
}
