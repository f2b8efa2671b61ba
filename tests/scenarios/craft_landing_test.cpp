// The craft flown through the whole program by a scripted pilot on the keyboard: landings,
// the result screen, a custom level, and a career that ends in the game over and the table.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "frontend/game_start.h"
#include "game/game_loop.h"
#include "game/records.h"
#include "game/results.h"
#include "game/shell_flags.h"
#include "game/ship_landing.h"
#include "persist/high_scores.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/keyboard.h"
#include "support/game_run.h"
#include "support/level_shortcuts.h"

namespace {

namespace fs = std::filesystem;
using level_shortcuts::ClearObstacles;
using level_shortcuts::SetDownAtRest;

constexpr float kNearTheBottom = 9700.0f;  // the view that far down: the ground is in sight
// What a plain build on an idle machine needs (see slowness.h): a level's set-up, with its
// last loading screen's two seconds; a screen's answer to a key; the pilot's flight.
constexpr uint32_t kStepPlainMs = 8000;
constexpr uint32_t kScreenPlainMs = 3000;
constexpr uint32_t kFlightPlainMs = 30000;

bool Playing() {
    return Game.screen == Screen::kPlaying && ShellFlags.pauseAllowed && !ShellFlags.levelLoading &&
           !ShellFlags.frontEndParked && !ShellFlags.gameThreadIdle;
}

bool BriefingUp() {
    return ShellFlags.gameThreadIdle && !ShellFlags.paramsRequested && !ShellFlags.planetIntro;
}

// Past the new-planet picture of a new career.
void PassThePlanetPicture(GameDriver& game) {
    ASSERT_TRUE(game.WaitFor([] { return ShellFlags.paramsRequested == 0; }, kScreenPlainMs));
    ASSERT_TRUE(game.TapUntil(
        platform::kScanSpace, [] { return ShellFlags.planetIntro == 0; }, kScreenPlainMs));
}

// Something drawn across the title line at y 50 (the briefing's, or the result screen's).
bool TitleShown(const std::vector<uint16_t>& screen) {
    for (int y = 50; y < 74; ++y) {
        for (int x = 272; x < 528; ++x) {
            if (screen[y * 800 + x] != 0) {
                return true;
            }
        }
    }
    return false;
}

void Press(uint8_t code, bool down) {
    if (platform::Keyboard* keyboard = platform::CurrentKeyboard()) {
        keyboard->QueueKey(code, down);
    }
}

// From the briefing into play, with the level emptied first.
void StartEmptyLevel(GameDriver& game) {
    ASSERT_TRUE(game.WaitFor(BriefingUp, kStepPlainMs)) << "the briefing";
    ClearObstacles();
    ASSERT_TRUE(game.TapUntil(
        platform::kScanSpace, [] { return ShellFlags.levelLoading == 1; }, kScreenPlainMs));
    ASSERT_TRUE(game.WaitFor(Playing, kStepPlainMs)) << "the level is set up and runs";
}

// A new career's first level, emptied, from the new-planet picture into play.
void StartEmptyCareer(GameDriver& game) {
    StartCareerGame("Pilot");
    PassThePlanetPicture(game);
    StartEmptyLevel(game);
}

// The pilot: the view is taken near the bottom, then the booster is held whenever the
// craft sinks faster than it should at its height, slowest near the ground.
void FlyToLanding(GameDriver& game) {
    for (int tries = 0; tries < 20 && Ship.descent < kNearTheBottom; ++tries) {
        Ship.descent = kNearTheBottom;  // the game thread may overwrite a store
        game.Let(20);
    }
    bool boosting = false;
    // The pilot looks before every millisecond of the game's time, and steers.
    EXPECT_TRUE(game.WaitFor(
        [&] {
            if (Ship.landed || Ship.hull <= 0) {
                return true;
            }
            float sink = Ship.fallSpeed - Ship.climbSpeed;
            bool want = sink > (Ship.y > 500.0f ? 0.3f : 2.0f);
            if (want != boosting) {
                Press(platform::kScanUp, want);
                boosting = want;
            }
            return false;
        },
        kFlightPlainMs))
        << "the landing";
    if (boosting) {
        Press(platform::kScanUp, false);
    }
}

// Steers into the left belt, made deadly, until the craft is lost and the level's time
// stops.
void RideTheBelt(GameDriver& game) {
    int32_t lives = Game.lives;
    Press(platform::kScanLeft, true);
    EXPECT_TRUE(
        game.WaitFor([&] { return Game.lives == lives - 1 && LevelState.endTick != kTimeNotSet; },
                     kFlightPlainMs));
    Press(platform::kScanLeft, false);
}

// The time bonus a level pays: all of it for a landing within its time limit on the
// level's own clock, nothing after.
int32_t EarnedTimeBonus(uint32_t limitSeconds, int32_t bonus) {
    return LevelState.endTick - LevelState.startTick < limitSeconds * 1000 ? bonus : 0;
}

// Level 1 pays 15 for a landing within 50 s.
int32_t LevelOneTimeBonus() {
    return EarnedTimeBonus(50, 15);
}

// The result screen comes five seconds after the landing.
testing::AssertionResult ResultScreenInTime(GameDriver& game) {
    return game.WaitForGameTime([] { return LevelState.resultsShown == 1; }, LevelState.endTick,
                                kOutcomeMs);
}

std::string LineAt(int32_t y) {
    for (const ResultLine& line : ResultScreenLines()) {
        if (line.y == y) {
            return line.text;
        }
    }
    return "";
}

using Bytes = std::vector<uint8_t>;

Bytes ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// A table every result beats: agreeing copies of fifteen entries of 1 point.
void WriteLowTable() {
    Bytes bytes(360, 0);
    for (int i = 0; i < 15; ++i) {
        uint8_t* record = &bytes[i * 24];
        std::memcpy(record, "Low", 3);
        record[12] = static_cast<uint8_t>(i + 1);
        record[16] = 1;
        record[20] = 1;
    }
    HighScorePaths paths = PlayerHighScorePaths();
    for (const fs::path& path : {paths.first, paths.second, paths.third.value()}) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), 360);
    }
}

TEST(CraftLanding, CareerLevelOneLandsShowsItsScoreAndLeadsToLevelTwo) {
    GameRunResult run = RunGame([](GameDriver& game) {
        StartEmptyCareer(game);
        ASSERT_FALSE(testing::Test::HasFatalFailure());
        FlyToLanding(game);
        ASSERT_EQ(Ship.landed, 1) << "the pilot lands";
        EXPECT_EQ(Ship.hull, 100);
        EXPECT_EQ(Game.level, 2);
        const int32_t bonus = LevelOneTimeBonus();
        const std::string score = std::to_string(22 + bonus);
        EXPECT_EQ(Game.score, 22 + bonus) << "15 for the level, 7 for the hull's half, the bonus";
        ASSERT_TRUE(ResultScreenInTime(game));
        EXPECT_TRUE(game.WaitFor([&] { return TitleShown(game.Screen()); }, kScreenPlainMs));
        EXPECT_EQ(LineAt(106), "Level Score: 15");
        EXPECT_EQ(LineAt(132), "Hull Strength: 100%");
        EXPECT_EQ(LineAt(158), "Time Bonus: " + std::to_string(bonus));
        EXPECT_EQ(LineAt(210), "Score for this level: " + score);
        EXPECT_EQ(LineAt(262), "Old Total Score: 0");
        EXPECT_EQ(LineAt(288), "New Total Score: " + score);
        ASSERT_TRUE(game.TapUntil(
            platform::kScanSpace, [] { return ShellFlags.gameThreadIdle == 1; }, kScreenPlainMs));
        ASSERT_TRUE(game.WaitFor(BriefingUp, kStepPlainMs)) << "the next briefing";
        EXPECT_EQ(Game.level, 2);
        EXPECT_TRUE(game.WaitFor([&] { return TitleShown(game.Screen()); }, kScreenPlainMs));
    });
    EXPECT_EQ(run.status, 0);
}

TEST(CraftLanding, CustomLevelLandsAndReturnsToTheCustomScreen) {
    GameRunResult run = RunGame([](GameDriver& game) {
        StartCustomGame(CustomSettings{});
        StartEmptyLevel(game);
        ASSERT_FALSE(testing::Test::HasFatalFailure());
        FlyToLanding(game);
        ASSERT_EQ(Ship.landed, 1);
        // A custom level pays 50 for a landing within 60 s.
        const int32_t bonus = EarnedTimeBonus(60, 50);
        const std::string score = std::to_string(100 + bonus);
        EXPECT_EQ(Game.score, 100 + bonus) << "the hull and the custom bonus";
        ASSERT_TRUE(ResultScreenInTime(game));
        EXPECT_EQ(LineAt(132), "Time Bonus: " + std::to_string(bonus));
        EXPECT_EQ(LineAt(210), "Score: " + score);
        EXPECT_EQ(LineAt(262), "Total Score: " + score);
        ASSERT_TRUE(game.TapUntil(
            platform::kScanSpace, [] { return ShellFlags.gameThreadIdle == 1; }, kScreenPlainMs));
        EXPECT_EQ(Game.screen, Screen::kCustomLevel);
        EXPECT_EQ(ShellFlags.gameRunning, 0);
        EXPECT_EQ(ShellFlags.customActive, 0);
    });
    EXPECT_EQ(run.status, 0);
}

TEST(CraftLanding, CareerEndsInTheGameOverAndItsScoreEntersAllThreeCopies) {
    WriteLowTable();
    int32_t score = -1;
    GameRunResult run = RunGame([&score](GameDriver& game) {
        StartEmptyCareer(game);
        ASSERT_FALSE(testing::Test::HasFatalFailure());
        FlyToLanding(game);
        ASSERT_EQ(Ship.landed, 1);
        score = 22 + LevelOneTimeBonus();
        ASSERT_TRUE(ResultScreenInTime(game));
        ASSERT_TRUE(game.TapUntil(
            platform::kScanSpace, [] { return ShellFlags.gameThreadIdle == 1; }, kScreenPlainMs));
        for (int life = 3; life > 0; --life) {
            SCOPED_TRACE(life);
            ASSERT_TRUE(game.WaitFor(BriefingUp, kStepPlainMs));
            LevelParams.beltDamage = 100;  // one touch of these belts destroys the craft
            StartEmptyLevel(game);
            ASSERT_FALSE(testing::Test::HasFatalFailure());
            RideTheBelt(game);
            EXPECT_EQ(Game.lives, life - 1);
        }
        ASSERT_TRUE(game.WaitForGameTime([] { return Game.screen == Screen::kGameOver; },
                                         LevelState.endTick, kOutcomeMs))
            << "the game over five seconds after the last loss";
        game.BetweenFrames([] {});  // the tick that started it has stamped its time
        EXPECT_GT(GameDriver::LitPixels(game.Screen()), 0);
        ASSERT_TRUE(game.WaitForGameTime([] { return Game.screen == Screen::kHighScores; },
                                         LevelState.gameOverTick, kGameOverMs))
            << "the high-score screen twelve seconds later";
        EXPECT_EQ(ShellFlags.gameRunning, 0);
    });
    EXPECT_EQ(run.status, 0);
    HighScorePaths paths = PlayerHighScorePaths();
    Bytes first = ReadBytes(paths.first);
    ASSERT_EQ(first.size(), 360u);
    EXPECT_EQ(ReadBytes(paths.second), first);
    EXPECT_EQ(ReadBytes(paths.third.value()), first);
    ASSERT_EQ(LoadHighScores(), 1);
    const HighScoreEntry* best = nullptr;
    for (const HighScoreEntry& entry : highScores) {
        if (entry.rank == 1) {
            best = &entry;
        }
    }
    ASSERT_NE(best, nullptr);
    EXPECT_STREQ(best->name, "Pilot");
    EXPECT_EQ(best->score, score);
    EXPECT_EQ(best->level, 2);
}

// Landed, the craft is home. Set down at rest, it lands; then the belts, made deadly, strike
// it on every tick of the five seconds before the result screen, and it keeps its hull,
// its life and the score the landing made.
TEST(CraftLanding, ALandedCraftSurvivesAHitAfterTheLanding) {
    GameRunResult run = RunGame([](GameDriver& game) {
        StartEmptyCareer(game);
        ASSERT_FALSE(testing::Test::HasFatalFailure());
        game.BetweenFrames(SetDownAtRest);
        ASSERT_TRUE(game.WaitFor([] { return Ship.landed == 1; }, kScreenPlainMs));
        const int32_t hull = Ship.hull;
        const int32_t score = Game.score;
        const int32_t lives = Game.lives;
        game.BetweenFrames([] {
            LevelParams.beltDamage = 100;
            Ship.x = 10.0f;  // into the left belt, which throws it back on every tick
        });
        ASSERT_TRUE(ResultScreenInTime(game));
        EXPECT_FLOAT_EQ(Ship.x, 16.0f) << "the belt held it against its edge";
        EXPECT_EQ(Ship.hull, hull);
        EXPECT_EQ(Ship.alive, 1);
        EXPECT_EQ(Game.lives, lives);
        EXPECT_EQ(Game.score, score);
        EXPECT_EQ(LineAt(132), "Hull Strength: " + std::to_string(hull) + "%");
    });
    EXPECT_EQ(run.status, 0);
}

// The window hidden (minimised) for four seconds at the start of a level whose time limit
// is two seconds more than its flight so far, and the craft put down at rest as it is shown
// again: the hidden time does not count, and the level earns its time bonus.
TEST(CraftLanding, AMinimisedLevelKeepsItsTimeBonus) {
    GameRunResult run = RunGame([](GameDriver& game) {
        StartEmptyCareer(game);
        ASSERT_FALSE(testing::Test::HasFatalFailure());
        game.BetweenFrames([] {
            const uint32_t flown = platform::GetTickCount() - LevelState.startTick;
            LevelParams.timeLimit = static_cast<int32_t>(flown / 1000 + 2);
            platform::SetWindowActive(false);
        });
        game.Let(4000);
        game.BetweenFrames([] {
            SetDownAtRest();
            platform::SetWindowActive(true);
        });
        ASSERT_TRUE(game.WaitFor([] { return Ship.landed == 1; }, kScreenPlainMs));
        EXPECT_EQ(LevelTimeBonus(), 15);
        EXPECT_EQ(Game.score, 37) << "15 for the level, 7 for the hull's half, 15 bonus";
        ASSERT_TRUE(ResultScreenInTime(game));
        EXPECT_EQ(LineAt(158), "Time Bonus: 15");
    });
    EXPECT_EQ(run.status, 0);
}

}  // namespace
