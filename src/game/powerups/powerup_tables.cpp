/*
 * Fills the level's powerup tables from the counts in LevelParams.
 */
#include "game/powerups/powerup_tables.h"

#include <algorithm>

namespace {

// Slots past the count are left as they are, so the table must start empty for them to be null.
template <typename Kind>
void Fill(PowerupTable<Kind>& table, PowerupKind kind) {
    for (int i = 0; i < PowerupsInUse(kind); ++i) {
        table[i] = std::make_unique<Kind>();
    }
}

}  // namespace

int PowerupsInUse(PowerupKind kind) {
    // Keeps loops over the slots inside the table: a count of 12 gives 10, and -3 gives 0.
    return std::clamp<int>(LevelParams.powerups[kind], 0, kPowerupSlots);
}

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
