#pragma once
// The level's powerups: ten of each kind at most, the first LevelParams.powerups[k] in
// use, k in the order of PowerupKind.
#include "game/powerups/grav_control.h"
#include "game/powerups/instant_powerups.h"
#include "game/powerups/kill_rad.h"
#include "game/powerups/nuclear_blast.h"
#include "game/powerups/power_descent.h"
#include "game/powerups/random_powerup.h"
#include "game/powerups/time_warp.h"
#include "game/records.h"

constexpr int kPowerupSlots = 10;

extern TimeWarp* timeWarps[kPowerupSlots];
extern PowerDescent* powerDescents[kPowerupSlots];
extern NuclearBlast* nuclearBlasts[kPowerupSlots];
extern RandomPowerup* randomPowerups[kPowerupSlots];
extern KillRad* killRads[kPowerupSlots];
extern GravControl* gravControls[kPowerupSlots];
extern AddHealth* addHealths[kPowerupSlots];
extern AddEnergy* addEnergies[kPowerupSlots];
extern ScoreMul* scoreMuls[kPowerupSlots];

// How many of a kind the level uses: LevelParams.powerups[kind], 0 to 10.
int PowerupsInUse(PowerupKind kind);

// Makes the level's objects of every kind, in the order of the kinds, in empty tables.
void CreatePowerupObjects();

// Deletes every powerup object and leaves every slot null.
void DeletePowerupObjects();
