#pragma once
// What a level's set-up and its ticks need around them, run on the test's own thread as the
// game thread runs them: a back buffer of the screen's size in 5-6-5, the fonts, the sound
// manager on a manual device, and the run's flags saying the front end is gone (nothing to
// park) and a level runs. The level made is freed after each test.
#include <gtest/gtest.h>

#include <memory>

#include "audio/sound_catalogue.h"
#include "audio/sound_manager.h"
#include "game/game_loop.h"
#include "game/shell_flags.h"
#include "platform/sound_device.h"
#include "platform/surface.h"
#include "render/display_surfaces.h"
#include "render/fonts.h"
#include "render/pixel_format.h"

class LevelFixture : public testing::Test {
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
    }

    void TearDown() override {
        CleanupLevel();
        ShutdownSoundManager();
        directSound->Release();
        directSound = nullptr;
        FreeFonts();
        backBuffer = nullptr;
    }

    std::unique_ptr<platform::Surface> screen;
};
