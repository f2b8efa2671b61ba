#pragma once
// The pictures of the nine powerup kinds, 48 x 48, one sprite serving every object of a
// kind, among the level's sprites (game/level_sprites.h) with the score multipliers' two
// ("POWERUP_X2", "POWERUP_X3"), which the result screen shows too.
#include <cstdint>

#include "game/level_sprites.h"

extern std::unique_ptr<Sprite>& powerupTimeSprite;     // "POWERUP_TIME", Freeze Time
extern std::unique_ptr<Sprite>& powerupDownSprite;     // "POWERUP_DOWN", Power Descent
extern std::unique_ptr<Sprite>& powerupNukeSprite;     // "POWERUP_NUKE", Nuclear Blast
extern std::unique_ptr<Sprite>& powerupRandSprite;     // "POWERUP_RAND", Random Powerup
extern std::unique_ptr<Sprite>& powerupRadSprite;      // "POWERUP_RAD", No Radiation Belts
extern std::unique_ptr<Sprite>& powerupGravitySprite;  // "POWERUP_GRAVITY", Gravity Control
extern std::unique_ptr<Sprite>& powerupHealthSprite;   // "POWERUP_HEALTH", Health
extern std::unique_ptr<Sprite>& powerupEnergySprite;   // "POWERUP_ENERGY", Bonus Energy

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
