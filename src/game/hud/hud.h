#pragma once
// The five indicators at the top of the screen during play. Level set-up creates them and
// the level's clean-up deletes them; the game loop draws them once a tick, after the world
// and before the frame is presented.
#include <cstdint>

#include "game/hud/altimeter.h"
#include "game/hud/damage_indicator.h"
#include "game/hud/energy_indicator.h"
#include "game/hud/score_indicator.h"
#include "game/hud/time_indicator.h"

extern DamageIndicator* damageIndicator;
extern EnergyIndicator* energyIndicator;
extern TimeIndicator* timeIndicator;
extern ScoreIndicator* scoreIndicator;
extern Altimeter* altimeter;

// Creates the five in the order damage, energy, time, score, altimeter.
void CreateHudIndicators();

// Deletes those that exist and clears their pointers.
void FreeHudIndicators();

// Updates each that exists in that order: hull, energy, the level time in ms, the score;
// the altimeter only when `showAltimeter` is set (the altimeter option).
void DrawHud(int32_t elapsedMs, bool showAltimeter);
