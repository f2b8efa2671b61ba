#pragma once
// The game's own random numbers: the classic linear congruential generator (state times
// 214013 plus 2531011, fifteen bits out), so one seed gives the same levels everywhere.
// Each thread keeps its own state, as the C runtimes of the game's day did: the main
// thread is seeded at start-up, each game thread at its level set-up.
#include <cstdint>

constexpr int kGameRandMax = 32767;
// rand() / kRandomSpan is a fraction from 0 up to 1, as every random choice draws it.
constexpr int kRandomSpan = kGameRandMax + 1;

void GameSrand(uint32_t seed);
int GameRand();  // 0 to 32767
// The state the next number comes from: GameSrand of it goes on with the same numbers.
uint32_t GameRandState();

// 1 to n.
int RandomOneTo(int n);
// lo to hi - 1.
int RandomRange(int lo, int hi);
// A float between b and a.
float RandomFloat(float a, float b);
