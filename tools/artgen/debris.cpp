// Drifting rock: the three debris sizes turning through 46 frames, and the meteor's head
// and its fire tail (48 frames each).
#include <cmath>

#include "canvas.h"
#include "families.h"
#include "looks.h"
#include "shapes.h"

namespace {

constexpr int kDebrisFrames = 46;  // rows 1-5 with 8, row 6 with 6
constexpr int kMeteorFrames = 48;

// One rock turning a full turn over the frames, the same way throughout.
std::function<void(Sheet&)> SpinningRock(Rock rock, int frames) {
    return [rock, frames](Sheet& sheet) {
        Noise noise(rock.seed);
        const double cx = sheet.FrameWidth() / 2.0, cy = sheet.FrameHeight() / 2.0;
        for (int f = 0; f < frames; ++f) {
            const double angle = 2 * kPi * f / frames;
            sheet.Shade(f, [&](double x, double y) {
                return RockPixel(rock, noise, x - cx, y - cy, angle);
            });
        }
    };
}

}  // namespace

Rock LargeRock() {
    return {11, 35, 0.24, 0.06, 3};
}
Rock MediumRock() {
    return {23, 15.5, 0.26, 0.06, 2};
}
Rock SmallRock() {
    return {57, 6.0, 0.22, 0.05, 1};
}
Rock MeteorRock() {
    return {31, 11.5, 0.2, 0.06, 2};
}

Rgba MeteorHeadPixel(const Rock& rock, const Noise& noise, double x, double y, double angle) {
    Rgba c = RockPixel(rock, noise, x, y, angle);
    if (c.a == 0) {
        return c;
    }
    // Heat from below (the leading face) and a molten crack pattern.
    double glow = Smoothstep(1, 11, y) * 0.85;
    double veins = noise.Ridged(x * 0.25, y * 0.25, angle, 2);
    glow = std::max(glow, Smoothstep(0.82, 0.95, veins) * 0.8);
    Rgb hot = FireColour(0.3 + 0.55 * glow);
    return Opaque(Mix({c.r, c.g, c.b}, hot, glow * 0.85));
}

Rgba MeteorTailPixel(const Noise& noise, double x, double y, double phase) {
    const double up = (195 - y) / 195.0;  // 0 at the head, 1 at the tip
    const double halfWidth = 10.5 * std::pow(1 - up, 0.8) + 1.0;
    const double n =
        noise.Fbm(x * 0.18 + std::cos(phase) * 1.5, y * 0.045, std::sin(phase) * 1.5, 3);
    const double wave = std::sin(up * 9 - phase * 3) * 2.2 * up;
    const double across = std::fabs(x - 15 - wave) / halfWidth;
    const double body = 1 - across + 0.45 * n - up * 0.55;
    if (body < 0.18 || y < 3) {
        return kClear;
    }
    return Opaque(FireColour(std::clamp(body * 1.2 - up * 0.6 + 0.25, 0.0, 1.0)));
}

namespace {

// The meteor's head: a rock heated by its fall, glowing on the side it falls toward.
void DrawMeteorHead(Sheet& sheet) {
    const Rock rock = MeteorRock();
    Noise noise(rock.seed);
    for (int f = 0; f < kMeteorFrames; ++f) {
        const double angle = 2 * kPi * f / kMeteorFrames;
        sheet.Shade(f, [&](double x, double y) {
            return MeteorHeadPixel(rock, noise, x - 15, y - 21, angle);
        });
    }
}

// The tail, drawn above the head and overlapping its top ten rows: a plume that narrows
// and cools upward and flickers through the loop.
void DrawMeteorTail(Sheet& sheet) {
    Noise noise(kMeteorTailSeed);
    for (int f = 0; f < kMeteorFrames; ++f) {
        const double phase = 2 * kPi * f / kMeteorFrames;
        sheet.Shade(f, [&](double x, double y) { return MeteorTailPixel(noise, x, y, phase); });
    }
}

}  // namespace

void AddDebrisPictures(Catalogue& catalogue) {
    catalogue.Add("LARGEDEBRIS", SpinningRock(LargeRock(), kDebrisFrames)).usedFrames =
        kDebrisFrames;
    catalogue.Add("MEDIUMDEBRIS", SpinningRock(MediumRock(), kDebrisFrames)).usedFrames =
        kDebrisFrames;
    catalogue.Add("SMALLDEBRIS", SpinningRock(SmallRock(), kDebrisFrames)).usedFrames =
        kDebrisFrames;
    catalogue.Add("METEOR", DrawMeteorHead);
    catalogue.Add("METEORTAIL", DrawMeteorTail);
}
