// The desktop around the game, played through the whole program: Alt+Enter at any moment,
// the mouse after each switch, a gamepad plugged in while the game runs, and switching
// away from a running level.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "frontend/front_end_thread.h"
#include "frontend/game_start.h"
#include "frontend/mouse_input.h"
#include "frontend/screens/widget_ids.h"
#include "game/flow.h"
#include "game/records.h"
#include "game/shell_flags.h"
#include "platform/desktop_settings.h"
#include "platform/display.h"
#include "platform/gamepad.h"
#include "platform/keyboard.h"
#include "support/game_run.h"
#include "support/level_shortcuts.h"
#include "support/menu_player.h"
#include "support/slowness.h"

namespace {

// What a plain build on an idle machine needs (see slowness.h): a level's set-up, with its
// last loading screen's two seconds; the answer to an event, a key or a button.
constexpr uint32_t kLoadingPlainMs = 8000;
constexpr uint32_t kEffectPlainMs = 3000;
// Long enough for the game to answer an event, were it to answer it: the ones it must not.
constexpr uint32_t kNoAnswerMs = 300;

// The window's stored size: not 4:3, and not the dummy display's 1024x768.
constexpr int32_t kWindowWidth = 1000;
constexpr int32_t kWindowHeight = 650;

bool Playing() {
    return ShellFlags.pauseAllowed && !ShellFlags.levelLoading && !ShellFlags.frontEndParked;
}

std::string SettingsText() {
    std::stringstream text;
    text << std::ifstream(platform::DesktopSettingsPath()).rdbuf();
    return text.str();
}

void StoreWindowedSettings(bool fullscreen) {
    platform::DesktopSettings settings;
    settings.window.fullscreen = fullscreen;
    settings.window.width = kWindowWidth;
    settings.window.height = kWindowHeight;
    ASSERT_TRUE(platform::SaveDesktopSettings(platform::DesktopSettingsPath(), settings));
}

void PushAltEnter() {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.state = SDL_PRESSED;
    key.key.keysym.scancode = SDL_SCANCODE_RETURN;
    key.key.keysym.mod = KMOD_LALT;
    SDL_PushEvent(&key);
    key.type = SDL_KEYUP;
    key.key.state = SDL_RELEASED;
    SDL_PushEvent(&key);
}

// Alt+Enter as a player's fingers make it: Alt goes down, then Enter, each let go a moment
// later, the Enter first.
void PlayAltEnter(GameDriver& game) {
    SDL_Event key{};
    const auto push = [&](SDL_Scancode code, bool down, uint16_t mod) {
        key.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        key.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        key.key.keysym.scancode = code;
        key.key.keysym.mod = mod;
        SDL_PushEvent(&key);
        game.Let(40);
    };
    push(SDL_SCANCODE_LALT, true, KMOD_LALT);
    push(SDL_SCANCODE_RETURN, true, KMOD_LALT);
    push(SDL_SCANCODE_RETURN, false, KMOD_LALT);
    push(SDL_SCANCODE_LALT, false, KMOD_NONE);
}

// Where the mouse lands in the 800x600 screen for a window pixel, as the window procedure
// reported it.
std::pair<int32_t, int32_t> MouseAfterMoveTo(GameDriver& game, int32_t x, int32_t y) {
    Mouse.x = -1;
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = x;
    motion.motion.y = y;
    SDL_PushEvent(&motion);
    EXPECT_TRUE(game.WaitFor([] { return Mouse.x != -1; }, kEffectPlainMs)) << "the motion";
    return {Mouse.x, Mouse.y};
}

bool StoredFullscreen(bool fullscreen) {
    return SettingsText().find(fullscreen ? "fullscreen = true" : "fullscreen = false") !=
           std::string::npos;
}

void PlayIntoLevelOne(GameDriver& game) {
    StartCareerGame("Tester");
    ASSERT_TRUE(game.HoldUntil(
        platform::kScanSpace, [] { return ShellFlags.planetIntro == 0; }, kEffectPlainMs));
    ASSERT_TRUE(game.HoldUntil(
        platform::kScanSpace, [] { return ShellFlags.levelLoading == 1; }, kEffectPlainMs));
    ASSERT_TRUE(game.WaitFor(Playing, kLoadingPlainMs)) << "the set-up ends";
}

class DesktopScenario : public testing::Test {
protected:
    void SetUp() override { std::filesystem::remove(platform::DesktopSettingsPath()); }
    void TearDown() override { std::filesystem::remove(platform::DesktopSettingsPath()); }
};

TEST_F(DesktopScenario, AltEnterSwitchesAtAnyMomentIsRememberedAndTheMouseFollows) {
    StoreWindowedSettings(true);
    GameRunResult run = RunGame([](GameDriver& game) {
        // Full screen on the dummy display, 1024x768: the picture fills it, 1.28 times.
        EXPECT_EQ(MouseAfterMoveTo(game, 300, 100), std::pair(234, 78));

        // On the main menu: to the window, 1000x650, the picture 866x650 from x = 67.
        PushAltEnter();
        ASSERT_TRUE(game.WaitFor([] { return StoredFullscreen(false); }, kEffectPlainMs));
        EXPECT_NE(SettingsText().find("window = 1000x650"), std::string::npos);
        EXPECT_EQ(MouseAfterMoveTo(game, 300, 100), std::pair(215, 92));
        EXPECT_EQ(MouseAfterMoveTo(game, 67, 0), std::pair(0, 0));
        EXPECT_EQ(MouseAfterMoveTo(game, 932, 649), std::pair(799, 599));
        EXPECT_EQ(MouseAfterMoveTo(game, 50, 325), std::pair(0, 300)) << "in the left bar";

        // On the new-planet picture: the Enter of Alt+Enter is no key for the game.
        StartCareerGame("Tester");
        ASSERT_TRUE(game.WaitFor([] { return ShellFlags.planetIntro == 1; }, kEffectPlainMs));
        PushAltEnter();
        ASSERT_TRUE(game.WaitFor([] { return StoredFullscreen(true); }, kEffectPlainMs));
        EXPECT_EQ(MouseAfterMoveTo(game, 300, 100), std::pair(234, 78));
        EXPECT_EQ(ShellFlags.planetIntro, 1) << "the picture still waits for a key";
        EXPECT_EQ(ShellFlags.keyPressed, 0);

        // In play, and on the pause screen.
        ASSERT_TRUE(game.HoldUntil(
            platform::kScanSpace, [] { return ShellFlags.planetIntro == 0; }, kEffectPlainMs));
        ASSERT_TRUE(game.HoldUntil(
            platform::kScanSpace, [] { return ShellFlags.levelLoading == 1; }, kEffectPlainMs));
        ASSERT_TRUE(game.WaitFor(Playing, kLoadingPlainMs));
        PushAltEnter();
        ASSERT_TRUE(game.WaitFor([] { return StoredFullscreen(false); }, kEffectPlainMs));
        EXPECT_EQ(LevelState.paused, 0) << "switching is no pause";
        game.Tap(platform::kScanEscape);
        ASSERT_TRUE(game.WaitFor([] { return LevelState.paused == 1; }, kEffectPlainMs));
        PushAltEnter();
        ASSERT_TRUE(game.WaitFor([] { return StoredFullscreen(true); }, kEffectPlainMs));
        EXPECT_EQ(LevelState.paused, 1) << "nor the end of one";
        EXPECT_EQ(MouseAfterMoveTo(game, 1023, 767), std::pair(799, 599));
    });
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(StoredFullscreen(true)) << "the last choice stays for the next run";
}

bool BriefingUp() {
    return ShellFlags.gameThreadIdle && ShellFlags.levelRequested && !ShellFlags.paramsRequested &&
           !ShellFlags.planetIntro && !ShellFlags.levelLoading;
}

// The screens that wait for any key take none from Alt+Enter: the switch dismisses nothing,
// neither by its Enter nor by its Alt (the hold a player's Alt+Enter takes and more since).
TEST_F(DesktopScenario, AltEnterEndsNoScreenThatWaitsForAKey) {
    StoreWindowedSettings(true);
    GameRunResult run = RunGame([](GameDriver& game) {
        bool fullscreen = true;
        // Switches, and then the screen is still up, the Alt's wait long past.
        const auto switchOver = [&](const char* what, const std::function<bool()>& up) {
            ASSERT_TRUE(game.WaitFor(up, kLoadingPlainMs)) << what;
            PlayAltEnter(game);
            fullscreen = !fullscreen;
            ASSERT_TRUE(game.WaitFor([&] { return StoredFullscreen(fullscreen); }, kEffectPlainMs))
                << what << ": the switch";
            game.Let(platform::kAltChordMs + kNoAnswerMs);
            EXPECT_TRUE(up()) << what << " still shown";
            EXPECT_EQ(ShellFlags.keyPressed, 0) << what;
        };

        ASSERT_TRUE(menu_player::OpenMainMenu(game));
        menu_player::ClickButton(game, kCreditsButton);
        switchOver("the credits", [] { return Game.screen == Screen::kCredits; });
        ASSERT_TRUE(game.HoldUntil(
            platform::kScanSpace, [] { return Game.screen == Screen::kMainMenu; }, kEffectPlainMs))
            << "a key ends them";
        // Let go of, or it would end the new-planet picture too.
        ASSERT_TRUE(game.WaitFor([] { return ShellFlags.keyPressed == 0; }, kEffectPlainMs));

        StartCareerGame("Tester");
        switchOver("the new-planet picture",
                   [] { return ShellFlags.planetIntro == 1 && ShellFlags.paramsRequested == 0; });
        ASSERT_TRUE(game.HoldUntil(
            platform::kScanSpace, [] { return ShellFlags.planetIntro == 0; }, kEffectPlainMs));
        switchOver("the briefing", BriefingUp);
        level_shortcuts::ClearObstacles();
        ASSERT_TRUE(game.HoldUntil(
            platform::kScanSpace, [] { return ShellFlags.levelLoading == 1; }, kEffectPlainMs));
        ASSERT_TRUE(game.WaitFor(Playing, kLoadingPlainMs));

        game.BetweenFrames(level_shortcuts::SetDownAtRest);
        ASSERT_TRUE(game.WaitFor([] { return Ship.landed == 1; }, kEffectPlainMs));
        switchOver("the result screen", [] {
            return LevelState.resultsShown == 1 && ShellFlags.levelRequested == 0 &&
                   Game.level == 2;
        });
    });
    EXPECT_EQ(run.status, 0);
}

TEST_F(DesktopScenario, TheWindowOpensAtItsStoredSize) {
    StoreWindowedSettings(false);
    GameRunResult run = RunGame([](GameDriver& game) {
        EXPECT_EQ(MouseAfterMoveTo(game, 300, 100), std::pair(215, 92));
        EXPECT_EQ(MouseAfterMoveTo(game, 999, 10), std::pair(799, 9)) << "in the right bar";
    });
    EXPECT_EQ(run.status, 0);
}

TEST_F(DesktopScenario, SwitchingAwayFromARunningLevelPausesItAsEscDoes) {
    GameRunResult run = RunGame([](GameDriver& game) {
        SDL_Event focus{};
        focus.type = SDL_WINDOWEVENT;
        focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        // On the main menu there is nothing to pause. The loss of the focus lets go of the
        // keyboard's input: it is waited for, so that it cannot drop the keys pressed next.
        SDL_PushEvent(&focus);
        ASSERT_TRUE(game.WaitFor([] { return !platform::WindowFocused(); }, kEffectPlainMs));
        game.Let(kNoAnswerMs);
        EXPECT_EQ(LevelState.paused, 0);
        EXPECT_EQ(Game.screen, Screen::kMainMenu);

        PlayIntoLevelOne(game);
        ASSERT_FALSE(testing::Test::HasFatalFailure());
        ASSERT_EQ(LevelState.paused, 0);
        SDL_PushEvent(&focus);
        ASSERT_TRUE(game.WaitFor([] { return LevelState.paused == 1; }, kEffectPlainMs))
            << "the level waits for the player";
        EXPECT_EQ(Keys.booster, 0);
        // Coming back leaves it paused; Esc resumes it as after any pause.
        focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
        SDL_PushEvent(&focus);
        ASSERT_TRUE(game.WaitFor([] { return platform::WindowFocused(); }, kEffectPlainMs));
        game.Let(kNoAnswerMs);
        EXPECT_EQ(LevelState.paused, 1);
        game.Tap(platform::kScanEscape);
        EXPECT_TRUE(game.WaitFor([] { return LevelState.paused == 0; }, kEffectPlainMs));
    });
    EXPECT_EQ(run.status, 0);
}

// A virtual gamepad with the standard buttons and axes, as SDL offers for tests.
class VirtualGamepad {
public:
    explicit VirtualGamepad(GameDriver& game) : game_(game) {
        index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                           SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
        joystick_ = index_ >= 0 ? SDL_JoystickOpen(index_) : nullptr;
    }
    ~VirtualGamepad() { Unplug(); }
    void Unplug() {
        if (joystick_ != nullptr) {
            SDL_JoystickClose(joystick_);
            joystick_ = nullptr;
        }
        if (index_ >= 0) {
            SDL_JoystickDetachVirtual(index_);
            index_ = -1;
        }
    }
    bool Attached() const { return joystick_ != nullptr; }
    // Each change is waited for until the game's event loop has taken it from the pad, so
    // that two changes reach the game in the order they were made.
    void Button(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
        WaitTaken([&] { return SDL_JoystickGetButton(joystick_, button) == (down ? 1 : 0); });
    }
    void Axis(SDL_GameControllerAxis axis, int16_t value) {
        SDL_JoystickSetVirtualAxis(joystick_, axis, value);
        WaitTaken([&] { return SDL_JoystickGetAxis(joystick_, axis) == value; });
    }
    // Holds a button until `condition` holds, as GameDriver::HoldUntil holds a key.
    testing::AssertionResult HoldUntil(SDL_GameControllerButton button,
                                       const std::function<bool()>& condition) {
        Button(button, true);
        testing::AssertionResult held = game_.WaitFor(condition, kEffectPlainMs);
        Button(button, false);
        return held;
    }

private:
    void WaitTaken(const std::function<bool()>& taken) {
        EXPECT_TRUE(game_.WaitFor(taken, kEffectPlainMs)) << "the game's loop takes the change";
    }

    GameDriver& game_;
    int index_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

// Leans the left stick towards (x, y) on the screen, fully while far and gently near it,
// until the pointer is within two pixels of it on each axis; the stick is let go at the end.
testing::AssertionResult StickPointerTo(GameDriver& game, VirtualGamepad& pad, int32_t x,
                                        int32_t y) {
    // A gentle lean moves the pointer about a pixel a step.
    constexpr int16_t kGentle = platform::kStickDeadZone + (32767 - platform::kStickDeadZone) / 7;
    constexpr int32_t kNear = 2;
    auto lean = [](int32_t distance) -> int16_t {
        if (std::abs(distance) <= kNear) {
            return 0;
        }
        int16_t amount = std::abs(distance) > 30 ? 32767 : kGentle;
        return static_cast<int16_t>(distance < 0 ? -amount : amount);
    };
    const slowness::Guard guard(kEffectPlainMs);
    for (;;) {
        int16_t leanX = lean(x - Mouse.x);
        int16_t leanY = lean(y - Mouse.y);
        pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, leanX);
        pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, leanY);
        if (leanX == 0 && leanY == 0) {
            return testing::AssertionSuccess();
        }
        if (guard.RunOut()) {
            return testing::AssertionFailure() << "the pointer there " << guard.Failure();
        }
        game.Let(5);
    }
}

TEST_F(DesktopScenario, AGamepadPluggedInWhileRunningSteersShieldsAndPauses) {
    // SDL passes a gamepad on only to a window with the keyboard focus, which the dummy
    // display gives no window.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    GameRunResult run = RunGame([](GameDriver& game) {
        // The pointer from the middle of the screen.
        MouseAfterMoveTo(game, 512, 384);
        VirtualGamepad pad(game);
        ASSERT_TRUE(pad.Attached()) << SDL_GetError();
        ASSERT_TRUE(game.WaitFor([] { return platform::OpenGamepadCount() == 1; }, kEffectPlainMs))
            << "the game opens a gamepad plugged in while it runs";

        // The menus: the stick takes the pointer onto Play, and A clicks it as the mouse
        // button does (a new player's first Play shows the help reminder).
        ASSERT_TRUE(menu_player::OpenMainMenu(game));
        int32_t playX = 0;
        int32_t playY = 0;
        // Play's picture is opaque all round the point, as far as the pointer may end from
        // it: two pixels short, and a step more before the game takes the stick's release.
        menu_player::PointOn(game, kPlayButton, &playX, &playY, 4);
        ASSERT_TRUE(StickPointerTo(game, pad, playX, playY))
            << "the pointer is at " << Mouse.x << "," << Mouse.y << ", Play at " << playX << ","
            << playY;
        EXPECT_TRUE(pad.HoldUntil(SDL_CONTROLLER_BUTTON_A, [] { return Mouse.buttonDown == 1; }));
        EXPECT_TRUE(game.WaitFor([] { return reminderDialogShown == 1; }, kEffectPlainMs))
            << "Play clicked with A";

        // Any button moves on from the planet picture and the briefing, as a key does.
        StartCareerGame("Tester");
        ASSERT_TRUE(game.WaitFor([] { return ShellFlags.planetIntro == 1; }, kEffectPlainMs));
        ASSERT_TRUE(
            pad.HoldUntil(SDL_CONTROLLER_BUTTON_Y, [] { return ShellFlags.planetIntro == 0; }));
        ASSERT_TRUE(pad.HoldUntil(SDL_CONTROLLER_BUTTON_A, [] {
            return ShellFlags.levelLoading == 1;
        })) << "a key ends the briefing";
        ASSERT_TRUE(game.WaitFor(Playing, kLoadingPlainMs));

        // The d-pad and the stick are the bound left and right keys: the craft moves.
        float x = Ship.x;
        ASSERT_TRUE(pad.HoldUntil(SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
                                  [&] { return Keys.right == 1 && Ship.x > x + 5; }));
        EXPECT_TRUE(game.WaitFor([] { return Keys.right == 0; }, kEffectPlainMs));
        x = Ship.x;
        pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, -30000);
        EXPECT_TRUE(game.WaitFor([&] { return Keys.left == 1 && Ship.x < x - 5; }, kEffectPlainMs));
        pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
        EXPECT_TRUE(game.WaitFor([] { return Keys.left == 0; }, kEffectPlainMs));

        // B is the shield, X the powerup key, A the booster.
        EXPECT_TRUE(pad.HoldUntil(SDL_CONTROLLER_BUTTON_B, [] { return Keys.shield == 1; }));
        EXPECT_TRUE(game.WaitFor([] { return Keys.shield == 0; }, kEffectPlainMs));
        EXPECT_TRUE(pad.HoldUntil(SDL_CONTROLLER_BUTTON_X, [] { return Keys.powerup == 1; }));
        EXPECT_TRUE(pad.HoldUntil(SDL_CONTROLLER_BUTTON_A, [] { return Keys.booster == 1; }));
        EXPECT_TRUE(game.WaitFor([] { return Keys.booster == 0; }, kEffectPlainMs));

        // Start pauses and resumes.
        ASSERT_TRUE(
            pad.HoldUntil(SDL_CONTROLLER_BUTTON_START, [] { return LevelState.paused == 1; }));
        ASSERT_TRUE(
            pad.HoldUntil(SDL_CONTROLLER_BUTTON_START, [] { return LevelState.paused == 0; }));

        // Unplugged with a direction held: the key it held is let go of.
        pad.Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
        ASSERT_TRUE(game.WaitFor([] { return Keys.right == 1; }, kEffectPlainMs));
        pad.Unplug();
        EXPECT_TRUE(game.WaitFor([] { return Keys.right == 0; }, kEffectPlainMs));
        EXPECT_TRUE(game.WaitFor([] { return platform::OpenGamepadCount() == 0; }, kEffectPlainMs))
            << "the game closes the pad it lost";
    });
    SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS);
    EXPECT_EQ(run.status, 0);
}

}  // namespace
