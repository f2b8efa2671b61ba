// Esc on the main menu of the whole program asks whether to quit, unless the name dialog
// or the reminder is up; the quit dialog's Yes ends the program.
#include <gtest/gtest.h>

#include "frontend/front_end_thread.h"
#include "frontend/screens/widget_ids.h"
#include "game/shell_flags.h"
#include "platform/display.h"
#include "platform/settings_store.h"
#include "support/game_run.h"
#include "support/menu_player.h"
#include "support/player_input.h"

namespace {

using namespace menu_player;

// Esc pressed and released. It sets no latch on the main menu; the key typed after it,
// which does, tells that the reader has had it.
void PressEscape(GameDriver& game) {
    player_input::Key(SDL_SCANCODE_ESCAPE, true);
    player_input::Key(SDL_SCANCODE_ESCAPE, false);
    EXPECT_TRUE(TypeKey(game, SDL_SCANCODE_X));
}

TEST(MenusEscape, EscapeOnTheMainMenuOpensTheQuitDialogOnlyWhenNoOtherDialogIsOpen) {
    std::remove(platform::SettingsStore::FilePath().c_str());
    GameRunResult run = RunGame([](GameDriver& game) {
        ASSERT_TRUE(OpenMainMenu(game));
        ASSERT_TRUE(HoldKeyUntil(
            game, SDL_SCANCODE_ESCAPE, [] { return quitGameDialogShown == 1; }, kAnswerMs));
        ClickButton(game, kQuitGameNoButton);
        ASSERT_TRUE(game.WaitFor([] { return quitGameDialogShown == 0; }, kAnswerMs));

        ClickButton(game, kPlayButton);
        ASSERT_TRUE(game.WaitFor([] { return reminderDialogShown == 1; }, kAnswerMs));
        PressEscape(game);
        EXPECT_EQ(quitGameDialogShown, 0) << "over the reminder";
        ClickButton(game, kContinueButton);
        ASSERT_TRUE(game.WaitFor([] { return nameDialogShown == 1; }, kAnswerMs));
        PressEscape(game);
        EXPECT_EQ(quitGameDialogShown, 0) << "over the name dialog";
        ClickButton(game, kNameCancelButton);
        ASSERT_TRUE(game.WaitFor([] { return nameDialogShown == 0; }, kAnswerMs));

        ASSERT_TRUE(HoldKeyUntil(
            game, SDL_SCANCODE_ESCAPE, [] { return quitGameDialogShown == 1; }, kAnswerMs));
        ClickButton(game, kQuitGameYesButton);
        EXPECT_TRUE(game.WaitFor([] { return !platform::MainWindowOpen(); }, kAnswerMs))
            << "the program ends of itself";
    });
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(ShellFlags.frontEndDone, 1);
}

}  // namespace
