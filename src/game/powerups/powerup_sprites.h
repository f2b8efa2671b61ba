#pragma once
// The pictures of the nine powerup kinds, 48 x 48, one sprite serving every object of a
// kind. The score multipliers' two ("POWERUP_X2", "POWERUP_X3") are among the level's
// sprites, since the result screen shows them too.
#include <cstdint>

#include "game/level_sprites.h"

extern Sprite* powerupTimeSprite;     // "POWERUP_TIME", Freeze Time
extern Sprite* powerupDownSprite;     // "POWERUP_DOWN", Power Descent
extern Sprite* powerupNukeSprite;     // "POWERUP_NUKE", Nuclear Blast
extern Sprite* powerupRandSprite;     // "POWERUP_RAND", Random Powerup
extern Sprite* powerupRadSprite;      // "POWERUP_RAD", No Radiation Belts
extern Sprite* powerupGravitySprite;  // "POWERUP_GRAVITY", Gravity Control
extern Sprite* powerupHealthSprite;   // "POWERUP_HEALTH", Health
extern Sprite* powerupEnergySprite;   // "POWERUP_ENERGY", Bonus Energy

// Every powerup starts at a random place: x from 60 to 691, y from 500 down to 501 above
// the bottom of the world.
int32_t RandomPowerupX();
int32_t RandomPowerupY();

// The screen row of a powerup at world height y: y - trunc(Ship.descent).
int32_t PowerupScreenRow(int32_t y);

// Draws a pickup at world (x, y); a missing sprite draws nothing.
void DrawPowerupOnField(Sprite* sprite, int32_t x, int32_t y);

// Draws an icon at the top of the screen; a missing sprite draws nothing.
void DrawPowerupIconSprite(Sprite* sprite, int32_t x);
