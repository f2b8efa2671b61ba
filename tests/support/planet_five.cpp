/*
 * Starts a career at level 30 by writing the shared records directly, without the menus, and
 * drives it into play with buffered keys. Enter calls Start, then waits for one flag after another
 * and taps a key where a screen needs it; a wait that fails ends the sequence with a test failure
 * already recorded.
 */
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

// What a plain build on an idle machine needs: the loading of a full planet-5 level, with
// its last loading screen's two seconds, a screen's answer to a key, and the pause's.
constexpr uint32_t kLoadingPlainMs = 8000;
constexpr uint32_t kScreenPlainMs = 3000;
constexpr uint32_t kPausePlainMs = 1000;

bool Awaited(GameDriver& game, const std::function<bool()>& condition, uint32_t plainMs,
             const char* what) {
    testing::AssertionResult came = game.WaitFor(condition, plainMs);
    if (!came) {
        ADD_FAILURE() << "planet 5: the " << what << " " << came.message();
    }
    return came;
}

}  // namespace

bool Playing() {
    return ShellFlags.pauseAllowed && !ShellFlags.levelLoading && !ShellFlags.frontEndParked &&
           Game.screen == Screen::kPlaying;
}

void Key(int32_t code, bool pressed) {
    // With no current keyboard the key is dropped silently.
    if (platform::Keyboard* keyboard = platform::CurrentKeyboard()) {
        keyboard->QueueKey(static_cast<uint8_t>(code), pressed);
    }
}

void Hold(GameDriver& game, int32_t code, uint32_t ms) {
    Key(code, true);
    game.Let(ms);
    Key(code, false);
}

testing::AssertionResult Pause(GameDriver& game) {
    game.Tap(platform::kScanEscape);
    testing::AssertionResult paused =
        game.WaitFor([] { return LevelState.paused == 1; }, kPausePlainMs);
    if (!paused) {
        return paused << ": the pause";
    }
    game.BetweenFrames([] {});  // the tick under way finishes
    return paused;
}

testing::AssertionResult Resume(GameDriver& game) {
    game.Tap(platform::kScanEscape);
    return game.WaitFor([] { return LevelState.paused == 0; }, kPausePlainMs) << ": the resume";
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
    // The requests come after the score, lives and level, so that these already stand when a
    // request is seen.
    ShellFlags.levelRequested = 1;
    ShellFlags.paramsRequested = 1;
}

bool Enter(GameDriver& game, const std::function<void()>& adjustLevel) {
    Start();
    if (!Awaited(
            game, [] { return ShellFlags.paramsRequested == 0; }, kScreenPlainMs,
            "level parameters") ||
        !Awaited(
            game, [] { return ShellFlags.loadingMusicOn == 1; }, kScreenPlainMs, "loading music")) {
        return false;
    }
    // Any earlier, the parameters still being drawn could overwrite the changes; any later, the
    // keys below would already be leading on to the loading.
    adjustLevel();
    game.Tap(platform::kScanSpace);  // the new-planet picture
    if (!Awaited(
            game, [] { return ShellFlags.planetIntro == 0; }, kScreenPlainMs, "briefing")) {
        return false;
    }
    game.Tap(platform::kScanSpace);  // the briefing
    // The loading is awaited first because Start has already set the screen to kPlaying and
    // levelLoading is not yet 1 before the loading begins, so flags left from an earlier level
    // could make Playing hold too soon.
    return Awaited(
               game, [] { return ShellFlags.levelLoading == 1; }, kScreenPlainMs,
               "loading screen") &&
           Awaited(game, Playing, kLoadingPlainMs, "play");
}

}  // namespace planet_five
