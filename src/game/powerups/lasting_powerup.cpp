/*
 * Moves a held powerup from field to icon to a permanent effect, through the flags onField,
 * showIcon and used. Activate writes 1 to the referenced level flag, and nothing here clears it.
 */
#include "game/powerups/lasting_powerup.h"

#include "game/powerups/powerup_sprites.h"

LastingPowerup::LastingPowerup(const std::unique_ptr<Sprite>& picture, Shared<int32_t>& effect)
    : x(RandomPowerupX()), y(RandomPowerupY()), picture_(picture), effect_(effect) {}

void LastingPowerup::Update() {
    if (onField) {
        DrawPowerupOnField(picture_.get(), x, y);
    }
}

void LastingPowerup::DrawIcon() {
    if (showIcon) {
        DrawPowerupIconSprite(picture_.get(), kPowerupIconX);
    }
}

void LastingPowerup::PickUp() {
    onField = 0;
    showIcon = 1;
}

void LastingPowerup::Activate() {
    // Later calls must not touch the flag again.
    if (used) {
        return;
    }
    effect_ = 1;
    showIcon = 0;
    used = 1;
}

void LastingPowerup::ShiftTimer(uint32_t) {}
