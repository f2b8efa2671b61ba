// Esc on the main menu of the whole program asks whether to quit, or closes the dialog that
// is up; the quit dialog's Yes ends the program.
#include <gtest/gtest.h>

#include "frontend/screens/widget_ids.h"
#include "game/flow.h"
#include "game/records.h"
#include "game/shell_flags.h"
#include "platform/display.h"
#include "platform/settings_store.h"
#include "support/game_run.h"
#include "support/menu_player.h"
#include "support/player_input.h"

namespace {

using namespace menu_player;

TEST(MenusEscape, EscapeOnTheMainMenuOpensTheQuitDialogOrClosesTheDialogThatIsOpen) {
    // With a stored ShowReminder of "False", Play goes straight to the name dialog and the waits
    // for the reminder below would run out. The result is ignored, as there may be no file to
    // remove.
    std::remove(platform::SettingsStore::FilePath().c_str());
    GameRunResult run = RunGame([](GameDriver& game) {
        ASSERT_TRUE(OpenMainMenu(game));
        ASSERT_TRUE(HoldKeyUntil(
            game, SDL_SCANCODE_ESCAPE, [] { return quitGameDialogShown == 1; }, kAnswerMs));
        ASSERT_TRUE(HoldKeyUntil(
            game, SDL_SCANCODE_ESCAPE, [] { return quitGameDialogShown == 0; }, kAnswerMs))
            << "a second Esc closes it, as its No does";

        // Over the reminder or the name dialog, Esc closes that dialog and asks nothing.
        ClickButton(game, kPlayButton);
        ASSERT_TRUE(game.WaitFor([] { return reminderDialogShown == 1; }, kAnswerMs));
        ASSERT_TRUE(HoldKeyUntil(
            game, SDL_SCANCODE_ESCAPE, [] { return reminderDialogShown == 0; }, kAnswerMs));
        // One sum checks both flags: Esc did not go on to the name dialog, as Continue does, nor
        // open the quit dialog.
        EXPECT_EQ(nameDialogShown + quitGameDialogShown, 0) << "after the reminder";
        // Esc left the reminder turned on, so Play shows it again and Continue is needed to reach
        // the name dialog.
        ClickButton(game, kPlayButton);
        ASSERT_TRUE(game.WaitFor([] { return reminderDialogShown == 1; }, kAnswerMs));
        ClickButton(game, kContinueButton);
        ASSERT_TRUE(game.WaitFor([] { return nameDialogShown == 1; }, kAnswerMs));
        ASSERT_TRUE(HoldKeyUntil(
            game, SDL_SCANCODE_ESCAPE, [] { return nameDialogShown == 0; }, kAnswerMs));
        EXPECT_EQ(quitGameDialogShown, 0) << "after the name dialog";
        EXPECT_EQ(Game.screen, Screen::kMainMenu);
        // Leaving the name dialog by Esc must not count as its OK, which starts the career.
        EXPECT_EQ(ShellFlags.levelRequested, 0);

        ASSERT_TRUE(HoldKeyUntil(
            game, SDL_SCANCODE_ESCAPE, [] { return quitGameDialogShown == 1; }, kAnswerMs));
        ClickButton(game, kQuitGameYesButton);
        EXPECT_TRUE(game.WaitFor([] { return !platform::MainWindowOpen(); }, kAnswerMs))
            << "the program ends of itself";
    });
    // A failed ASSERT in the script returns from the lambda only, so these two checks run in that
    // case as well.
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(ShellFlags.frontEndDone, 1);
}

}  // namespace
