/*
 * Owns the five indicators through global pointers that are null until CreateHudIndicators runs
 * and again after FreeHudIndicators, and hands each its current value when DrawHud is called.
 */
#include "game/hud/hud.h"

#include "game/records.h"

DamageIndicator* damageIndicator = nullptr;
EnergyIndicator* energyIndicator = nullptr;
TimeIndicator* timeIndicator = nullptr;
ScoreIndicator* scoreIndicator = nullptr;
Altimeter* altimeter = nullptr;

// Overwrites the pointers without deleting what they held, so a second call needs
// FreeHudIndicators first.
void CreateHudIndicators() {
    damageIndicator = new DamageIndicator();
    energyIndicator = new EnergyIndicator();
    timeIndicator = new TimeIndicator();
    scoreIndicator = new ScoreIndicator();
    altimeter = new Altimeter();
}

namespace {

template <typename T>
void Free(T*& indicator) {
    delete indicator;
    // Cleared because DrawHud takes a non-null pointer as a live indicator.
    indicator = nullptr;
}

}  // namespace

void FreeHudIndicators() {
    Free(damageIndicator);
    Free(energyIndicator);
    Free(timeIndicator);
    Free(scoreIndicator);
    Free(altimeter);
}

void DrawHud(int32_t elapsedMs, bool showAltimeter) {
    if (damageIndicator != nullptr) {
        damageIndicator->Update(Ship.hull);
    }
    if (energyIndicator != nullptr) {
        energyIndicator->Update(Ship.energy);
    }
    if (timeIndicator != nullptr) {
        timeIndicator->Update(elapsedMs);
    }
    if (scoreIndicator != nullptr) {
        scoreIndicator->Update(Game.score);
    }
    if (showAltimeter && altimeter != nullptr) {
        altimeter->Update();
    }
}
