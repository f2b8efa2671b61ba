// One level played twice from the same start through the whole program: the same seed, the
// same parameters (the replay after a lost life) and the same keys, tick for tick. What a
// tick does follows from its time, the keys and the random numbers alone, so both tries end
// alike: in the same tick, with the same hull, score and place of the craft.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>

#include "frontend/game_start.h"
#include "game/game_loop.h"
#include "game/level_setup.h"
#include "game/records.h"
#include "game/shell_flags.h"
#include "platform/keyboard.h"
#include "support/game_run.h"

namespace {

constexpr uint32_t kSeed = 20260117;
// What a plain build on an idle machine needs (see slowness.h): a screen's answer to a
// key; a level's set-up with its last loading screen's two seconds; a try, flown to its
// end and its outcome's five seconds.
constexpr uint32_t kScreenPlainMs = 3000;
constexpr uint32_t kLoadingPlainMs = 8000;
constexpr uint32_t kTryPlainMs = 60000;

// The keys from a tick of the try on, until the next change: the same on every try. Into
// the left belt, with the booster now and then, and back out to the right once.
struct KeyChange {
    uint32_t tick;  // the first tick that has them, counted from 1
    int32_t left, right, booster;
};
constexpr KeyChange kKeys[] = {
    {2, 1, 0, 0},   {100, 1, 0, 1}, {130, 1, 0, 0}, {300, 0, 1, 0},
    {340, 1, 0, 1}, {360, 1, 0, 0}, {450, 1, 0, 1}, {480, 1, 0, 0},
};

// How a try ended, as the tick that ended it left it.
struct Outcome {
    int32_t landed = 0;
    int32_t hull = 0;
    int32_t score = 0;
    int32_t livesLost = 0;
    uint32_t ticks = 0;  // from the try's first tick to the one that ended it
    float x = 0;
    float descent = 0;
};

// Level 1 as the generator may make it, with its counts fixed here (the generator draws
// them from the start-up's seed, the time): with the level's seed fixed too, the test
// flies the same level on every run. Belts that take a fifth of the hull at a touch end a
// try after the last key change.
void FixLevelOne() {
    LevelParams.largeDebris = 60;
    LevelParams.mediumDebris = 82;
    LevelParams.smallDebris = 104;
    LevelParams.meteors = 16;
    LevelParams.storms = 9;
    LevelParams.stormCapacity = 12;
    for (Shared<int32_t>& count : LevelParams.powerups) {
        count = 0;
    }
    LevelParams.powerups[kAddHealth] = 2;
    LevelParams.powerups[kAddEnergy] = 1;
    LevelParams.beltDamage = 20;
}

bool BriefingUp() {
    return ShellFlags.gameThreadIdle && !ShellFlags.paramsRequested && !ShellFlags.planetIntro;
}

// The level's tick loop runs: set up, and ticking.
bool Ticking() {
    return ShellFlags.pauseAllowed && !ShellFlags.levelLoading && !ShellFlags.gameThreadIdle &&
           LevelState.playTicks > 0;
}

bool OutcomeShown() {
    return LevelState.endTick != kTimeNotSet;
}

// The ticks come every 7 ms of the game's time (the paced clock waits for each): tick n of
// the try is at its first tick's time plus 7 (n - 1). A tick stamps its time before it
// counts itself, so the time tells which tick runs even while one does.
uint32_t TickNumber(uint32_t firstTick, uint32_t at) {
    return (at - firstTick) / kTickPeriodMs + 1;
}

// Sets the keys that `change` gives from its tick on, between the tick before it and it.
// The game's time stands still between two waits of the test, and the wait ends a
// millisecond before the next tick is due: the keys are in place before that tick and
// after the last one (the screen's lock waits out a tick still running).
void KeyFrom(GameDriver& game, uint32_t firstTick, const KeyChange& change) {
    ASSERT_TRUE(game.WaitFor(
        [&] {
            uint32_t last = LevelState.lastTick;
            return OutcomeShown() || (TickNumber(firstTick, last) + 1 == change.tick &&
                                      GameDriver::GameNow() - last == kTickPeriodMs - 1);
        },
        kTryPlainMs))
        << "tick " << change.tick;
    game.BetweenFrames([&] {
        Keys.left = change.left;
        Keys.right = change.right;
        Keys.booster = change.booster;
    });
}

// From the briefing, one try of the level: set up, flown with the keys above until the
// craft is lost, and on to the replay the lost life asks for.
Outcome PlayATry(GameDriver& game) {
    Outcome outcome;
    EXPECT_TRUE(game.WaitFor(BriefingUp, kLoadingPlainMs)) << "the briefing";
    EXPECT_TRUE(game.TapUntil(
        platform::kScanSpace, [] { return ShellFlags.levelLoading == 1; }, kScreenPlainMs))
        << "the loading";
    EXPECT_TRUE(game.WaitFor(Ticking, kLoadingPlainMs)) << "the level's first tick";
    uint32_t firstTick = 0;
    game.BetweenFrames(
        [&] { firstTick = LevelState.lastTick - kTickPeriodMs * (LevelState.playTicks - 1); });
    const int32_t lives = Game.lives;
    for (const KeyChange& change : kKeys) {
        KeyFrom(game, firstTick, change);
    }
    EXPECT_TRUE(game.WaitFor(OutcomeShown, kTryPlainMs)) << "the craft lost";
    game.BetweenFrames([&] {
        outcome.landed = Ship.landed;
        outcome.hull = Ship.hull;
        outcome.score = Game.score;
        outcome.livesLost = lives - Game.lives;
        outcome.ticks = TickNumber(firstTick, LevelState.endTick);
        outcome.x = Ship.x;
        outcome.descent = Ship.descent;
        Keys = KeysRecord{};
    });
    EXPECT_TRUE(game.WaitFor([] { return ShellFlags.retryLevel == 1; }, kTryPlainMs))
        << "the replay asked for";
    return outcome;
}

TEST(SameStart, ALevelPlayedAgainWithTheSameKeysEndsInTheSameTickTheSameWay) {
    Outcome first;
    Outcome second;
    GameRunResult run = RunGame([&](GameDriver& game) {
        FixLevelSeed(kSeed);
        StartCareerGame("Pilot");
        ASSERT_TRUE(game.WaitFor([] { return ShellFlags.paramsRequested == 0; }, kScreenPlainMs));
        FixLevelOne();
        ASSERT_TRUE(game.TapUntil(
            platform::kScanSpace, [] { return ShellFlags.planetIntro == 0; }, kScreenPlainMs));
        first = PlayATry(game);
        second = PlayATry(game);
    });
    FixLevelSeed(std::nullopt);
    EXPECT_EQ(run.status, 0);
    std::printf("each try: lost in tick %u, hull %d, at x %.3f, descent %.3f\n", first.ticks,
                first.hull, first.x, first.descent);
    EXPECT_EQ(first.landed, 0) << "the belts and the debris took the craft";
    EXPECT_LE(first.hull, 0);
    EXPECT_EQ(first.livesLost, 1);
    EXPECT_GT(first.ticks, kKeys[std::size(kKeys) - 1].tick) << "every key change was flown";
    EXPECT_EQ(second.landed, first.landed);
    EXPECT_EQ(second.hull, first.hull);
    EXPECT_EQ(second.score, first.score);
    EXPECT_EQ(second.livesLost, first.livesLost);
    EXPECT_EQ(second.ticks, first.ticks);
    EXPECT_EQ(second.x, first.x);
    EXPECT_EQ(second.descent, first.descent);
}

}  // namespace
