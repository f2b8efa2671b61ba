/*
 * Builds the level's indicators and, each frame, feeds them the hull, energy, time and score; the
 * altimeter reads its own value from Ship.
 */
#include "game/hud/hud.h"

#include "game/records.h"

void CreateHudIndicators() {
    damageIndicator = std::make_unique<DamageIndicator>();
    energyIndicator = std::make_unique<EnergyIndicator>();
    timeIndicator = std::make_unique<TimeIndicator>();
    scoreIndicator = std::make_unique<ScoreIndicator>();
    altimeter = std::make_unique<Altimeter>();
}

void DrawHud(int32_t elapsedMs, bool showAltimeter) {
    // An indicator that was not created, or went with its level, is skipped rather than
    // dereferenced.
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
