#pragma once
// How a level's parameters are chosen: by the generator for a career level, from the
// custom-level screen's nine settings for a custom level.
#include <cstdint>

// A random draw of lo to hi - 1. The game always uses RandomRange; tests script the draws.
using RangeDraw = int (*)(int lo, int hi);

// One of the five planets: its pictures, its belts and how its gravity pulls.
struct PlanetRow {
    const char* planetscapeName;
    int32_t planetscapeHeight;
    const char* beltName;
    int32_t beltDamage;
    float maxFallSpeed;
    float maxClimbSpeed;
    float gravity;
    float thrust;
    float minSpeed;
    int32_t timeBonus;
    int32_t timeLimit;
};

constexpr int kPlanets = 5;
// The first level of each planet: a career runs through them, 30 and up on planet 5.
constexpr int kPlanetStartLevels[kPlanets] = {1, 6, 14, 22, 30};

// The first level of planet 1 to 5.
constexpr int PlanetStart(int planet) {
    return kPlanetStartLevels[planet - 1];
}

// Planet 1 to 5 for a career level (30 and up is planet 5).
int PlanetOfLevel(int level);
// Whether a career level is the first of its planet.
inline bool BeginsAPlanet(int level) {
    return PlanetStart(PlanetOfLevel(level)) == level;
}
const PlanetRow& PlanetRowOf(int planet);

// The shield's energy whenever a level's parameters are made, and when a level is played
// again after a lost life: full.
constexpr float kFullEnergy = 100.0f;

// Fills LevelParams for career level `level` and refills Ship.energy.
void GenerateLevel(int level, RangeDraw range = nullptr);
// A career level's parameters as the level begins: generated for Game.level, or, for the
// level played again after a lost life (`kept`), the same parameters with the energy refilled.
void MakeCareerLevelParams(bool kept);

// The custom-level screen's settings.
struct CustomSettings {
    int32_t radiationBelts = 1;  // 1 to 5
    int32_t gravity = 1;         // 1 to 5
    int32_t debris = 0;          // 0 to 600
    int32_t spaceStorms = 0;     // 0 to 50
    int32_t meteors = 0;         // 0 to 200
    int32_t deadmineFields = 0;  // 0 to 10
    int32_t blackHoles = 0;      // 0 to 25 each
    int32_t photonTurrets = 0;
    int32_t supernovas = 0;
};

// Fills LevelParams for a custom level and refills Ship.energy.
void ApplyCustomSettings(const CustomSettings& settings, RangeDraw range = nullptr);
