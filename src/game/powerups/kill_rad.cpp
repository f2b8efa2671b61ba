/*
 * Ties the lasting-powerup behaviour to the belt picture and the noBelts flag.
 */
#include "game/powerups/kill_rad.h"

#include "game/powerups/powerup_sprites.h"
#include "game/records.h"

KillRad::KillRad() : LastingPowerup(powerupRadSprite, LevelState.noBelts) {}
