#include "game/powerups/powerup_sprites.h"

#include "game/powerups/powerup.h"
#include "game/random.h"
#include "game/records.h"
#include "render/sprite.h"

namespace {

// A powerup lies in these columns, and rows this far from the top and the bottom of the
// world.
constexpr int32_t kFirstColumn = 60;
constexpr int32_t kLastColumn = 692;  // exclusive
constexpr int32_t kEndMargin = 500;

}  // namespace

int32_t RandomPowerupX() {
    return RandomRange(kFirstColumn, kLastColumn);
}

int32_t RandomPowerupY() {
    return RandomRange(kEndMargin, LevelState.depth - kEndMargin);
}

int32_t PowerupScreenRow(int32_t y) {
    // With y 500 and a descent of 120.9 the row is 380.
    return y - static_cast<int32_t>(Ship.descent.load());
}

void DrawPowerupOnField(Sprite* sprite, int32_t x, int32_t y) {
    if (sprite != nullptr) {
        sprite->Draw(x, PowerupScreenRow(y));
    }
}

void DrawPowerupIconSprite(Sprite* sprite, int32_t x) {
    if (sprite != nullptr) {
        sprite->Draw(x, kPowerupIconY);
    }
}
