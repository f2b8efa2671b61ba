/*
 * Gives obstacle tests a fresh set of game globals, an 800 by 600 surface as back buffer and
 * opaque sprites whose contacts follow from their rectangles. A test places objects, draws the
 * craft, advances the clock and runs an update. The sprites draw on a surface the fixture owns, so
 * tear-down frees them before that surface goes.
 */
#pragma once
// A level with hand-made solid sprites in place of the pictures, a manual clock and a
// fixed seed, so the obstacle tests know where every contact happens.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/effects/explosions.h"
#include "game/level.h"
#include "game/level_sprites.h"
#include "game/obstacles/obstacle_timers.h"
#include "game/obstacles/obstacles.h"
#include "game/random.h"
#include "game/records.h"
#include "game/tick_clock.h"
#include "persist/options_file.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/surface.h"
#include "render/display_surfaces.h"
#include "render/pixel_format.h"
#include "render/sprite.h"

namespace obstacle_test {

// Must differ from kKeyBlack, or the colour key would make the whole sprite transparent.
constexpr uint16_t kSolid = 0xFFFF;

// A sprite whose every frame is opaque, on `target`.
inline std::unique_ptr<Sprite> SolidSprite(int32_t frameWidth, int32_t frameHeight, int32_t columns,
                                           int32_t rows, platform::Surface* target) {
    auto sprite = std::make_unique<Sprite>(frameWidth, frameHeight, columns, rows, target,
                                           "NO SUCH PICTURE", kKeyBlack);
    // The sheet has to cover every frame: 40 by 40 in 8 columns and 6 rows makes 320 by 240.
    sprite->sheet = platform::Surface::Create(frameWidth * columns, frameHeight * rows);
    sprite->sheet->Fill(kSolid);
    sprite->sheet->SetColorKey(kKeyBlack);
    return sprite;
}

// A derived fixture with its own SetUp must call this one first, since it resets LevelParams and
// the other records.
class ObstacleTest : public testing::Test {
protected:
    void SetUp() override {
        // Green in the middle six bits and blue in the low five: 16-bit 5-6-5 pixels.
        InitPixelFormatFromMasks(0x07E0, 0x001F);
        screen = platform::Surface::Create(800, 600);
        savedBackBuffer = backBuffer;
        backBuffer = screen.get();
        platform::SetWindowActive(true);
        // These records are globals that outlast a test, so each is put back to its defaults.
        Ship = ShipRecord{};
        LevelState = LevelStateRecord{};
        LevelParams = LevelParamsRecord{};
        Keys = KeysRecord{};
        Cheats = CheatsRecord{};
        // Only this option is reset; the meteor tests switch it off and would otherwise leave it
        // so.
        Options.shieldBounce = 1;
        GameSrand(1234);
        Install(shipSprite, SolidSprite(38, 29, 2, 1, screen.get()));
        Install(shieldSprite, SolidSprite(66, 66, 6, 5, screen.get()));
        Install(largeDebrisSprite, SolidSprite(90, 90, 8, 6, screen.get()));
        Install(mediumDebrisSprite, SolidSprite(40, 40, 8, 6, screen.get()));
        Install(smallDebrisSprite, SolidSprite(15, 15, 8, 6, screen.get()));
        Install(meteorSprite, SolidSprite(30, 35, 8, 6, screen.get()));
        Install(meteorTailSprite, SolidSprite(30, 195, 24, 2, screen.get()));
        Install(deadmineSprite, SolidSprite(41, 44, 1, 1, screen.get()));
        Install(photonTurretSprite, SolidSprite(116, 116, 7, 6, screen.get()));
        Install(photonSprite, SolidSprite(28, 28, 7, 4, screen.get()));
        Install(blackHoleSprite, SolidSprite(140, 140, 8, 7, screen.get()));
        // The timers start at the manual clock's time, so a test's Advance(20) is exactly 20 ms
        // after the reset.
        ResetObstacleTimers(clock.Now());
        ResetExplosionTimers(clock.Now());
    }

    // The level goes, the sprites installed with it.
    void TearDown() override {
        FreeLevel();
        // `screen` dies with the fixture, so the global must stop pointing at it.
        backBuffer = savedBackBuffer;
    }

    void Install(std::unique_ptr<Sprite>& slot, std::unique_ptr<Sprite> sprite) {
        slot = std::move(sprite);
    }

    // The craft (and its shield around it) as the craft's own step draws them.
    void DrawCraftAt(int32_t x, int32_t y) {
        Ship.x = static_cast<float>(x);
        Ship.y = static_cast<float>(y);
        shipSprite->SetFrame(1, 1);
        shipSprite->Draw(x, y);
        shieldSprite->SetFrame(1, 1);
        // Centres the 66 by 66 shield on the 38 by 29 craft: 14 pixels on either side, 18 above
        // and 19 below. Contact checks take just the obstacle's sprite, so the craft and shield
        // must be drawn first.
        shieldSprite->Draw(x - 14, y - 18);
    }

    // The craft far from everything: nothing touches it.
    void DrawCraftAway() { DrawCraftAt(400, 285); }

    void SetSpeeds(float left, float right, float fall, float climb) {
        Ship.leftSpeed = left;
        Ship.rightSpeed = right;
        Ship.fallSpeed = fall;
        Ship.climbSpeed = climb;
    }

    TickClock clock{100000};
    std::unique_ptr<platform::Surface> screen;
    platform::Surface* savedBackBuffer = nullptr;
};

}  // namespace obstacle_test
