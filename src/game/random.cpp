#include "game/random.h"

namespace {

constexpr uint32_t kMultiplier = 214013u;
constexpr uint32_t kIncrement = 2531011u;
constexpr int kOutputShift = 16;  // fifteen bits out, from the state's high half

thread_local uint32_t randomState = 1;

// rand() / kRandomSpan is exact in a double, and so is its product with any int.
double NextFraction() {
    return GameRand() / static_cast<double>(kRandomSpan);
}

}  // namespace

void GameSrand(uint32_t seed) {
    randomState = seed;
}

uint32_t GameRandState() {
    return randomState;
}

int GameRand() {
    randomState = randomState * kMultiplier + kIncrement;
    return static_cast<int>((randomState >> kOutputShift) & kGameRandMax);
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
