#include "game/random.h"

namespace {

thread_local uint32_t randomState = 1;

// rand() / 32768 is exact in a double, and so is its product with any int.
double NextFraction() {
    return GameRand() / 32768.0;
}

}  // namespace

void GameSrand(uint32_t seed) {
    randomState = seed;
}

int GameRand() {
    randomState = randomState * 214013u + 2531011u;
    return static_cast<int>((randomState >> 16) & 0x7FFF);
}

int RandomOneTo(int n) {
    return static_cast<int>(NextFraction() * n) + 1;
}

int RandomRange(int lo, int hi) {
    return static_cast<int>(NextFraction() * (hi - lo)) + lo;
}

float RandomFloat(float a, float b) {
    return static_cast<float>(NextFraction() * (a - b) + b);
}
