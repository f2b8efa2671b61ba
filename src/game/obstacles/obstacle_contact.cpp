/*
 * Answers the questions the obstacles share: where a world height lies on the screen, whether the
 * shield counts, and whether a drawn picture met the craft or its shield. The two hit tests build
 * on ShieldActive and TouchesPlanet.
 */
#include "game/obstacles/obstacle_contact.h"

#include <cmath>

#include "audio/ogg_sound.h"
#include "game/level_sprites.h"
#include "game/records.h"
#include "game/ship.h"
#include "game/tick_keys.h"
#include "game/view.h"
#include "render/collision.h"

int32_t ViewTop() {
    // Drops the fraction: with descent 1234.7 the top row is 1234, and height 1500.5 shows at row
    // 266.5.
    return static_cast<int32_t>(Ship.descent.load());
}

float ScreenRow(float worldY) {
    return worldY - static_cast<float>(ViewTop());
}

bool RowOnScreen(float worldY) {
    float row = ScreenRow(worldY);
    return row >= 0.0f && row < kScreenHeight;
}

bool ShieldActive() {
    // Spent energy cancels only the held key; Power Descent and the cheat work without it.
    return (TickKeys().shield && !Ship.energyDepleted) || LevelState.powerDescent ||
           Cheats.noDamage;
}

bool TouchesPlanet(const Sprite* sprite) {
    return SpritesCollide(sprite, planetscapeSprite.get()) != 0;
}

// The cheap flags come first: most ticks no collision test needs to run at all.
bool HitsBareCraft(const Sprite* sprite) {
    return CraftInPlay() && !ShieldActive() && SpritesCollide(sprite, shipSprite.get()) &&
           !TouchesPlanet(sprite);
}

bool HitsShield(const Sprite* sprite) {
    return CraftInPlay() && ShieldActive() && SpritesCollide(sprite, shieldSprite.get()) &&
           !TouchesPlanet(sprite);
}

void PlayObstacleSound(OggSound* sound) {
    if (sound != nullptr) {
        PlayEffect(sound);
    }
}
