#include "game/powerups/powerup_sprites.h"

#include "game/powerups/powerup.h"
#include "game/random.h"
#include "game/records.h"
#include "render/sprite.h"

int32_t RandomPowerupX() {
    return RandomRange(60, 692);
}

int32_t RandomPowerupY() {
    return RandomRange(500, LevelState.depth - 500);
}

int32_t PowerupScreenRow(int32_t y) {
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
