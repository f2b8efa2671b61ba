// The pause screen of the whole program: Esc during play, its dialogs, back to the menus
// or out of the program.
#include <gtest/gtest.h>

#include <vector>

#include "app/devices.h"
#include "audio/sound_catalogue.h"
#include "frontend/front_end_thread.h"
#include "frontend/screens/widget_ids.h"
#include "game/flow.h"
#include "game/records.h"
#include "game/shell_flags.h"
#include "platform/display.h"
#include "render/display_surfaces.h"
#include "support/game_run.h"
#include "support/menu_player.h"
#include "support/player_input.h"

namespace {

using namespace menu_player;

// The pause screen as it stands on the screen: lit where its title, its widgets and the
// pointer (put there) lie, black everywhere else.
bool ShowsThePauseScreenOnBlack(const std::vector<uint16_t>& screen) {
    // Counts the lit pixels inside the allowed box; a single one outside it ends the check.
    int lit = 0;
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) {
            if (screen[y * 800 + x] == 0) {
                continue;
            }
            // The box spans x 320 to 479 and y 15 to 231. A lit pixel at (319, 100) fails, one at
            // (320, 100) is counted.
            if (x < 320 || x >= 480 || y < 15 || y >= 232) {
                return false;
            }
            ++lit;
        }
    }
    // A wholly black screen has no pixel outside the box either, so a minimum of lit ones is
    // needed to tell the pause screen from nothing drawn.
    return lit > 1000;
}

TEST(MenusPause, EscapeShowsThePauseScreenOnBlackAndItsMainMenuLeavesTheLevel) {
    GameRunResult run = RunGame([](GameDriver& game) {
        ASSERT_TRUE(OpenMainMenu(game));
        ASSERT_TRUE(PlayLevelOne(game));
        // The pointer is drawn too, so it is put inside the box that ShowsThePauseScreenOnBlack
        // allows; elsewhere its own pixels would fail the check.
        player_input::MoveMouse(400, 120);
        ASSERT_TRUE(HoldKeyUntil(
            game, SDL_SCANCODE_ESCAPE, [] { return LevelState.paused == 1; }, kAnswerMs));
        // The paused flag can be set before the picture changes, so the screen is read again until
        // it fits.
        EXPECT_TRUE(
            game.WaitFor([&] { return ShowsThePauseScreenOnBlack(game.Screen()); }, kAnswerMs))
            << "the game's picture does not show behind it";

        ClickButton(game, kPauseMainMenuButton);
        ASSERT_TRUE(game.WaitFor([] { return quitToMenuDialogShown == 1; }, kAnswerMs));
        ClickButton(game, kQuitToMenuYesButton);
        ASSERT_TRUE(game.WaitFor([] { return Game.screen == Screen::kMainMenu; }, kAnswerMs));
        EXPECT_EQ(LevelState.paused, 0);
        EXPECT_EQ(quitToMenuDialogShown, 0);
        // The level's thread may end some time after the screen has changed, so this is waited
        // for, while the flags above are read at once.
        EXPECT_TRUE(game.WaitFor([] { return ShellFlags.gameThreadIdle == 1; }, kAnswerMs))
            << "the level is abandoned and its thread ends";
        EXPECT_EQ(ShellFlags.levelRequested, 0);
        EXPECT_TRUE(titleMusic.get() != nullptr && titleMusic.get()->Playing())
            << "the menu music is back";
        // The opening counts menuStep up to 21, where the menu is fully open. Passing 2 shows that
        // it is running again, without waiting for its end.
        EXPECT_TRUE(game.WaitFor([] { return menuStep > 2; }, kAnswerMs))
            << "and the main menu opens again from its start";
        // Yes in this dialog leaves the level only; the program itself must not be asked to end.
        EXPECT_EQ(ShellFlags.quitRequested, 0);
    });
    EXPECT_EQ(run.status, 0);
}

TEST(MenusPause, QuitGameYesEndsTheProgramWithEveryThreadFinished) {
    GameRunResult run = RunGame([](GameDriver& game) {
        ASSERT_TRUE(OpenMainMenu(game));
        ASSERT_TRUE(PlayLevelOne(game));
        ASSERT_TRUE(HoldKeyUntil(
            game, SDL_SCANCODE_ESCAPE, [] { return LevelState.paused == 1; }, kAnswerMs));
        ClickButton(game, kQuitGameButton);
        // This is the same flag and the same Yes button as for Esc on the main menu, here reached
        // from a paused level.
        ASSERT_TRUE(game.WaitFor([] { return quitGameDialogShown == 1; }, kAnswerMs));
        ClickButton(game, kQuitGameYesButton);
        EXPECT_TRUE(game.WaitFor([] { return !platform::MainWindowOpen(); }, kAnswerMs))
            << "the program ends of itself";
    });
    EXPECT_EQ(run.status, 0);
    // Read after RunGame has returned, when the shutdown is over: both threads, the display device
    // and both pieces of music must be gone, though the program was ended in the middle of a
    // level.
    EXPECT_EQ(ShellFlags.gameThreadIdle, 1);
    EXPECT_EQ(ShellFlags.frontEndDone, 1);
    EXPECT_EQ(gameThread, nullptr);
    EXPECT_EQ(frontEndThread, nullptr);
    EXPECT_EQ(displayDevice, nullptr);
    EXPECT_EQ(titleMusic.get(), nullptr);
    EXPECT_EQ(levelMusic.get(), nullptr);
}

}  // namespace
