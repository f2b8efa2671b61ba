#pragma once
// The level's powerups: ten of each kind at most, the first LevelParams.powerups[k] in
// use, k in the order of PowerupKind.
#include <array>
#include <memory>

#include "game/powerups/grav_control.h"
#include "game/powerups/instant_powerups.h"
#include "game/powerups/kill_rad.h"
#include "game/powerups/nuclear_blast.h"
#include "game/powerups/power_descent.h"
#include "game/powerups/random_powerup.h"
#include "game/powerups/time_warp.h"
#include "game/records.h"

constexpr int kPowerupSlots = 10;

// A table of one kind; a slot without a powerup is null.
template <typename Kind>
using PowerupTable = std::array<std::unique_ptr<Kind>, kPowerupSlots>;

// Part of what the level owns (game/level.h).
struct PowerupTables {
    PowerupTable<TimeWarp> timeWarps;
    PowerupTable<PowerDescent> powerDescents;
    PowerupTable<NuclearBlast> nuclearBlasts;
    PowerupTable<RandomPowerup> randomPowerups;
    PowerupTable<KillRad> killRads;
    PowerupTable<GravControl> gravControls;
    PowerupTable<AddHealth> addHealths;
    PowerupTable<AddEnergy> addEnergies;
    PowerupTable<ScoreMul> scoreMuls;
};

extern PowerupTables& powerupTables;

// Each table by its name, in the level that owns it.
extern PowerupTable<TimeWarp>& timeWarps;
extern PowerupTable<PowerDescent>& powerDescents;
extern PowerupTable<NuclearBlast>& nuclearBlasts;
extern PowerupTable<RandomPowerup>& randomPowerups;
extern PowerupTable<KillRad>& killRads;
extern PowerupTable<GravControl>& gravControls;
extern PowerupTable<AddHealth>& addHealths;
extern PowerupTable<AddEnergy>& addEnergies;
extern PowerupTable<ScoreMul>& scoreMuls;

// How many of a kind the level uses: LevelParams.powerups[kind], 0 to 10.
int PowerupsInUse(PowerupKind kind);

// Makes the level's objects of every kind, in the order of the kinds, in empty tables.
void CreatePowerupObjects();
