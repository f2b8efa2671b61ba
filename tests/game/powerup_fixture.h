#pragma once
// A level for the powerup tests: the obstacle tests' solid sprites and manual clock, plus
// solid 48 x 48 powerup pictures (each kind its own colour), the craft drawn at (400, 285)
// and the view scrolled to a world row of its own.
#include <gtest/gtest.h>

#include <cstdint>

#include "game/powerups/powerup_sprites.h"
#include "game/powerups/powerup_tables.h"
#include "game/powerups/powerups.h"
#include "obstacle_fixture.h"

namespace powerup_test {

constexpr int32_t kCraftX = 400;
constexpr int32_t kCraftY = 285;
constexpr float kDescent = 3000.0f;

// A picture in one opaque colour, as the powerups' own are 48 x 48.
inline std::unique_ptr<Sprite> ColouredSprite(uint16_t colour, platform::Surface* target) {
    auto sprite = std::make_unique<Sprite>(48, 48, 1, 1, target, "NO SUCH PICTURE", kKeyBlack);
    sprite->sheet = platform::Surface::Create(48, 48);
    sprite->sheet->Fill(colour);
    sprite->sheet->SetColorKey(kKeyBlack);
    return sprite;
}

// Makes a random powerup hide exactly `hidden`, a held kind; with null it hides nothing
// until the caller gives it an instant kind.
inline void Hide(RandomPowerup& random, std::unique_ptr<Powerup> hidden) {
    random.inner = std::move(hidden);
    random.health = nullptr;
    random.energy = nullptr;
    random.scoreMul = nullptr;
    random.innerKind = RandomPowerup::kHeld;
}

// Makes it hide a "Health".
inline void HideHealth(RandomPowerup& random) {
    Hide(random, nullptr);
    random.innerKind = RandomPowerup::kHealth;
    random.health = std::make_unique<AddHealth>();
}

class PowerupTest : public obstacle_test::ObstacleTest {
protected:
    static constexpr uint16_t kTimeColour = 0x1111;
    static constexpr uint16_t kDownColour = 0x2222;
    static constexpr uint16_t kX2Colour = 0x3333;
    static constexpr uint16_t kX3Colour = 0x4444;

    void SetUp() override {
        ObstacleTest::SetUp();
        uint16_t colour = 0x5555;
        for (std::unique_ptr<Sprite>* slot :
             {&powerupNukeSprite, &powerupRandSprite, &powerupRadSprite, &powerupGravitySprite,
              &powerupHealthSprite, &powerupEnergySprite}) {
            Install(*slot, ColouredSprite(colour++, screen.get()));
        }
        Install(powerupTimeSprite, ColouredSprite(kTimeColour, screen.get()));
        Install(powerupDownSprite, ColouredSprite(kDownColour, screen.get()));
        Install(powerupX2Sprite, ColouredSprite(kX2Colour, screen.get()));
        Install(powerupX3Sprite, ColouredSprite(kX3Colour, screen.get()));
        Ship.descent = kDescent;
        DrawCraftAt(kCraftX, kCraftY);
    }

    // A new powerup in `slot` of its table at screen (x, row), the table's count raised to
    // cover it.
    template <typename Kind>
    Kind* Place(PowerupTable<Kind>& table, PowerupKind kind, int slot, int32_t x, int32_t row) {
        table[slot] = std::make_unique<Kind>();
        Kind* powerup = table[slot].get();
        powerup->x = x;
        powerup->y = row + static_cast<int32_t>(kDescent);
        if (LevelParams.powerups[kind] <= slot) {
            LevelParams.powerups[kind] = slot + 1;
        }
        return powerup;
    }

    // Under the craft, so the next tick takes it.
    template <typename Kind>
    Kind* PlaceUnderCraft(PowerupTable<Kind>& table, PowerupKind kind, int slot = 0) {
        return Place(table, kind, slot, kCraftX - 5, kCraftY - 10);
    }

    // Far from the craft, in view.
    template <typename Kind>
    Kind* PlaceAway(PowerupTable<Kind>& table, PowerupKind kind, int slot = 0) {
        return Place(table, kind, slot, 100, 100);
    }

    // One game tick's powerup step, `ms` after the last.
    void Tick(uint32_t ms = 1) {
        clock.Advance(ms);
        UpdatePowerups();
    }

    // Ticks until `ms` have passed.
    void RunFor(uint32_t ms) {
        for (uint32_t t = 0; t < ms; ++t) {
            Tick();
        }
    }

    // The back buffer's pixel at (x, y).
    uint16_t PixelAt(int32_t x, int32_t y) const { return screen->Pixels()[y * 800 + x]; }

    // The icons step alone on a cleared screen; returns the colour of the held powerup's
    // icon place and of the multiplier's.
    void DrawIconsOnly() {
        screen->Fill(0);
        DrawPowerupIcons();
    }
    uint16_t HeldIcon() const { return PixelAt(303 + 24, 1 + 24); }
    uint16_t MultiplierIcon() const { return PixelAt(223 + 24, 1 + 24); }
};

}  // namespace powerup_test
