#pragma once
// A level as the craft sees it: fresh records on planet 1, an 800x600 back buffer, the
// craft's sprites and a manual clock. No sound exists, so every effect is skipped.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "game/level.h"
#include "game/level_sprites.h"
#include "game/records.h"
#include "game/shell_flags.h"
#include "game/tick_clock.h"
#include "persist/options_file.h"
#include "platform/clock.h"
#include "platform/surface.h"
#include "render/display_surfaces.h"
#include "render/pixel_format.h"
#include "render/sprite.h"

namespace craft_test {

class CraftTest : public testing::Test {
protected:
    static constexpr uint32_t kStart = 100000;

    void SetUp() override { Reset(); }
    void TearDown() override { FreeSprites(); }

    // A fresh level; tables of cases call it for every case.
    void Reset() {
        FreeSprites();
        clock_.Set(kStart);
        InitPixelFormatFromMasks(0x07E0, 0x001F);
        buffer_ = platform::Surface::Create(800, 600);
        backBuffer = buffer_.get();
        ShellFlags = ShellFlagsRecord{};
        Game = GameRecord{};
        Ship = ShipRecord{};
        LevelState = LevelStateRecord{};
        LevelParams = LevelParamsRecord{};
        Keys = KeysRecord{};
        Cheats = CheatsRecord{};
        SetDefaultOptions();
        Game.screen = Screen::kPlaying;
        Game.level = 1;
        Game.lives = 3;
        float minSpeed = LevelParams.minSpeed;
        Ship.fallSpeed = minSpeed;
        Ship.climbSpeed = minSpeed;
        Ship.savedFallSpeed = minSpeed;
        Ship.leftSpeed = minSpeed;
        Ship.rightSpeed = minSpeed;
        LevelState.lastTick = kStart;
        LevelState.startTick = kStart;
        LevelState.shieldTick = kStart;
        shipSprite = CreateLevelSprite("SHIP");
        shipLandingSprite = CreateLevelSprite("SHIPLANDING");
        shieldSprite = CreateLevelSprite("SHIPSHIELD");
        shieldLandingSprite = CreateLevelSprite("SHIELDLANDING");
        blowupSprite = CreateLevelSprite("BLOWUP");
        shrinkSprite = CreateLevelSprite("SHRINK");
        craft_ = shipSprite.get();
        gear_ = shipLandingSprite.get();
    }

    // The level goes, the craft's sprites with it.
    void FreeSprites() {
        FreeLevel();
        backBuffer = nullptr;
    }

    // The craft on the ground band, the view at the bottom of the world, gear already out.
    void PutOnGround(float y) {
        Ship.descent = static_cast<float>(LevelState.depth);
        Ship.y = y;
        Ship.gearDown = 1;
        std::swap(shipSprite, shipLandingSprite);
        std::swap(shieldSprite, shieldLandingSprite);
    }

    uint32_t Now() const { return clock_.Now(); }

    TickClock clock_{kStart};
    std::unique_ptr<platform::Surface> buffer_;
    Sprite* craft_ = nullptr;  // the craft picture without gear
    Sprite* gear_ = nullptr;   // the craft picture with gear
};

}  // namespace craft_test
