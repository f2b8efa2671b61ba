#pragma once
// Everything the game loop, the level set-up and the pause call on the powerups. The
// effects are flags of LevelState (timeFrozen, powerDescent, noBelts, gravControl,
// scoreMultiplier) that the craft, the belts and the obstacles obey.
#include <cstdint>

// The set-up's powerup step: each kind's picture and the level's objects of that kind;
// nothing is held.
void LoadPowerups();

// Once a tick: every powerup in use draws itself and runs its effect, the craft takes
// what it touches (its own picture, not the shield), and the Activate Powerup key
// activates what is held.
void UpdatePowerups();

// The end of a pause of `d` ms: every running timed effect moves its start forward by d,
// so the pause does not count.
void ShiftPowerupTimers(uint32_t d);

// After the HUD: the held powerup's icon, then the score multiplier's while it is 2 or 3.
void DrawPowerupIcons();
