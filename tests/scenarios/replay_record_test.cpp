// A career recorded as it is played through the whole program, with the player's clicks and
// keys on the platform's events: a level lost in the belts with a pause in it, the same
// level played again, and the next one left from the pause screen. The replay it leaves in
// the user dir holds each level's end as the game saw it, and played again unseen it ends
// every level the same way.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "frontend/screens/widget_ids.h"
#include "game/flow.h"
#include "game/records.h"
#include "game/replay_check.h"
#include "game/replay_recorder.h"
#include "game/shell_flags.h"
#include "persist/replay_file.h"
#include "persist/replay_folder.h"
#include "platform/keyboard.h"
#include "support/game_run.h"
#include "support/menu_player.h"
#include "support/player_input.h"

namespace {

using namespace menu_player;

// What a plain build on an idle machine needs (slowness.h): a level flown to its end with
// its outcome's five seconds.
constexpr uint32_t kLevelPlainMs = 60000;

// How a level ended, as the game's records showed it when it did.
struct Seen {
    int32_t level = 0;
    bool landed = false;
    int32_t hull = 0;
    int32_t score = 0;
    int32_t lives = 0;
};

// The level's end has come: the five seconds after the landing or the loss are over, and
// the next level's parameters are asked for.
bool LevelOver() {
    return ShellFlags.paramsRequested == 1;
}

Seen SeeTheEnd(GameDriver& game, int32_t level) {
    Seen seen;
    seen.level = level;
    EXPECT_TRUE(game.WaitFor(LevelOver, kLevelPlainMs)) << "the end of level " << level;
    game.BetweenFrames([&] {
        seen.landed = Ship.landed != 0;
        seen.hull = Ship.hull;
        seen.score = Game.score;
        seen.lives = Game.lives;
    });
    return seen;
}

// Into the left belt until the craft is lost, with a pause on the way.
Seen LoseInTheBelt(GameDriver& game) {
    const int32_t level = Game.level;
    player_input::Key(SDL_SCANCODE_LEFT, true);
    game.Let(1500);
    EXPECT_TRUE(HoldKeyUntil(
        game, SDL_SCANCODE_ESCAPE, [] { return LevelState.paused == 1; }, kAnswerMs));
    game.Let(700);
    EXPECT_TRUE(HoldKeyUntil(
        game, SDL_SCANCODE_ESCAPE, [] { return LevelState.paused == 0; }, kAnswerMs));
    player_input::Key(SDL_SCANCODE_UP, true);
    game.Let(300);
    player_input::Key(SDL_SCANCODE_UP, false);
    EXPECT_TRUE(game.WaitFor([] { return LevelState.endTick != kTimeNotSet; }, kLevelPlainMs))
        << "the craft lost in the belt";
    player_input::Key(SDL_SCANCODE_LEFT, false);
    return SeeTheEnd(game, level);
}

// The next level from its briefing (a key on it), up to its first ticks.
testing::AssertionResult PlayOn(GameDriver& game) {
    if (testing::AssertionResult briefing = game.WaitFor(
            [] { return ShellFlags.gameThreadIdle && !ShellFlags.paramsRequested; }, kAnswerMs);
        !briefing) {
        return briefing << ": the briefing";
    }
    if (testing::AssertionResult started = HoldKeyUntil(
            game, SDL_SCANCODE_SPACE, [] { return ShellFlags.gameThreadIdle == 0; }, kAnswerMs);
        !started) {
        return started << ": the level started from its briefing";
    }
    return game.WaitFor(Playing, kLoadingMs) << ": the level set up";
}

// The pause screen's Main Menu, and its Yes.
void LeaveFromThePauseScreen(GameDriver& game) {
    ASSERT_TRUE(HoldKeyUntil(
        game, SDL_SCANCODE_ESCAPE, [] { return LevelState.paused == 1; }, kAnswerMs));
    ClickButton(game, kPauseMainMenuButton);
    ASSERT_TRUE(game.WaitFor([] { return quitToMenuDialogShown == 1; }, kAnswerMs));
    ClickButton(game, kQuitToMenuYesButton);
    ASSERT_TRUE(game.WaitFor([] { return ShellFlags.gameThreadIdle == 1; }, kAnswerMs))
        << "the level left";
}

TEST(ReplayRecording, ACareerPlayedThroughTheMenusPlaysAgainToTheSameEnds) {
    std::vector<Seen> seen;
    int32_t leftHull = 0;
    int32_t leftScore = 0;
    GameRunResult run = RunGame([&](GameDriver& game) {
        ASSERT_TRUE(OpenMainMenu(game));
        ASSERT_TRUE(PlayLevelOne(game));
        EXPECT_FALSE(RecordingPath().empty()) << "the career is being recorded";
        seen.push_back(LoseInTheBelt(game));
        ASSERT_TRUE(PlayOn(game)) << "level 1 again";
        // Played again, the craft falls untouched by the keys to the end of the level.
        seen.push_back(SeeTheEnd(game, Game.level));
        if (seen.back().landed) {
            ASSERT_TRUE(game.TapUntil(
                platform::kScanSpace, [] { return ShellFlags.levelRequested == 1; }, kAnswerMs))
                << "the result screen ended with a key";
        }
        ASSERT_TRUE(PlayOn(game)) << "the level after";
        game.Let(1000);
        LeaveFromThePauseScreen(game);
        leftHull = Ship.hull;
        leftScore = Game.score;
    });
    EXPECT_EQ(run.status, 0);
    const std::string path = LastRecordingPath();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.rfind(ReplayFolder(), 0), 0u) << path << " is in the replays folder";
    const ReplayRead read = ReadReplayFile(path);
    ASSERT_TRUE(read.replay.has_value()) << read.problem;
    const Replay& replay = *read.replay;
    ASSERT_EQ(replay.levels.size(), seen.size() + 1);
    for (size_t i = 0; i < seen.size(); ++i) {
        const ReplayLevel& level = replay.levels[i];
        ASSERT_TRUE(level.end.has_value()) << "level end " << i;
        EXPECT_EQ(level.start.level, seen[i].level);
        EXPECT_EQ(level.end->landed, seen[i].landed);
        EXPECT_EQ(level.end->hull, seen[i].hull);
        EXPECT_EQ(level.end->score, seen[i].score);
        EXPECT_EQ(level.end->lives, seen[i].lives);
    }
    EXPECT_EQ(replay.levels[1].start.params, ReplayParams::kKept) << "level 1 played again";
    ASSERT_TRUE(replay.end.has_value());
    EXPECT_EQ(replay.end->ending, ReplayEnding::kLeftInLevel);
    EXPECT_EQ(replay.end->hull, leftHull);
    EXPECT_EQ(replay.end->score, leftScore);

    std::vector<std::string> lines;
    int status = 0;
    {
        UnseenPlay unseen;
        status = CheckReplay(replay, [&](const std::string& line) {
            std::printf("  %s\n", line.c_str());
            lines.push_back(line);
        });
    }
    EXPECT_EQ(status, kReplayMatches);
    ASSERT_EQ(lines.size(), seen.size() + 2) << "a line a level and the total";
    EXPECT_EQ(lines[0].rfind("level 1  lost  hull " + std::to_string(seen[0].hull), 0), 0u)
        << lines[0];
    EXPECT_NE(lines.back().find("left during level"), std::string::npos) << lines.back();
}

}  // namespace
