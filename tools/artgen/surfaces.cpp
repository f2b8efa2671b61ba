// The planet surfaces at the bottom of each level. The craft can fly and land anywhere
// between the belts (about x 16 to 784) but meets the ground only on the bottom rows, so
// the near rock stays low across the shaft and rises into walls and spires only in the
// belts' margins; what stands higher in the middle is far away: dim ranges behind the
// ground, lost in the haze at their feet.
#include "surfaces.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "shapes.h"
#include "worlds.h"

namespace {

constexpr int kWidth = 800;
constexpr int kGroundRows = 13;        // the craft rests on these, along the whole width
constexpr int kLowBand = 20;           // the near ground's most above the bottom in the middle
constexpr int kWallReach = 64;         // near walls rise only this close to a screen edge
constexpr double kDistantLuma = 0.42;  // the brightest a far form may be, 0..1

// How a world's land is built: walls at the sides, and two ranges behind the ground.
struct Relief {
    double wall;        // share of the picture's height the side walls reach
    double shoulder;    // share of that the wall's body reaches under its spires
    int spires;         // spires on each wall
    double spireShape;  // 1 a cone, below 1 a dome, above 1 a needle
    int farForms;       // the far range
    double farHeight;   // its tallest, pixels above the bottom
    double farWidth;    // half width of its forms
    double farShape;
    bool mesas;    // flat-topped far forms
    int midForms;  // the nearer, lower range
    double midHeight;
    double midWidth;
    double midShape;
};

const Relief& ReliefOf(int planet) {
    static const Relief kRelief[5] = {
        // Rolling green hills, soft under the belts.
        {0.85, 1.0, 0, 1.0, 5, 34, 150, 0.5, false, 7, 22, 80, 0.6},
        // Dunes, and rounded buttes at the sides.
        {0.85, 0.6, 3, 0.7, 6, 46, 110, 0.7, false, 8, 28, 60, 0.6},
        // Mesas of sandstone, pillars at the sides.
        {0.9, 0.5, 4, 1.0, 5, 66, 50, 1.0, true, 7, 36, 30, 0.9},
        // Volcanic cones, jagged crags.
        {0.92, 0.45, 5, 1.3, 7, 110, 80, 1.2, false, 11, 52, 30, 1.2},
        // Crystal shards, towering spires.
        {0.96, 0.35, 7, 1.7, 14, 150, 40, 1.6, false, 17, 62, 24, 1.6},
    };
    return kRelief[planet - 1];
}

using Profile = std::vector<double>;  // height above the picture's bottom, per column

double EdgeDistance(double x) {
    return std::min(x, kWidth - 1 - x);
}

// Raises profile to a form of the given height, half width and shape centred on cx.
void AddForm(Profile& profile, double cx, double height, double halfWidth, double shape,
             bool flatTop) {
    const int lo = std::max(0, static_cast<int>(cx - halfWidth));
    const int hi = std::min(kWidth - 1, static_cast<int>(cx + halfWidth) + 1);
    for (int x = lo; x <= hi; ++x) {
        double u = 1 - std::fabs(x + 0.5 - cx) / halfWidth;
        if (u <= 0) {
            continue;
        }
        double k = flatTop ? std::min(1.0, u * 3.5) : std::pow(u, shape);
        profile[x] = std::max(profile[x], height * k);
    }
}

// A range of forms across the width, with a ragged line along its top.
Profile Range(const Noise& noise, Scatter& scatter, int forms, double height, double halfWidth,
              double shape, bool flatTop, double z) {
    Profile p(kWidth, 0.0);
    for (int i = 0; i < forms; ++i) {
        double cx = (i + scatter.Range(0.1, 0.9)) * kWidth / forms;
        double h = height * scatter.Range(0.55, 1.0);
        double w = halfWidth * scatter.Range(0.7, 1.3);
        AddForm(p, cx, h, w, shape, flatTop);
    }
    for (int x = 0; x < kWidth; ++x) {
        double rolling = height * 0.25 * (0.6 + 0.4 * noise.Fbm(x * 0.01, z, 1.0, 2));
        p[x] = std::max(p[x], rolling) + (flatTop ? 0.7 : 2.0) * noise.Fbm(x * 0.09, z, 3.0, 2);
    }
    return p;
}

// The near rock: low ground with a little rubble, and walls of spires at both sides.
Profile NearRock(const Noise& noise, Scatter& scatter, const Relief& r, int height) {
    Profile p(kWidth, 0.0);
    const double wallTop = (height - 2) * r.wall;
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < r.spires; ++i) {
            double e = scatter.Range(0, 40);  // from the edge
            double w = scatter.Range(5, 14);
            double h = wallTop * scatter.Range(0.5, 1.0) * Smoothstep(kWallReach, 0, e + w / 2);
            AddForm(p, side ? kWidth - e : e, h, w, r.spireShape, false);
        }
    }
    for (int x = 0; x < kWidth; ++x) {
        const double e = EdgeDistance(x + 0.5);
        const double wall = wallTop * r.shoulder * std::pow(Smoothstep(kWallReach, 0, e), 1.2) *
                            (0.75 + 0.25 * noise.Fbm(x * 0.05, 1.5, 0.0, 3));
        const double rubble = 3.5 * std::max(0.0, noise.Fbm(x * 0.08, 9.0, 2.0, 2));
        const double ground = kGroundRows + rubble;
        double h = std::max({ground, wall, p[x]});
        if (e > kWallReach) {
            h = std::min(h, kLowBand + 0.0);
        }
        p[x] = std::clamp(h, kGroundRows + 0.0, height - 1.0);
    }
    return p;
}

// Light from the top left: a slope rising to the right faces it.
double Facing(const std::vector<double>& top, int col) {
    return (top[std::max(col - 2, 0)] - top[std::min(col + 2, kWidth - 1)]) / 4;
}

// The near rock, textured and lit, with a dark outline and a lit crest against the sky.
Rgb NearColour(const Noise& noise, const World& w, const std::vector<double>& top, double x,
               double y) {
    const int col = static_cast<int>(x);
    const double depth = y - top[col];
    const double strata = noise.Fbm(x * 0.01, y * 0.09, 5.0, 3);
    const double grain = noise.Fbm(x * 0.07, y * 0.07, 8.0, 3);
    double shade = 0.55 + 0.25 * strata + 0.18 * grain +
                   std::clamp(Facing(top, col), -1.0, 1.0) * 0.3 * Smoothstep(30, 0, depth);
    shade -= Smoothstep(0, 120, depth) * 0.25;  // deeper rock lies in shade
    const Rgb stops[3] = {w.groundDark, w.groundMid, w.groundLight};
    Rgb c = Ramp(stops, shade);
    // The world's own mark: veins of its accent colour through the rock.
    const double vein = noise.Ridged(x * 0.015, y * 0.025, 12.0, 3);
    if (vein > 0.9 - 0.08 * w.roughness && depth > 3) {
        c = Mix(c, w.accent, 0.35 + 0.6 * w.roughness);
    }
    if (depth < 1.5) {
        return Scale(w.groundDark, 0.55);  // dark outline against the sky
    }
    if (depth < 3.5) {
        return Mix(w.groundLight, w.accent, 0.35);  // lit crest
    }
    return c;
}

// A range behind the ground: flat, dim colour with a faint rim where it faces the light,
// thinning into the glow of the haze toward its feet. far is 1 for the far range, 0 for
// the nearer one.
Rgb RangeColour(const Noise& noise, const World& w, const std::vector<double>& top, double far,
                double x, double y, int height) {
    const int col = static_cast<int>(x);
    const double depth = y - top[col];
    const Rgb night = Hex(0x0C1220);
    Rgb body = Mix(Mix(w.groundDark, w.groundMid, 0.3 - 0.2 * far), night, 0.3 + 0.25 * far);
    // Faces turned to the light a shade brighter, so cones and shards show their facets.
    const double facet = std::clamp(Facing(top, col) * 2, -1.0, 1.0) * (0.2 - 0.06 * far);
    const double layers = noise.Fbm(x * 0.004, y * 0.2, 25 + far, 2);  // faint strata
    body =
        Scale(body, 1 + facet + 0.08 * noise.Fbm(x * 0.03, y * 0.03, 20 + far, 2) + 0.06 * layers);
    if (depth < 2.5 && Facing(top, col) > 0.15) {
        body = Mix(body, w.groundLight, 0.14 - 0.06 * far);  // rim light
    }
    // The violent worlds glow faintly through cracks even far away.
    if (noise.Ridged(x * 0.02, y * 0.03, 30 + far, 2) > 0.93 && depth > 2) {
        body = Mix(body, w.accent, 0.35 * w.roughness * w.roughness);
    }
    const double aboveBottom = height - y;
    const Rgb haze = Mix(Scale(w.belt, 0.45), night, 0.35);
    const double mist = 0.55 * Smoothstep(kGroundRows + 34 - 10 * far, kGroundRows, aboveBottom);
    return Mix(body, haze, mist * (0.6 + 0.4 * far));
}

}  // namespace

void DrawSurface(Sheet& sheet, int planet) {
    const World& w = WorldOf(planet);
    const Relief& r = ReliefOf(planet);
    const int height = kSurfaceHeights[planet - 1];
    Noise noise(200 + planet);
    Scatter scatter(210 + planet);
    const Profile nearRock = NearRock(noise, scatter, r, height);
    Profile far =
        Range(noise, scatter, r.farForms, r.farHeight, r.farWidth, r.farShape, r.mesas, 4);
    Profile mid = Range(noise, scatter, r.midForms, r.midHeight, r.midWidth, r.midShape, false, 7);
    // The ranges climb toward the walls too, so the walls stand in front of them.
    for (int x = 0; x < kWidth; ++x) {
        double e = EdgeDistance(x + 0.5);
        mid[x] = std::max(mid[x], nearRock[x] * 0.8 + (height * r.wall * 0.35) *
                                                          Smoothstep(kWallReach + 60, 20, e));
        far[x] = std::max(far[x], mid[x] * 0.9 + 10);
    }
    std::vector<double> nearTop(kWidth), midTop(kWidth), farTop(kWidth);
    for (int x = 0; x < kWidth; ++x) {
        nearTop[x] = height - nearRock[x];
        midTop[x] = height - std::clamp(mid[x], 0.0, height - 1.0);
        farTop[x] = height - std::clamp(far[x], 0.0, height - 1.0);
    }
    sheet.Shade(0, [&](double x, double y) {
        const int col = static_cast<int>(x);
        if (y >= nearTop[col]) {
            return Opaque(NearColour(noise, w, nearTop, x, y));
        }
        if (y >= midTop[col]) {
            return Opaque(RangeColour(noise, w, midTop, 0, x, y, height));
        }
        if (y >= farTop[col]) {
            return Opaque(RangeColour(noise, w, farTop, 1, x, y, height));
        }
        return kClear;  // sky
    });
}

// The craft lands on the bottom rows, so they are ground across the whole width; above
// the landing band, in the columns the craft flies through, only dim far forms stand.
std::string SurfaceFitsTheShaft(const Pixels565& p) {
    for (int y = 0; y < p.height; ++y) {
        const bool ground = y >= p.height - kGroundRows;
        const bool overFlight = y < p.height - kLowBand;
        for (int x = 0; x < p.width; ++x) {
            const bool opaque = p.opaque[static_cast<size_t>(y) * p.width + x] != 0;
            if (ground && !opaque) {
                return "has sky in its bottom rows at column " + std::to_string(x);
            }
            if (!overFlight || !opaque || EdgeDistance(x + 0.5) <= kWallReach) {
                continue;
            }
            const uint16_t c = p.At(x, y);
            const double luma =
                (0.3 * (c >> 11) / 31.0 + 0.59 * ((c >> 5) & 63) / 63.0 + 0.11 * (c & 31) / 31.0);
            if (luma > kDistantLuma) {
                return "has bright rock where the craft flies, at " + std::to_string(x) + "," +
                       std::to_string(y);
            }
        }
    }
    return {};
}
