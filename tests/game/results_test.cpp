/*
 * Checks what the player sees after a landing and after the last life: the text, font and place of
 * the result lines, the score multiplier's picture, and the way from the game over picture to the
 * high score table. Tests set the global records first, then land, which moves the fixture's clock
 * and books the score; the lines are built from those records afterwards. The game over tests
 * start the picture, move the clock and call the update by hand, since the change of screen
 * happens inside that update.
 */
#include "game/results.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "audio/sound_catalogue.h"
#include "craft_fixture.h"
#include "game/level_sprites.h"
#include "game/ship_landing.h"
#include "persist/high_scores.h"

namespace {

using craft_test::CraftTest;

struct Expected {
    ResultLine::Font font;
    int32_t x;
    int32_t y;
    const char* text;
};

void ExpectLines(const std::vector<ResultLine>& lines, const std::vector<Expected>& expected) {
    // The sizes are asserted first because the loop indexes both vectors by the same i. A failed
    // ASSERT leaves only this helper, so the calling test goes on after it.
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(expected[i].text);
        EXPECT_EQ(lines[i].text, expected[i].text);
        EXPECT_EQ(lines[i].font, expected[i].font);
        EXPECT_EQ(lines[i].x, expected[i].x);
        EXPECT_EQ(lines[i].y, expected[i].y);
    }
}

class ResultsTest : public CraftTest {
protected:
    // Lands the level after `seconds` of flight, with the craft's hull as it stands.
    void Land(uint32_t seconds) {
        // The clock counts milliseconds, so Land(20) adds 20000. It has to move before LandShip,
        // which settles the time bonus from the flight time.
        clock_.Advance(seconds * 1000);
        LandShip();
    }
};

constexpr ResultLine::Font kText = ResultLine::kText;
constexpr ResultLine::Font kTextY = ResultLine::kTextY;
constexpr ResultLine::Font kSmall = ResultLine::kSmallText;

// The score of 37 is 15 for the level, 15 for time and 7 for a full hull. The old total is 0, so
// the new total is 37 too.
TEST_F(ResultsTest, CareerLevelExplainsItsScore) {
    Land(20);
    ExpectLines(ResultScreenLines(), {
                                         {kTextY, 272, 50, "Mission Success!"},
                                         {kText, 280, 106, "Level Score: 15"},
                                         {kText, 248, 132, "Hull Strength: 100%"},
                                         {kText, 288, 158, "Time Bonus: 15"},
                                         {kText, 208, 210, "Score for this level: 37"},
                                         {kText, 256, 262, "Old Total Score: 0"},
                                         {kText, 248, 288, "New Total Score: 37"},
                                         {kTextY, 192, 500, "Press any key to continue."},
                                     });
}

TEST_F(ResultsTest, OptionFactorsShowInTheBonusAndTheirOwnLines) {
    Game.level = 3;
    Game.score = 100;
    LevelState.startScore = 100;
    Ship.hull = 50;
    Options.shieldBounce = 0;
    Options.altimeter = 0;
    // The fraction is dropped after every factor: 71 x 0.8 = 56.8 becomes 56, and 56 x 1.05 = 58.8
    // becomes 58. Applying both factors before cutting once would give 59.
    Land(20);
    // 22 x 0.5 + 15 + 45 = 71; x 0.8 = 56; x 1.05 = 58. The bonus: 15 -> 12 -> 12.
    ExpectLines(ResultScreenLines(), {
                                         {kTextY, 272, 50, "Mission Success!"},
                                         {kText, 280, 106, "Level Score: 45"},
                                         {kText, 256, 132, "Hull Strength: 50%"},
                                         {kText, 288, 158, "Time Bonus: 12"},
                                         {kText, 208, 210, "Score for this level: 58"},
                                         {kText, 240, 262, "Old Total Score: 100"},
                                         {kText, 240, 288, "New Total Score: 158"},
                                         {kSmall, 255, 324, "-20% - Pass Through shield on"},
                                         {kSmall, 305, 338, "+5% - Altimeter off"},
                                         {kTextY, 192, 500, "Press any key to continue."},
                                     });
}

TEST_F(ResultsTest, CustomLevelShowsItsScoreAndTotalOnly) {
    ShellFlags.customActive = 1;
    Game.level = 0;
    Ship.hull = 80;
    LevelParams.timeBonus = 50;
    LevelParams.timeLimit = 60;
    Options.shieldBounce = 0;
    Land(70);  // too slow for the bonus
    // A custom level scores its hull directly: 80 + 0 bonus = 80, and x 0.8 for the shield option
    // gives 64. With one total line fewer than a career level, the option line moves up by 26,
    // from 324 to 298.
    ExpectLines(ResultScreenLines(), {
                                         {kTextY, 272, 50, "Mission Success!"},
                                         {kText, 256, 106, "Hull Strength: 80%"},
                                         {kText, 296, 132, "Time Bonus: 0"},
                                         {kText, 328, 210, "Score: 64"},
                                         {kText, 280, 262, "Total Score: 64"},
                                         {kSmall, 255, 298, "-20% - Pass Through shield on"},
                                         {kTextY, 192, 500, "Press any key to continue."},
                                     });
}

// A percentage on the screen is never below 0, even for a hull that went below it.
TEST_F(ResultsTest, AHullBelowZeroShowsAsNoneLeft) {
    for (int custom : {0, 1}) {
        SCOPED_TRACE(custom ? "custom" : "career");
        Reset();
        ShellFlags.customActive = custom;
        Game.level = custom ? 0 : 1;
        Land(20);
        // Set after the landing, so the score is settled with a sound hull and only the display
        // meets the negative value. The lines read Ship.hull when they are built, not when the
        // craft lands.
        Ship.hull = -12;
        int shown = 0;
        for (const ResultLine& line : ResultScreenLines()) {
            if (line.text.starts_with("Hull Strength")) {
                EXPECT_EQ(line.text, "Hull Strength: 0%");
                ++shown;
            }
        }
        // Without this count the loop would pass even if the hull line were missing altogether.
        EXPECT_EQ(shown, 1);
    }
}

TEST_F(ResultsTest, MultiplierMovesTheScoreLineBesideItsPicture) {
    powerupX2Sprite = CreateLevelSprite("POWERUP_X2");
    powerupX3Sprite = CreateLevelSprite("POWERUP_X3");
    Sprite& x2 = *powerupX2Sprite;
    Sprite& x3 = *powerupX3Sprite;
    struct Case {
        int32_t multiplier;
        Sprite* picture;
        const char* line;
        int32_t lineX;
        int32_t pictureX;
    };
    const Case cases[] = {
        {1, nullptr, "Score for this level: 37", 208, 0},
        {2, &x2, "Score for this level: 37", 155, 544},  // a level worth 74 shows 37
        {3, &x3, "Score for this level: 37", 155, 544},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.multiplier);
        Game.level = 1;
        Game.score = 0;
        // The three landings share one set of records, so the end tick is cleared and the score
        // zeroed each time. A score carried over would make the second pass end at 37 + 74 = 111
        // instead of 74.
        LevelState.endTick = kTimeNotSet;
        LevelState.scoreMultiplier = c.multiplier;
        Land(0);
        EXPECT_EQ(Game.score, 37 * c.multiplier);
        std::vector<ResultLine> lines = ResultScreenLines();
        // Index 4 is the level's score in a career list, after the heading, level score, hull and
        // time bonus. It shows 37 for every multiplier, while Game.score holds 37, 74 or 111.
        EXPECT_EQ(lines[4].text, c.line);
        EXPECT_EQ(lines[4].x, c.lineX);
        int32_t x = 0;
        int32_t y = 0;
        EXPECT_EQ(ResultMultiplierSprite(&x, &y), c.picture);
        if (c.picture != nullptr) {
            EXPECT_EQ(x, c.pictureX);
            EXPECT_EQ(y, 200);
            DrawResultScreen();
            EXPECT_EQ(c.picture->drawnRect.left, c.pictureX);
        }
    }
    // The sprites belong to global pointers that outlive the test, so they are released here; x2,
    // x3 and the pictures in cases dangle from then on.
    powerupX2Sprite.reset();
    powerupX3Sprite.reset();
}

class GameOverTest : public ResultsTest {
protected:
    void SetUp() override {
        ResultsTest::SetUp();
        gameOverSprite = CreateLevelSprite("GAMEOVER");
        std::strcpy(Game.playerName, "Ace");
        std::memset(highScores, 0, sizeof highScores);
        HighScorePaths paths = PlayerHighScorePaths();  // a fresh table on disk
        std::filesystem::remove(paths.first);
        std::filesystem::remove(paths.second);
        std::filesystem::remove(paths.third.value());
        // Raised beforehand so that the test can see the end of the game over clear all three
        // flags.
        ShellFlags.gameRunning = 1;
        ShellFlags.levelRequested = 1;
        ShellFlags.retryLevel = 1;
        Game.score = 9000;
        Game.level = 31;
    }
    void TearDown() override {
        gameOverSprite.reset();
        gameOverMusic.Reset(nullptr);
        ResultsTest::TearDown();
    }
};

TEST_F(GameOverTest, PictureStandsTwelveSecondsThenTheScoreEntersTheTable) {
    StartGameOver();
    StartGameOver();  // a game over begun again replaces its music, and none is lost
    EXPECT_EQ(Game.screen, Screen::kGameOver);
    EXPECT_NE(gameOverMusic.get(), nullptr);
    EXPECT_EQ(LevelState.gameOverTick, Now());
    // One millisecond short of the limit, the picture is still drawn and the game still runs. The
    // next millisecond makes exactly 12000, which already counts as over.
    clock_.Advance(11999);
    UpdateGameOver();
    EXPECT_EQ(gameOverSprite->drawnRect.left, 1);
    EXPECT_EQ(Game.screen, Screen::kGameOver);
    EXPECT_EQ(ShellFlags.gameRunning, 1);
    clock_.Advance(1);
    UpdateGameOver();
    EXPECT_EQ(Game.screen, Screen::kHighScores);
    EXPECT_EQ(ShellFlags.gameRunning, 0);
    EXPECT_EQ(ShellFlags.levelRequested, 0);
    EXPECT_EQ(ShellFlags.retryLevel, 0);
    // Loading the table again makes the check depend on what was saved, not on what the array held
    // in memory.
    ASSERT_EQ(LoadHighScores(), 1);
    bool entered = false;
    for (const HighScoreEntry& entry : highScores) {
        entered = entered || (std::strcmp(entry.name, "Ace") == 0 && entry.score == 9000 &&
                              entry.level == 31 && entry.rank == 4);
    }
    EXPECT_TRUE(entered);
}

TEST_F(GameOverTest, AnyCheatKeepsTheResultOutOfTheTable) {
    for (Shared<int32_t>* cheat : {&Cheats.noDamage, &Cheats.allPowerups, &Cheats.altSprites}) {
        TearDown();
        SetUp();  // the fixture's records afresh for every cheat
        *cheat = 1;
        // Set after SetUp, which puts 9000 there. A score of its own makes the entry easy to
        // recognise if it were stored.
        Game.score = 30000;
        StartGameOver();
        clock_.Advance(12000);
        UpdateGameOver();
        EXPECT_EQ(Game.screen, Screen::kHighScores);
        LoadHighScores();
        for (const HighScoreEntry& entry : highScores) {
            EXPECT_NE(entry.score, 30000);
        }
    }
}

}  // namespace
