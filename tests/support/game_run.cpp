#include "game_run.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "app/devices.h"
#include "app/win_main.h"
#include "game/records.h"
#include "game/shell_flags.h"
#include "platform/display.h"
#include "platform/keyboard.h"
#include "render/display_surfaces.h"

namespace {

std::atomic<uint32_t> closedAt{0};

// How long a tap waits for the key's effect, and how long it is held after it.
constexpr uint32_t kTapEffectWaitMs = 1500;
constexpr int kTapHoldMs = 30;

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

bool GameDriver::WaitFor(const std::function<bool()>& condition, uint32_t timeoutMs) {
    uint32_t start = Now();
    while (!condition()) {
        if (Now() - start > timeoutMs) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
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
    WaitFor([&] { return !(TakeSnapshot() == before); }, kTapEffectWaitMs);
    std::this_thread::sleep_for(std::chrono::milliseconds(kTapHoldMs));
    Release(scanCode);
}

bool GameDriver::HoldUntil(uint8_t scanCode, const std::function<bool()>& condition,
                           uint32_t timeoutMs) {
    Press(scanCode);
    bool held = WaitFor(condition, timeoutMs);
    Release(scanCode);
    return held;
}

void GameDriver::BetweenFrames(const std::function<void()>& look) {
    std::lock_guard<std::mutex> screen(BackBufferLock());
    look();
}

void GameDriver::CloseWindow() {
    if (closedAt.load() == 0) {
        closedAt = Now();
    }
    SDL_Event close{};
    close.type = SDL_QUIT;
    SDL_PushEvent(&close);
}

uint32_t GameDriver::Now() {
    using namespace std::chrono;
    return static_cast<uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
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
    std::thread driver([&script] {
        GameDriver game;
        // The program is up once its first screen shows, as a player waits for it: the
        // front end has built its screens (which takes a while in a slow build) and drawn
        // the main menu.
        game.WaitFor(
            [&game] {
                return platform::Display::Current() != nullptr && !ShellFlags.frontEndDone &&
                       GameDriver::LitPixels(game.Screen()) > 0;
            },
            60000);
        script(game);
        game.CloseWindow();
        SDL_TLSCleanup();  // what SDL kept for this thread of ours
    });
    GameRunResult result;
    result.status = WinMain();
    uint32_t exited = GameDriver::Now();
    driver.join();
    result.closedToExitMs = exited - closedAt.load();
    return result;
}
