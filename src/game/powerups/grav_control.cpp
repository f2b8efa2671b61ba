/*
 * Hands the base class this powerup's picture and its LevelState field.
 */
#include "game/powerups/grav_control.h"

#include "game/powerups/powerup_sprites.h"
#include "game/records.h"

GravControl::GravControl() : LastingPowerup(powerupGravitySprite, LevelState.gravControl) {}
