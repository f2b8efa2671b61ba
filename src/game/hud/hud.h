#pragma once
// The five indicators at the top of the screen during play. Level set-up creates them and
// they go with the rest of the level at its clean-up; the game loop draws them once a tick,
// after the world and before the frame is presented.
#include <cstdint>
#include <memory>

#include "game/hud/altimeter.h"
#include "game/hud/damage_indicator.h"
#include "game/hud/energy_indicator.h"
#include "game/hud/score_indicator.h"
#include "game/hud/time_indicator.h"

// Part of what the level owns (game/level.h).
struct HudIndicators {
    std::unique_ptr<DamageIndicator> damageIndicator;
    std::unique_ptr<EnergyIndicator> energyIndicator;
    std::unique_ptr<TimeIndicator> timeIndicator;
    std::unique_ptr<ScoreIndicator> scoreIndicator;
    std::unique_ptr<Altimeter> altimeter;
};

// Each indicator by its name, in the level that owns it.
extern std::unique_ptr<DamageIndicator>& damageIndicator;
extern std::unique_ptr<EnergyIndicator>& energyIndicator;
extern std::unique_ptr<TimeIndicator>& timeIndicator;
extern std::unique_ptr<ScoreIndicator>& scoreIndicator;
extern std::unique_ptr<Altimeter>& altimeter;

// Creates the five in the order damage, energy, time, score, altimeter.
void CreateHudIndicators();

// Updates each that exists in that order: hull, energy, the level time in ms, the score;
// the altimeter only when `showAltimeter` is set (the altimeter option).
void DrawHud(int32_t elapsedMs, bool showAltimeter);
