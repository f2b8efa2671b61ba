// A career lost to the game over in the whole program: the game-over picture, then the
// high-score screen with the new result in its row, and its main-menu button back to the
// main menu's opening.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/front_end_thread.h"
#include "frontend/screens/front_end_sprites.h"
#include "frontend/screens/main_menu.h"
#include "frontend/screens/widget_ids.h"
#include "frontend/widgets/gui_panel.h"
#include "game/game_loop.h"
#include "game/level_sprites.h"
#include "game/records.h"
#include "game/results.h"
#include "render/fonts.h"
#include "render/sprite.h"
#include "support/game_run.h"
#include "support/menu_player.h"
#include "support/player_input.h"
#include "support/screen_text.h"

namespace {

using namespace menu_player;

// Between the default table's fourth (5900) and third (10300): the new result is fourth.
constexpr int32_t kScore = 6000;
constexpr int32_t kRank = 4;

// A picture of 800x600 as the screen shows it drawn on black: its key colour black.
std::vector<uint16_t> OnBlack(const Sprite& picture) {
    const uint16_t* pixels = picture.sheet->Pixels();
    std::vector<uint16_t> shown(pixels, pixels + 800 * 600);
    for (uint16_t& pixel : shown) {
        if (pixel == static_cast<uint16_t>(picture.colorKey[0])) {
            pixel = 0;
        }
    }
    return shown;
}

// A row of the high-score table as its four columns read, joined by "|".
std::string RowShown(const std::vector<uint16_t>& screen, const std::vector<uint16_t>& under,
                     int32_t rank) {
    const int32_t y = 123 + 24 * rank;
    auto read = [&](int32_t x, int32_t cells) {
        return screen_text::ReadTrimmed(screen.data(), *textBFont, 16, x, y, cells, under.data());
    };
    return read(328, 3) + "|" + read(376, 10) + "|" + read(643 - 5 * 16, 5) + "|" +
           read(759 - 5 * 16, 5);
}

TEST(MenusGameOver, ALostCareerEndsOnTheHighScoresWithItsResultThenTheMainMenuOpens) {
    GameRunResult run = RunGame([](GameDriver& game) {
        ASSERT_TRUE(OpenMainMenu(game));
        ASSERT_TRUE(PlayLevelOne(game));
        const std::string name = Game.playerName;
        ASSERT_FALSE(name.empty());
        game.BetweenFrames([] {
            Game.lives = 1;  // the last life
            Game.score = kScore;
            Ship.hull = 0;
        });
        ASSERT_TRUE(game.WaitFor([] { return LevelState.endTick != kTimeNotSet; }, kAnswerMs))
            << "the loss";
        ASSERT_TRUE(game.WaitForGameTime([] { return Game.screen == Screen::kGameOver; },
                                         LevelState.endTick, kOutcomeMs))
            << "no life left when the five seconds after the loss are over";
        std::vector<uint16_t> gameOver;
        game.BetweenFrames([&] {
            ASSERT_NE(gameOverSprite, nullptr);
            gameOver = OnBlack(*gameOverSprite.get());
        });
        ASSERT_GT(GameDriver::LitPixels(gameOver), 0);
        EXPECT_TRUE(game.WaitFor([&] { return game.Screen() == gameOver; }, kAnswerMs))
            << "the game-over picture";

        ASSERT_TRUE(game.WaitForGameTime([] { return Game.screen == Screen::kHighScores; },
                                         LevelState.gameOverTick, kGameOverMs));
        player_input::MoveMouse(5, 595);  // the pointer clear of the table
        std::vector<uint16_t> under;
        game.BetweenFrames([&] { under = OnBlack(*FrontEndSprite("HIGHSCORESBG")); });
        const std::string rows[] = {
            "3.|Varlen|20|10300",
            "4.|" + name + "|1|" + std::to_string(kScore),
            "5.|Gray Tusk|18|5900",
        };
        std::vector<std::string> shown;
        EXPECT_TRUE(game.WaitFor(
            [&] {
                const std::vector<uint16_t> screen = game.Screen();
                shown.clear();
                for (int32_t rank = kRank - 1; rank <= kRank + 1; ++rank) {
                    shown.push_back(RowShown(screen, under, rank));
                }
                return shown == std::vector<std::string>(std::begin(rows), std::end(rows));
            },
            kAnswerMs))
            << "the rows read: " << testing::PrintToString(shown);

        // The main menu was closed when the career began: its side bar waits out of view.
        game.BetweenFrames([] { EXPECT_LT(MainMenuSideBar()->GetX(), 0); });
        ClickButton(game, kHighScoresMainMenuButton);
        ASSERT_TRUE(game.WaitFor([] { return Game.screen == Screen::kMainMenu; }, kAnswerMs));
        EXPECT_TRUE(WaitBetweenFrames(
            game, [] { return MainMenuOpen() && MainMenuSideBar()->GetX() == 0; }, kOpeningMs))
            << "the main menu opens with its side bar sliding in";
    });
    EXPECT_EQ(run.status, 0);
}

}  // namespace
