// The level's set-up, run on the test's own thread as the game thread runs it: with the
// front end gone and no audio thread there is nothing to park, and the manual clock's
// sleeps pass the last loading screen.
#include "game/level_setup.h"

#include <gtest/gtest.h>

#include <memory>

#include "audio/sound_catalogue.h"
#include "audio/sound_manager.h"
#include "game/game_loop.h"
#include "game/level_generator.h"
#include "game/level_sprites.h"
#include "game/records.h"
#include "game/shell_flags.h"
#include "game/tick_clock.h"
#include "platform/clock.h"
#include "platform/sound_device.h"
#include "platform/surface.h"
#include "render/display_surfaces.h"
#include "render/fonts.h"
#include "render/pixel_format.h"

namespace {

class LevelSetUp : public testing::Test {
protected:
    void SetUp() override {
        InitPixelFormatFromMasks(0x07E0, 0x001F);
        screen = platform::Surface::Create(800, 600);
        backBuffer = screen.get();
        LoadFonts();
        directSound = platform::SoundDevice::CreateManual();
        InitSoundManager();
        ShellFlags = ShellFlagsRecord{};
        ShellFlags.frontEndDone = 1;
        ShellFlags.gameRunning = 1;
        Game.level = 1;
        GenerateLevel(1);
    }

    void TearDown() override {
        CleanupLevel();
        ShutdownSoundManager();
        directSound->Release();
        directSound = nullptr;
        FreeFonts();
        backBuffer = nullptr;
    }

    TickClock clock{50000};
    std::unique_ptr<platform::Surface> screen;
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
