// The craft's shield: an animated ring drawn round the craft while it is up, which runs on
// the craft's energy and refills slowly.
#include <cstdint>

#include "audio/ogg_sound.h"
#include "audio/sound_catalogue.h"
#include "game/level_sprites.h"
#include "game/records.h"
#include "game/ship.h"
#include "game/tick_keys.h"
#include "game/tick_time.h"

namespace {

constexpr uint32_t kShieldFrameMs = 40;
constexpr int32_t kShieldColumns = 6;
constexpr int32_t kShieldRows = 5;
constexpr int32_t kShieldLastRowColumns = 2;  // 26 frames in all
constexpr int32_t kShieldSize = 66;
// The shield's corner from the craft picture's, or from the wider gear picture's.
constexpr int32_t kShieldLeft = 14;
constexpr int32_t kShieldLeftOfGear = 7;
constexpr int32_t kShieldUp = 18;
constexpr double kShieldDrain = 0.3;    // energy per tick while up
constexpr double kEnergyRefill = 0.02;  // energy per tick, up or down
constexpr double kEnergyFull = 100.0;
constexpr double kEnergyToRecover = 15.0;  // a spent shield waits for this much

int32_t Trunc(double value) {
    return static_cast<int32_t>(value);
}

void StepShieldFrame(uint32_t now) {
    if (now - LevelState.shieldTick < kShieldFrameMs) {
        return;
    }
    int32_t column = Ship.shieldCol + 1;
    int32_t row = Ship.shieldRow;
    int32_t columnsInRow = row == kShieldRows ? kShieldLastRowColumns : kShieldColumns;
    if (column > columnsInRow) {
        column = 1;
        row = row == kShieldRows ? 1 : row + 1;
    }
    Ship.shieldCol = column;
    Ship.shieldRow = row;
    for (Sprite* sprite : {shieldSprite.get(), shieldLandingSprite.get()}) {
        if (sprite != nullptr) {
            sprite->SetFrame(column, row);
        }
    }
    LevelState.shieldTick = now;
}

bool ShieldWanted() {
    bool byKey = TickKeys().shield && Ship.energy > 0 && !Ship.energyDepleted;
    return byKey || LevelState.powerDescent || Cheats.noDamage;
}

// The shield sits round the craft at the same place on the screen with the gear up or down.
void ShieldPosition(int32_t* x, int32_t* y) {
    *x = Ship.gearDown ? Trunc(Ship.x - kShieldLeftOfGear) : Trunc(Ship.x - kShieldLeft);
    *y = Trunc(Ship.y - kShieldUp);
}

void RaiseShield() {
    if (!Ship.shieldUp) {
        if (!Ship.energyDepleted) {
            PlayEffect(activateShieldSound);
        }
        Ship.shieldUp = 1;
    }
    int32_t x;
    int32_t y;
    ShieldPosition(&x, &y);
    if (shieldSprite != nullptr) {
        shieldSprite->Draw(x, y);
    }
    if (!LevelState.powerDescent && !Cheats.noDamage) {
        Ship.energy = static_cast<float>(Ship.energy - kShieldDrain);
    }
}

// The obstacles test the shield's place whether it is shown or not, so a lowered shield
// still moves its rectangle with the craft (with the sprite's rule for a 0 coordinate).
void LowerShield() {
    Ship.shieldUp = 0;
    if (shieldSprite == nullptr) {
        return;
    }
    int32_t x;
    int32_t y;
    ShieldPosition(&x, &y);
    if (x == 0) {
        x = 1;
    }
    if (y == 0) {
        y = 1;
    }
    shieldSprite->drawnRect = {x, y, x + kShieldSize, y + kShieldSize};
}

void RefillEnergy() {
    if (!(Ship.energy > 0)) {
        Ship.energyDepleted = 1;
    }
    if (Ship.energy < kEnergyFull) {
        Ship.energy = static_cast<float>(Ship.energy + kEnergyRefill);
    }
    if (Ship.energyDepleted && Ship.energy >= kEnergyToRecover) {
        Ship.energyDepleted = 0;
    }
}

}  // namespace

void UpdateShield() {
    if (!Cheats.altSprites) {
        StepShieldFrame(TickNow());
    }
    if (ShieldWanted()) {
        RaiseShield();
    } else {
        LowerShield();
    }
    RefillEnergy();
}
