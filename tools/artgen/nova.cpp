// The supernova: the dormant star, its pulsing before the blast, and the 37 frames of the
// blast itself, one picture each.
#include <cmath>
#include <cstdio>

#include "canvas.h"
#include "families.h"
#include "shapes.h"

namespace {

// A star of radius r with a corona and four long spikes; x, y relative to its centre.
Rgba StarPixel(const Noise& noise, double x, double y, double r, double unrest, double z) {
    double d = std::hypot(x, y);
    double a = std::atan2(y, x);
    double n = noise.Fbm(std::cos(a) * 1.8, std::sin(a) * 1.8, z, 3);
    double corona = r * (1.45 + 0.35 * n * (0.6 + unrest));
    double spikes = std::pow(std::fabs(std::cos(2 * a)), 60) * r * 2.3;
    double edge = std::max(corona, r + spikes);
    if (d >= edge) {
        return kClear;
    }
    double k = d / r;
    using namespace palette;
    Rgb c = k < 0.55 ? kNovaCore : Mix(kNovaCore, kNovaYellow, Smoothstep(0.55, 1.0, k));
    if (k > 1.0) {
        c = Mix(kNovaYellow, kNovaOrange, Smoothstep(1.0, corona / r, k));
    }
    if (d > corona) {
        c = Mix(kNovaYellow, kNovaCore, 0.4);  // the spikes
    }
    return Opaque(c);
}

void DrawStill(Sheet& sheet) {
    Noise noise(101);
    sheet.Shade(0,
                [&](double x, double y) { return StarPixel(noise, x - 50, y - 47.5, 14, 0, 0); });
}

// 23 frames at 60 ms, looping: the star swells and throbs, its corona boiling.
void DrawPulsating(Sheet& sheet) {
    Noise noise(103);
    for (int f = 0; f < 23; ++f) {
        double phase = 2 * kPi * f / 23;
        double r = 17 + 4.5 * std::sin(phase) + 1.5 * std::sin(2 * phase);
        sheet.Shade(f, [&](double x, double y) {
            Rgba c = StarPixel(noise, x - 75, y - 71.5, r, 1.0,
                               std::cos(phase) * 0.9 + std::sin(phase) * 0.4);
            if (c.a == 0) {
                // Flares licking out beyond the corona.
                double d = std::hypot(x - 75, y - 71.5), a = std::atan2(y - 71.5, x - 75);
                double flare =
                    noise.Ridged(std::cos(a) * 2.2, std::sin(a) * 2.2, std::cos(phase) + 7, 2);
                if (d < r * (1.5 + 1.6 * Smoothstep(0.7, 0.95, flare))) {
                    return Opaque(Mix(palette::kNovaOrange, palette::kFireRed,
                                      Smoothstep(r * 1.5, r * 3, d)));
                }
            }
            return c;
        });
    }
}

// Blast frame i of 37 (40 ms each): a white flash, a blue shock ring racing out over a
// glowing cloud of gas that cools and thins away.
void DrawBlastFrame(Sheet& sheet, int i) {
    Noise noise(107);
    const double t = i / 36.0;
    const double cx = 160, cy = 112;
    // The ring is a circle seen from above; it spreads to kRingEnd, just inside the frame's
    // nearer (top) edge, breaking up and thinning away as it gets there.
    constexpr double kRingEnd = 108;
    const double ring = 12 + (kRingEnd - 12) * (1 - std::pow(1 - t, 1.7));
    const double cloud = 40 + 85 * (1 - std::pow(1 - t, 2.2));
    const double flash = 58 * Smoothstep(0.22, 0.0, t);  // the first frames blaze white
    sheet.Shade(0, [&](double x, double y) {
        double dx = x - cx, dy = y - cy, d = std::hypot(dx, dy);
        double a = std::atan2(dy, dx);
        // The shock ring: thin, bright, breaking up as it spreads until little is left.
        double width = 3.5 - 2.2 * t;
        double breakup = noise.Simplex(std::cos(a) * 5, std::sin(a) * 5, t * 2);
        if (std::fabs(d - ring) < width && breakup > -0.55 + t * 1.3) {
            return Opaque(Mix(palette::kShock, Hex(0xFFFFFF), Smoothstep(0.5, 0.0, t)));
        }
        if (d < flash * (0.85 + 0.2 * noise.Simplex(std::cos(a) * 2, std::sin(a) * 2, 9))) {
            return Opaque(Mix(palette::kNovaCore, palette::kNovaYellow, Smoothstep(0, flash, d)));
        }
        // The gas cloud.
        double n = noise.Fbm(dx * 0.025, dy * 0.025, t * 1.5, 4);
        double body = 1 - d / cloud + 0.5 * n - t * 0.75;
        if (body < 0.08) {
            return kClear;
        }
        double heat = std::clamp(body * 1.3 + (1 - t) * 0.6 - 0.25, 0.0, 1.0);
        static const Rgb kGas[] = {Hex(0x402050), palette::kFireRed, palette::kNovaOrange,
                                   palette::kNovaYellow, palette::kNovaCore};
        return Opaque(Ramp(kGas, heat));
    });
}

}  // namespace

void AddNovaPictures(Catalogue& catalogue) {
    catalogue.Add("NOVASTILL", DrawStill);
    catalogue.Add("NOVAPULSATING", DrawPulsating).usedFrames = 23;
    for (int i = 0; i <= 36; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "NOVAEXPLODE%04d", i);
        catalogue.Add(name, [i](Sheet& sheet) { DrawBlastFrame(sheet, i); });
    }
}
