// The level's set-up, run on the test's own thread as the game thread runs it: with the
// front end gone and no audio thread there is nothing to park, and the manual clock's
// sleeps pass the last loading screen.
#include "game/level_setup.h"

#include <gtest/gtest.h>

#include <memory>

#include "audio/sound_catalogue.h"
#include "game/game_loop.h"
#include "game/level_generator.h"
#include "game/level_sprites.h"
#include "game/records.h"
#include "game/shell_flags.h"
#include "game/tick_clock.h"
#include "level_fixture.h"
#include "platform/clock.h"

namespace {

class LevelSetUp : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        Game.level = 1;
        GenerateLevel(1);
    }

    TickClock clock{50000};
};

TEST_F(LevelSetUp, MakesTheLevelAndStartsItsClockAfterTheLastLoadingScreen) {
    const uint32_t start = clock.Now();
    SetUpLevel();
    EXPECT_NE(shipSprite, nullptr);
    EXPECT_NE(static_cast<OggSound*>(photonHitSound), nullptr) << "the last effect";
    EXPECT_NE(static_cast<OggSound*>(boosterSound), nullptr);
    EXPECT_TRUE(levelMusic->Playing());
    EXPECT_GE(LevelState.startTick - start, 2000u);
    EXPECT_EQ(ShellFlags.pauseAllowed, 1);
    EXPECT_EQ(ShellFlags.levelLoading, 0);
}

// The program closing (the game thread told to stop, as the close leaves it) before the
// sounds: none is decoded, the last loading screen is not waited out and nothing starts.
TEST_F(LevelSetUp, AClosingProgramStopsTheLoadingAtTheSoundsAndStartsNothing) {
    ShellFlags.gameRunning = 0;
    const uint32_t start = clock.Now();
    SetUpLevel();
    EXPECT_NE(shipSprite, nullptr) << "the pictures come before the sounds";
    EXPECT_EQ(static_cast<OggSound*>(winMusic), nullptr) << "the first effect";
    EXPECT_EQ(static_cast<OggSound*>(boosterSound), nullptr);
    EXPECT_FALSE(levelMusic->Playing());
    EXPECT_LT(clock.Now() - start, 2000u);
    EXPECT_EQ(ShellFlags.pauseAllowed, 0);
    EXPECT_EQ(ShellFlags.levelLoading, 0) << "the other threads were let go again";
}

}  // namespace
