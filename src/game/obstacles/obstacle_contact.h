#pragma once
// What every obstacle's contact with the craft has in common: where a world height shows
// on the screen, whether the shield counts, whether a touch is hidden by the planet, and
// a sound played from its start.
#include <cstdint>

class Sprite;
class OggSound;

// trunc(Ship.descent): the world row shown at the top of the screen.
int32_t ViewTop();

// The screen row of world height y: y - trunc(Ship.descent).
float ScreenRow(float worldY);

// 0 <= screen row < 600.
bool RowOnScreen(float worldY);

// The shield is up and takes hits: held with energy to spare, Power Descent, or the cheat.
bool ShieldActive();

// A piece touching the planet-surface picture never hurts the craft.
bool TouchesPlanet(const Sprite* sprite);

// The sprite's last draw met the craft's while the shield is down (the craft in play: alive
// and not landed).
bool HitsBareCraft(const Sprite* sprite);

// The sprite's last draw met the shield's while the shield is up (the craft in play).
bool HitsShield(const Sprite* sprite);

// Plays a level sound from its start; a sound that was not loaded stays silent.
void PlayObstacleSound(OggSound* sound);
