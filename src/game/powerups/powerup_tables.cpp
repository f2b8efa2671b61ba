/*
 * Owns the level's powerup objects in one fixed table per kind. Creation fills the first slots of
 * each table and leaves the rest null; deletion walks whole tables, whatever the level's counts
 * are by then.
 */
#include "game/powerups/powerup_tables.h"

#include <algorithm>

TimeWarp* timeWarps[kPowerupSlots] = {};
PowerDescent* powerDescents[kPowerupSlots] = {};
NuclearBlast* nuclearBlasts[kPowerupSlots] = {};
RandomPowerup* randomPowerups[kPowerupSlots] = {};
KillRad* killRads[kPowerupSlots] = {};
GravControl* gravControls[kPowerupSlots] = {};
AddHealth* addHealths[kPowerupSlots] = {};
AddEnergy* addEnergies[kPowerupSlots] = {};
ScoreMul* scoreMuls[kPowerupSlots] = {};

namespace {

// Overwrites slots without deleting what they hold, so the tables must be emptied first.
template <typename Kind>
void Fill(Kind* (&table)[kPowerupSlots], PowerupKind kind) {
    for (int i = 0; i < PowerupsInUse(kind); ++i) {
        table[i] = new Kind();
    }
}

template <typename Kind>
void Empty(Kind* (&table)[kPowerupSlots]) {
    for (Kind*& powerup : table) {
        delete powerup;
        powerup = nullptr;
    }
}

}  // namespace

int PowerupsInUse(PowerupKind kind) {
    // A count of 12 gives 10 and -1 gives 0, so loops up to this number stay inside the tables.
    return std::clamp<int>(LevelParams.powerups[kind], 0, kPowerupSlots);
}

// The constructors draw random numbers, so changing this order changes where a given seed puts the
// powerups.
void CreatePowerupObjects() {
    Fill(timeWarps, kTimeWarp);
    Fill(powerDescents, kPowerDescent);
    Fill(nuclearBlasts, kNuclearBlast);
    Fill(randomPowerups, kRandomPowerup);
    Fill(killRads, kKillRad);
    Fill(gravControls, kGravControl);
    Fill(addHealths, kAddHealth);
    Fill(addEnergies, kAddEnergy);
    Fill(scoreMuls, kScoreMul);
}

void DeletePowerupObjects() {
    Empty(timeWarps);
    Empty(powerDescents);
    Empty(nuclearBlasts);
    Empty(randomPowerups);
    Empty(killRads);
    Empty(gravControls);
    Empty(addHealths);
    Empty(addEnergies);
    Empty(scoreMuls);
}
