/*
 * Runs a career start and then a custom start and checks the game record, the level parameters and
 * the request flags that each leaves behind.
 */
#include "frontend/game_start.h"

#include <gtest/gtest.h>

#include "game/records.h"
#include "game/shell_flags.h"

namespace {

TEST(GameStart, CareerAndCustomSetTheRequests) {
    ShellFlags = ShellFlagsRecord{};
    ShellFlags.customActive = 1;
    StartCareerGame("Commander Nova");
    EXPECT_STREQ(Game.playerName, "Commander ");  // the first 10 characters
    EXPECT_EQ(Game.level, 1);
    EXPECT_EQ(Game.lives, 3);
    EXPECT_EQ(Game.score, 0);
    EXPECT_EQ(Game.screen, Screen::kPlaying);
    EXPECT_EQ(ShellFlags.planetIntro, 1);
    EXPECT_EQ(ShellFlags.levelRequested, 1);
    EXPECT_EQ(ShellFlags.paramsRequested, 1);
    EXPECT_EQ(ShellFlags.customActive, 0);

    // levelRequested and paramsRequested are still 1 from the career start, so the zeros below
    // show that a custom start takes them back.
    CustomSettings settings;
    settings.meteors = 12;
    StartCustomGame(settings);
    EXPECT_EQ(Game.level, 0);
    EXPECT_EQ(Game.lives, 1);
    EXPECT_EQ(LevelParams.meteors, 12);
    EXPECT_EQ(ShellFlags.customRequested, 1);
    EXPECT_EQ(ShellFlags.levelRequested, 0);
    EXPECT_EQ(ShellFlags.paramsRequested, 0);
}

}  // namespace
