#include "dither.h"

#include <cmath>

namespace {

constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// One channel, 0..1, to `levels` levels under the threshold; back as the byte the level
// widens to (its top bits repeated), divided by 255, which the conversion truncates to it.
double DitherChannel(double v, double floor, int levels, double threshold) {
    const int top = levels - 1;
    const int bits = levels == 64 ? 6 : 5;
    // The floor's level as the conversion finds it: its byte's top bits.
    const int lowest =
        static_cast<int>(std::lround(std::clamp(floor, 0.0, 1.0) * 255)) >> (8 - bits);
    int level = static_cast<int>(std::floor(std::clamp(v, 0.0, 1.0) * top + threshold));
    level = std::clamp(level, lowest, top);
    const int byte = (level << (8 - bits)) | (level >> (2 * bits - 8));
    return byte / 255.0;
}

}  // namespace

double BayerThreshold(int x, int y) {
    return (kBayer[y & 3][x & 3] + 0.5) / 16.0;
}

Rgb Dither565(Rgb c, int x, int y, Rgb floor) {
    const double t = BayerThreshold(x, y);
    return {DitherChannel(c.r, floor.r, 32, t), DitherChannel(c.g, floor.g, 64, t),
            DitherChannel(c.b, floor.b, 32, t)};
}

bool DitherCovers(double density, int x, int y) {
    return density > BayerThreshold(x, y);
}
