// The dialogs of the whole program go with the screen they were opened on: Esc closes the
// one that is open and does nothing else, and no dialog stays over a screen it does not
// belong to, where its buttons would take clicks meant for what lies under it.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "frontend/screens/front_end_sprites.h"
#include "frontend/screens/widget_ids.h"
#include "game/flow.h"
#include "game/records.h"
#include "game/shell_flags.h"
#include "platform/settings_store.h"
#include "render/sprite.h"
#include "support/game_run.h"
#include "support/menu_player.h"
#include "support/player_input.h"

namespace {

using namespace menu_player;

// Where the dialogs' buttons lie: "OK", "Go To Help", "Yes" on the left, "Cancel",
// "Continue", "No" on the right.
constexpr int32_t kLeftButtonX = 193 + 19 + 75;
constexpr int32_t kRightButtonX = 193 + 245 + 75;
constexpr int32_t kButtonsY = 225 + 89 + 12;

int OpenDialogs() {
    return nameDialogShown + reminderDialogShown + netDialogShown + quitToMenuDialogShown +
           quitGameDialogShown;
}

// The dialogs' panel on the screen: most of its picture's opaque pixels where it is laid.
bool DialogDrawn(const std::vector<uint16_t>& screen) {
    const Sprite* panel = FrontEndSprite("DIALOG");
    const uint16_t* pixels = panel->sheet->Pixels();
    int opaque = 0;
    int shown = 0;
    for (int32_t y = 0; y < panel->frameHeight; ++y) {
        for (int32_t x = 0; x < panel->frameWidth; ++x) {
            const uint16_t pixel = pixels[y * panel->sheet->Width() + x];
            if (pixel != panel->colorKey[0]) {
                ++opaque;
                shown += screen[(225 + y) * 800 + 193 + x] == pixel;
            }
        }
    }
    return shown * 2 > opaque;
}

// The screen is up, with no dialog open or drawn over it.
testing::AssertionResult BareScreen(GameDriver& game, Screen screen) {
    if (testing::AssertionResult up =
            game.WaitFor([=] { return Game.screen == screen && OpenDialogs() == 0; }, kAnswerMs);
        !up) {
        return up << ": screen " << static_cast<int>(screen) << " with no dialog";
    }
    player_input::MoveMouse(790, 590);  // the pointer off the dialogs' place
    return WaitBetweenFrames(
               game, [&] { return !DialogDrawn(game.Screen()); }, kAnswerMs)
           << ": no dialog drawn over screen " << static_cast<int>(screen);
}

// Where a stuck dialog's buttons would be, a click hits only what the screen has there.
void ClickTheDialogsButtons(GameDriver& game) {
    for (int32_t x : {kLeftButtonX, kRightButtonX}) {
        player_input::Click(x, kButtonsY);
        game.Let(100);
    }
}

bool NoCareerStarted() {
    return ShellFlags.levelRequested == 0 && ShellFlags.customRequested == 0 &&
           Game.screen != Screen::kPlaying;
}

TEST(MenusDialogs, TheInternetNoticeGoesAtEscAndNothingOfItIsLeftOnTheMainMenu) {
    GameRunResult run = RunGame([](GameDriver& game) {
        ASSERT_TRUE(OpenMainMenu(game));
        ClickButton(game, kHighScoresButton);
        ASSERT_TRUE(game.WaitFor([] { return Game.screen == Screen::kHighScores; }, kAnswerMs));
        ClickButton(game, kInternetButton);
        ASSERT_TRUE(game.WaitFor([] { return netDialogShown == 1; }, kAnswerMs));

        ASSERT_TRUE(HoldKeyUntil(
            game, SDL_SCANCODE_ESCAPE, [] { return netDialogShown == 0; }, kAnswerMs));
        EXPECT_TRUE(BareScreen(game, Screen::kHighScores)) << "the first Esc closes the notice";
        ASSERT_TRUE(HoldKeyUntil(
            game, SDL_SCANCODE_ESCAPE, [] { return Game.screen == Screen::kMainMenu; }, kAnswerMs));
        EXPECT_TRUE(BareScreen(game, Screen::kMainMenu)) << "the second leaves the screen";

        ASSERT_TRUE(OpenMainMenu(game));
        ClickTheDialogsButtons(game);
        ClickButton(game, kCustomLevelButton);
        EXPECT_TRUE(BareScreen(game, Screen::kCustomLevel));
    });
    EXPECT_EQ(run.status, 0);
}

TEST(MenusDialogs, ThePausesQuestionGoesAtEscAndNoDialogOutlivesTheLevel) {
    std::remove(platform::SettingsStore::FilePath().c_str());  // the reminder shows on Play
    GameRunResult run = RunGame([](GameDriver& game) {
        ASSERT_TRUE(OpenMainMenu(game));
        ClickButton(game, kCustomLevelButton);
        ASSERT_TRUE(game.WaitFor([] { return Game.screen == Screen::kCustomLevel; }, kAnswerMs));
        ClickButton(game, kCustomPlayButton);
        ASSERT_TRUE(HoldKeyUntil(
            game, SDL_SCANCODE_SPACE, [] { return ShellFlags.gameThreadIdle == 0; }, kAnswerMs))
            << "a key on the briefing";
        ASSERT_TRUE(game.WaitFor(Playing, kLoadingMs));

        ASSERT_TRUE(HoldKeyUntil(
            game, SDL_SCANCODE_ESCAPE, [] { return LevelState.paused == 1; }, kAnswerMs));
        ClickButton(game, kPauseMainMenuButton);
        ASSERT_TRUE(game.WaitFor([] { return quitToMenuDialogShown == 1; }, kAnswerMs));
        ASSERT_TRUE(HoldKeyUntil(
            game, SDL_SCANCODE_ESCAPE, [] { return quitToMenuDialogShown == 0; }, kAnswerMs));
        game.Let(100);
        EXPECT_EQ(LevelState.paused, 1) << "Esc closes the question and does nothing else";
        EXPECT_TRUE(BareScreen(game, Screen::kPlaying));
        ASSERT_TRUE(HoldKeyUntil(
            game, SDL_SCANCODE_ESCAPE, [] { return LevelState.paused == 0; }, kAnswerMs))
            << "the next Esc ends the pause";

        // The craft lost in a deadly belt: five seconds on, the custom screen.
        game.BetweenFrames([] {
            LevelParams.beltDamage = 100;
            Ship.x = 10.0f;
        });
        ASSERT_TRUE(game.WaitFor([] { return Game.screen == Screen::kCustomLevel; }, kLoadingMs));
        EXPECT_TRUE(BareScreen(game, Screen::kCustomLevel));
        ClickTheDialogsButtons(game);
        EXPECT_TRUE(NoCareerStarted());
        ClickButton(game, kCustomMainMenuButton);
        EXPECT_TRUE(BareScreen(game, Screen::kMainMenu));
        ASSERT_TRUE(OpenMainMenu(game));
        ClickTheDialogsButtons(game);
        EXPECT_TRUE(NoCareerStarted());

        // Play shows the reminder alone, and Esc takes it away.
        ClickButton(game, kPlayButton);
        ASSERT_TRUE(game.WaitFor([] { return reminderDialogShown == 1; }, kAnswerMs));
        EXPECT_EQ(OpenDialogs(), 1);
        ASSERT_TRUE(HoldKeyUntil(
            game, SDL_SCANCODE_ESCAPE, [] { return reminderDialogShown == 0; }, kAnswerMs));
        EXPECT_TRUE(BareScreen(game, Screen::kMainMenu));
        EXPECT_TRUE(NoCareerStarted());
    });
    EXPECT_EQ(run.status, 0);
}

}  // namespace
