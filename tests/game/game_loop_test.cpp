/*
 * Drives the game loop by hand against a clock that moves only when a test advances it, and checks
 * when a level ticks, stands still and ends. The tests write an outcome straight into the global
 * records, run PlayTick for the play alone or GameLoopPass for a pass with its timing, window and
 * screen checks, then read the flags and the screen back. Since the records are shared, table
 * tests that need fresh flags call SetUp again for each case. That does not turn the clock back,
 * so times that must lie a given distance in the past are set from clock.Now().
 */
#include "game/game_loop.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/pause.h"
#include "game/records.h"
#include "game/shell_flags.h"
#include "game/tick_clock.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "render/display_surfaces.h"

namespace {

class GameLoopTest : public testing::Test {
protected:
    void SetUp() override {
        surface = platform::Surface::Create(800, 600);
        // Taken after the assignment above: a repeated SetUp frees the earlier surface, and the
        // old raw pointer would dangle.
        backBuffer = surface.get();
        ShellFlags = ShellFlagsRecord{};
        LevelState = LevelStateRecord{};
        Ship = ShipRecord{};
        Game.screen = Screen::kPlaying;
        Game.level = 3;
        Game.lives = 2;
        ShellFlags.gameRunning = 1;
        ShellFlags.gameThreadIdle = 0;
        // With the clock at 20000 this makes a level time of 19000 ms. The lastTick of 0 leaves
        // the first pass long overdue, so it ticks without a wait.
        LevelState.startTick = 1000;
        LevelState.lastTick = 0;
    }
    void TearDown() override {
        backBuffer = nullptr;
        // The window state belongs to the platform layer and outlasts the fixture, so a test that
        // ended hidden would hold up play in the next one.
        platform::SetWindowActive(true);
    }

    // Passes of the loop every 7 ms for `ms` of the clock, the window shown or hidden.
    void PassFor(uint32_t ms, bool shown) {
        platform::SetWindowActive(shown);
        // The step is the loop's shortest tick interval, so each pass is due. The clock moves
        // after the pass: PassFor(4004, false) makes 572 passes and leaves the clock 4004 ms on,
        // and PassFor(1, true) makes one pass and then adds 7.
        for (uint32_t t = 0; t < ms; t += 7) {
            GameLoopPass(clock.Now());
            clock.Advance(7);
        }
    }

    TickClock clock{20000};
    std::unique_ptr<platform::Surface> surface;
};

TEST_F(GameLoopTest, LevelEndsFiveSecondsAfterTheOutcome) {
    using enum Screen;
    struct Case {
        const char* name;
        int custom, landed, lives;
        int32_t sinceEnd;
        // what follows
        int levelRequested, retryLevel, resultsShown, gameRunning;
        Screen screen;
        int paramsRequested;
    };
    const Case cases[] = {
        {"lost with lives left replays", 0, 0, 2, 5000, 1, 1, 0, 1, kPlaying, 1},
        {"landed shows the results", 0, 1, 2, 5000, 0, 0, 1, 1, kPlaying, 1},
        {"last life lost is game over", 0, 0, 0, 6000, 0, 0, 0, 1, kGameOver, 1},
        {"custom lost goes back to its screen", 1, 0, 0, 5000, 0, 0, 0, 0, kCustomLevel, 1},
        {"custom landed shows the results", 1, 1, 1, 5000, 0, 0, 1, 1, kPlaying, 1},
        {"not yet", 0, 0, 2, 4999, 0, 0, 0, 1, kPlaying, 0},
        // A pause that ends as the tick starts moves the outcome's time past the tick's.
        {"a millisecond after this tick", 0, 1, 2, -1, 0, 0, 0, 1, kPlaying, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        ShellFlags.customActive = c.custom;
        ShellFlags.customRequested = c.custom;
        // A key pressed during play must not dismiss the result screen that follows, so ending the
        // level clears it. Where the level goes on, the press has to survive the tick.
        ShellFlags.keyPressed = 1;
        Ship.landed = c.landed;
        Ship.hull = c.landed ? 80 : 0;
        Game.lives = c.lives;
        // The age of the outcome has to be taken as signed. With -1 endTick is 20001, and 20000 -
        // 20001 read as unsigned would be over four billion, far past 5000, and would end the
        // level at once.
        LevelState.endTick = clock.Now() - c.sinceEnd;
        PlayTick();
        EXPECT_EQ(ShellFlags.levelRequested, c.levelRequested) << c.name;
        EXPECT_EQ(ShellFlags.retryLevel, c.retryLevel) << c.name;
        EXPECT_EQ(LevelState.resultsShown, c.resultsShown) << c.name;
        EXPECT_EQ(ShellFlags.gameRunning, c.gameRunning) << c.name;
        EXPECT_EQ(Game.screen, c.screen) << c.name;
        EXPECT_EQ(ShellFlags.paramsRequested, c.paramsRequested) << c.name;
        EXPECT_EQ(ShellFlags.keyPressed, c.paramsRequested ? 0 : 1) << c.name;
        if (c.custom && !c.landed) {
            EXPECT_EQ(ShellFlags.customRequested, 0) << c.name;
            EXPECT_EQ(ShellFlags.customActive, 0) << c.name;
        }
    }
}

TEST_F(GameLoopTest, ResultScreenWaitsForAKey) {
    using enum Screen;
    struct Case {
        int custom;
        int levelRequested, gameRunning;
        Screen screen;
    };
    // A normal level asks for a level and keeps the run going; a custom one stops the run and
    // returns to its own screen.
    const Case cases[] = {{0, 1, 1, kPlaying}, {1, 0, 0, kCustomLevel}};
    for (const Case& c : cases) {
        SetUp();
        ShellFlags.customActive = c.custom;
        Ship.landed = 1;
        LevelState.endTick = 100;
        // The outcome is 19900 ms old and the results are already up, so time alone would long
        // since have let the level go on. Only the key may do that.
        LevelState.resultsShown = 1;
        PlayTick();
        EXPECT_EQ(ShellFlags.levelRequested, 0) << "no key yet";
        EXPECT_EQ(ShellFlags.paramsRequested, 0);
        ShellFlags.keyPressed = 1;
        PlayTick();
        EXPECT_EQ(ShellFlags.levelRequested, c.levelRequested) << c.custom;
        EXPECT_EQ(ShellFlags.gameRunning, c.gameRunning) << c.custom;
        EXPECT_EQ(Game.screen, c.screen) << c.custom;
        EXPECT_EQ(ShellFlags.paramsRequested, 1) << c.custom;
        EXPECT_EQ(ShellFlags.keyPressed, 0) << c.custom;
    }
}

TEST_F(GameLoopTest, LevelClockStopsAtTheOutcome) {
    struct Case {
        const char* name;
        int hull, inBlackHole;
        uint32_t endTick;
        int32_t expected;
        uint32_t endTickAfter;
    };
    const Case cases[] = {
        {"running", 100, 0, kTimeNotSet, 19000, kTimeNotSet},
        {"hull gone stops it now", 0, 0, kTimeNotSet, 19000, 20000},
        {"swallowed", -1, 1, kTimeNotSet, 19000, 20000},
        {"caught", 50, 1, kTimeNotSet, 19000, 20000},
        {"stopped before", 0, 0, 4000, 3000, 4000},
    };
    for (const Case& c : cases) {
        Ship.hull = c.hull;
        Ship.inBlackHole = c.inBlackHole;
        LevelState.endTick = c.endTick;
        // Reading the level time also records the outcome: with the hull gone or the craft in a
        // hole, the call stores the present time in endTick, but keeps one already set. So 4000 -
        // 1000 gives 3000 however late it is asked, and the other cases give 20000 - 1000.
        EXPECT_EQ(LevelTimeMs(), c.expected) << c.name;
        EXPECT_EQ(LevelState.endTick, c.endTickAfter) << c.name;
    }
}

TEST_F(GameLoopTest, TicksAtMostEverySevenMillisecondsAndOnlyWhenItsScreenIsUp) {
    using enum Screen;
    struct Case {
        const char* name;
        uint32_t sinceLast;
        int windowActive;
        Screen screen;
        int paused;
        bool ticked;  // lastTick taken
        bool played;  // the level end was looked at
    };
    const Case cases[] = {
        {"due", 7, 1, kPlaying, 0, true, true},
        {"too early", 6, 1, kPlaying, 0, false, false},
        {"paused", 7, 1, kPlaying, 1, true, false},
        {"minimised", 7, 0, kPlaying, 0, true, false},
        {"a menu screen", 7, 1, kHighScores, 0, true, false},
    };
    for (const Case& c : cases) {
        SetUp();
        platform::SetWindowActive(c.windowActive);
        Game.screen = c.screen;
        LevelState.paused = c.paused;
        // At 6000 ms the outcome is past its five seconds, so a tick that really plays raises
        // paramsRequested. That tells it from a tick that only took lastTick.
        LevelState.endTick = clock.Now() - 6000;
        LevelState.lastTick = clock.Now() - c.sinceLast;
        GameLoopPass(clock.Now());
        EXPECT_EQ(LevelState.lastTick == clock.Now(), c.ticked) << c.name;
        EXPECT_EQ(ShellFlags.paramsRequested == 1, c.played) << c.name;
    }
}

// While the window is hidden (minimised) the level stands still as in a pause: when it is
// shown again the level clock and the outcome's five seconds move on by the time hidden.
TEST_F(GameLoopTest, AHiddenWindowHoldsTheLevelAsAPauseDoes) {
    using enum Screen;
    struct Case {
        const char* name;
        Screen screen;
        int paused;
        uint32_t moved;  // how far the level's times move
    };
    const Case cases[] = {
        {"playing", kPlaying, 0, 4004},
        {"paused before: the pause holds it", kPlaying, 1, 0},
        {"the game-over picture", kGameOver, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Game.screen = c.screen;
        LevelState.paused = c.paused;
        LevelState.endTick = clock.Now() - 1000;  // landed a second ago
        const uint32_t start = LevelState.startTick;
        const uint32_t end = LevelState.endTick;
        // In the playing case an unmoved outcome would be 1000 + 4004 = 5004 ms old at the shown
        // pass, and the level would end. Moved on by 4004, it is still 1000 ms old.
        PassFor(4004, false);
        PassFor(1, true);
        EXPECT_EQ(LevelState.startTick, start + c.moved);
        EXPECT_EQ(LevelState.endTick, end + c.moved);
        EXPECT_EQ(ShellFlags.paramsRequested, 0) << "the outcome has had one of its five seconds";
        EXPECT_EQ(LevelState.hiddenTick, kTimeNotSet);
    }
}

TEST_F(GameLoopTest, APauseTakenWhileHiddenCountsFromTheHiding) {
    const uint32_t start = LevelState.startTick;
    PassFor(1001, false);
    LevelState.pauseTick = clock.Now();
    LevelState.paused = 1;
    PassFor(3003, false);
    PassFor(1, true);
    EXPECT_EQ(LevelState.startTick, start) << "nothing moves while the pause holds";
    clock.Advance(2000);
    ResumeFromPause(clock.Now());
    // The resume makes up for the whole standstill in one move, 6011 ms: hidden before the pause,
    // hidden during it, the 7 that PassFor adds after the shown pass, and the last wait. Counting
    // from pauseTick would lose the first 1001.
    EXPECT_EQ(LevelState.startTick, start + 1001 + 3003 + 7 + 2000);
}

TEST_F(GameLoopTest, GameOverTickHandsOverToTheHighScores) {
    Game.screen = Screen::kGameOver;
    // One millisecond short of twelve seconds keeps the picture. The next 7 ms, the least that
    // lets another tick through, make it 12006 and end it.
    LevelState.gameOverTick = clock.Now() - 11999;
    LevelState.lastTick = 0;
    GameLoopPass(clock.Now());
    EXPECT_EQ(Game.screen, Screen::kGameOver);
    clock.Advance(7);
    GameLoopPass(clock.Now());
    EXPECT_EQ(Game.screen, Screen::kHighScores);
    EXPECT_EQ(ShellFlags.gameRunning, 0);
}

}  // namespace
