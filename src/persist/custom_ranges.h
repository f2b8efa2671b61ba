#pragma once
// The lowest and highest value of each of the custom level's nine settings, in the custom
// screen's order: radiation belts, gravity, debris, space storms, meteors, deadmine fields,
// black holes, photon turrets, supernovas. The custom screen's sliders run over them, and a
// replay of a custom level is read only within them.
#include <cstdint>

struct CustomRange {
    int32_t lowest;
    int32_t highest;
};

constexpr int kCustomSettingCount = 9;

constexpr CustomRange kCustomRanges[kCustomSettingCount] = {
    {1, 5}, {1, 5}, {0, 600}, {0, 50}, {0, 200}, {0, 10}, {0, 25}, {0, 25}, {0, 25},
};
