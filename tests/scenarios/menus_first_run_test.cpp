// A new player at the menus of the whole program: the main menu opens, Play leads through
// the reminder and the name dialog, and OK starts career level 1. Mouse and keys come as
// the system's events.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "frontend/front_end_thread.h"
#include "frontend/screens/check_box.h"
#include "frontend/screens/dialogs.h"
#include "frontend/screens/widget_ids.h"
#include "frontend/screens/widget_set.h"
#include "frontend/widgets/gui_textbox.h"
#include "game/briefing.h"
#include "game/flow.h"
#include "game/records.h"
#include "game/shell_flags.h"
#include "platform/clock.h"
#include "platform/settings_store.h"
#include "render/sprite.h"
#include "support/game_run.h"
#include "support/menu_player.h"
#include "support/player_input.h"

namespace {

using namespace menu_player;

// The opening's shortest run: twelve waits of 300 ms, and 220 moves (the side bar's 40 and
// 30 for each button) at most one every 5 ms.
constexpr uint32_t kShortestOpeningMs = 12 * 300 + 220 * 5;

std::string Stored(const char* name) {
    platform::SettingValue value;
    auto store = platform::SettingsStore::Open("SOFTWARE\\Quillmoor\\Tarsolan\\1.0");
    return store && store->Query(name, &value) ? value.data : "<missing>";
}

bool ShowsPlanetOne(GameDriver& game) {
    const Sprite* picture = newPlanetPictures[0].get();
    if (picture == nullptr || picture->sheet == nullptr) {
        return false;
    }
    const std::vector<uint16_t> shown = game.Screen();
    return std::equal(shown.begin(), shown.end(), picture->sheet->Pixels());
}

TEST(MenusFirstRun, TheMenuOpensAndPlayLeadsThroughTheReminderAndTheNameToLevelOne) {
    std::remove(platform::SettingsStore::FilePath().c_str());
    GameRunResult run = RunGame([](GameDriver& game) {
        ASSERT_TRUE(WaitForTheMenus(game));
        const uint32_t opening = platform::GetTickCount();

        // While it opens, with the quit dialog up (the background then takes no press), the
        // buttons are disabled: a click where Play comes to rest does nothing.
        ASSERT_TRUE(HoldKeyUntil(
            game, SDL_SCANCODE_ESCAPE, [] { return quitGameDialogShown == 1; }, kAnswerMs));
        player_input::Click(90, 250);
        ClickButton(game, kQuitGameNoButton);
        ASSERT_TRUE(game.WaitFor([] { return quitGameDialogShown == 0; }, kAnswerMs));
        EXPECT_EQ(reminderDialogShown + nameDialogShown, 0) << "the click before No did nothing";
        EXPECT_LT(menuStep, 21);

        ASSERT_TRUE(game.WaitFor([] { return menuStep == 21; }, kOpeningMs));
        EXPECT_GE(platform::GetTickCount() - opening, kShortestOpeningMs);

        ClickButton(game, kPlayButton);
        ASSERT_TRUE(game.WaitFor([] { return reminderDialogShown == 1; }, kAnswerMs))
            << "the first run shows the reminder";
        ClickButton(game, kContinueButton);
        ASSERT_TRUE(game.WaitFor([] { return nameDialogShown == 1; }, kAnswerMs));
        EXPECT_EQ(reminderDialogShown, 0);
        EXPECT_EQ(NameBoxText(game), "Player");

        // Into the box past its text, the caret at the end; the name rubbed out.
        player_input::Click(500, 259);
        for (int i = 0; i < 6; ++i) {
            ASSERT_TRUE(TypeKey(game, SDL_SCANCODE_BACKSPACE));
        }
        EXPECT_EQ(NameBoxText(game), "");
        ASSERT_TRUE(TypeText(game, "ab"));
        EXPECT_EQ(NameBoxText(game), "ab");
        ClickButton(game, kNameOkButton);
        // Refused, and the box keeps the keyboard: the player types on at once. (The window
        // hands over the key after the click, so the click has been handled when it is read.)
        ASSERT_TRUE(TypeText(game, "c"));
        EXPECT_EQ(NameBoxText(game), "abc");
        EXPECT_EQ(nameDialogShown, 1) << "a name of two letters is refused";
        EXPECT_EQ(Game.screen, Screen::kMainMenu);
        ClickButton(game, kNameOkButton);
        ASSERT_TRUE(game.WaitFor([] { return Game.screen == Screen::kPlaying; }, kAnswerMs));
        EXPECT_EQ(nameDialogShown, 0);
        EXPECT_EQ(Game.level, 1);
        EXPECT_EQ(Game.lives, 3);
        EXPECT_EQ(Game.score, 0);
        EXPECT_STREQ(Game.playerName, "abc");
        EXPECT_TRUE(game.WaitFor([&] { return ShowsPlanetOne(game); }, kAnswerMs))
            << "the new-planet picture comes first";
        ASSERT_TRUE(HoldKeyUntil(
            game, SDL_SCANCODE_SPACE, [] { return ShellFlags.planetIntro == 0; }, kAnswerMs));
        ASSERT_TRUE(HoldKeyUntil(
            game, SDL_SCANCODE_SPACE, [] { return ShellFlags.gameThreadIdle == 0; }, kAnswerMs))
            << "then the briefing";
        ASSERT_TRUE(game.WaitFor(Playing, kLoadingMs)) << "and level 1 is played";
        EXPECT_EQ(Stored("PlayerName"), "abc");
        EXPECT_EQ(Stored("ShowReminder"), "True");
    });
    EXPECT_EQ(run.status, 0);
}

TEST(MenusFirstRun, OnceToldNotToTheReminderStaysAwayAndPlayGoesStraightToTheName) {
    std::remove(platform::SettingsStore::FilePath().c_str());
    GameRunResult run = RunGame([](GameDriver& game) {
        ASSERT_TRUE(OpenMainMenu(game)) << "at once, after a press on the background";
        ClickButton(game, kPlayButton);
        ASSERT_TRUE(game.WaitFor([] { return reminderDialogShown == 1; }, kAnswerMs));
        ClickButton(game, kReminderBox);
        ASSERT_TRUE(WaitBetweenFrames(
            game, [] { return IsTicked(*ButtonById(kReminderBox)); }, kAnswerMs));
        ClickButton(game, kContinueButton);
        ASSERT_TRUE(game.WaitFor([] { return nameDialogShown == 1; }, kAnswerMs));
        EXPECT_EQ(Stored("ShowReminder"), "False");
        ClickButton(game, kNameCancelButton);
        ASSERT_TRUE(game.WaitFor([] { return nameDialogShown == 0; }, kAnswerMs));
        ClickButton(game, kPlayButton);
        ASSERT_TRUE(game.WaitFor([] { return nameDialogShown == 1; }, kAnswerMs));
        EXPECT_EQ(reminderDialogShown, 0);
    });
    EXPECT_EQ(run.status, 0);
}

}  // namespace
