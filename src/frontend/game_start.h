#pragma once
// Starting a game, as the front end's buttons do: the name dialog's "OK" starts a career,
// the custom screen's play button a custom level. The main thread then takes over.
#include <cstdint>

#include "game/level_generator.h"

// A new career for the player `name` (its first 10 characters): score 0, 3 lives, level 1
// (a scripted game may begin further on), the new-planet picture first. It is recorded.
void StartCareerGame(const char* name, int32_t firstLevel = 1);

// A custom level with these settings: score 0, 1 life, level 0. It is recorded.
void StartCustomGame(const CustomSettings& settings);
