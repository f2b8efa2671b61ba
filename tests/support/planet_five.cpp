#include "planet_five.h"

#include <gtest/gtest.h>

#include "audio/ogg_sound.h"
#include "audio/sound_catalogue.h"
#include "game/records.h"
#include "game/shell_flags.h"
#include "game_run.h"
#include "platform/keyboard.h"

namespace planet_five {

namespace {

// A loading sanitizer build on a busy machine is slow.
constexpr uint32_t kLoadingTimeoutMs = 15000;
constexpr uint32_t kScreenTimeoutMs = 3000;

bool Awaited(GameDriver& game, const std::function<bool()>& condition, uint32_t timeoutMs,
             const char* what) {
    if (game.WaitFor(condition, timeoutMs)) {
        return true;
    }
    ADD_FAILURE() << "planet 5: no " << what << " within " << timeoutMs << " ms";
    return false;
}

}  // namespace

bool Playing() {
    return ShellFlags.pauseAllowed && !ShellFlags.levelLoading && !ShellFlags.frontEndParked &&
           Game.screen == Screen::kPlaying;
}

void Key(int32_t code, bool pressed) {
    if (platform::Keyboard* keyboard = platform::CurrentKeyboard()) {
        keyboard->QueueKey(static_cast<uint8_t>(code), pressed);
    }
}

void Start() {
    if (OggSound* music = titleMusic) {
        music->Stop();
    }
    Game.score = 0;
    Game.lives = 3;
    Game.level = 30;
    ShellFlags.planetIntro = 1;
    Game.screen = Screen::kPlaying;
    ShellFlags.customRequested = 0;
    ShellFlags.customActive = 0;
    ShellFlags.levelRequested = 1;
    ShellFlags.paramsRequested = 1;
}

bool Enter(GameDriver& game, const std::function<void()>& adjustLevel) {
    Start();
    if (!Awaited(
            game, [] { return ShellFlags.paramsRequested == 0; }, kScreenTimeoutMs,
            "level parameters") ||
        !Awaited(
            game, [] { return ShellFlags.loadingMusicOn == 1; }, kScreenTimeoutMs,
            "loading music")) {
        return false;
    }
    adjustLevel();
    game.Tap(kScanSpace);  // the new-planet picture
    if (!Awaited(
            game, [] { return ShellFlags.planetIntro == 0; }, kScreenTimeoutMs, "briefing")) {
        return false;
    }
    game.Tap(kScanSpace);  // the briefing
    return Awaited(
               game, [] { return ShellFlags.levelLoading == 1; }, kScreenTimeoutMs,
               "loading screen") &&
           Awaited(game, Playing, kLoadingTimeoutMs, "play");
}

}  // namespace planet_five
