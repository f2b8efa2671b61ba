// The planet surfaces at the bottom of each level. The craft can fly and land anywhere
// between the belts (about x 16 to 784) but meets the ground only on the bottom rows, so
// the near rock stays low across the shaft and rises into walls and spires only in the
// belts' margins; what stands higher in the middle is far away: dimmer ranges behind the
// ground, lost in the haze at their feet. Every form is lit from the top left, a bright
// flank and a shadowed one under a rim in the world's belt colour, in the colours the
// world shows from space.
#include "surfaces.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "dither.h"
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

// One layer of the land: its height, and per column the form that stands highest there
// and the slope of its face (the rise per pixel to the right, so a cone is lit down to its
// foot by its own flank, not by the ragged line along its top). Where no form stands out
// the form is -1 and the slope NaN: there the crest's own slope lights the rock.
struct Layer {
    Profile height = Profile(kWidth, 0.0);
    std::vector<double> slope = std::vector<double>(kWidth, std::nan(""));
    std::vector<int> form = std::vector<int>(kWidth, -1);

    // The layer raised to h at column x, if h stands higher, by that form's face.
    void Raise(int x, double h, double faceSlope = std::nan(""), int byForm = -1) {
        if (h > height[x]) {
            height[x] = h;
            slope[x] = faceSlope;
            form[x] = byForm;
        }
    }
    // Where the face of one form meets another's in front of it: an edge down the rock.
    bool FaceEdge(int x) const {
        return (x > 0 && form[x - 1] != form[x]) || (x + 1 < kWidth && form[x + 1] != form[x]);
    }
};

double EdgeDistance(double x) {
    return std::min(x, kWidth - 1 - x);
}

// Raises the layer to a form of the given height, half width and shape centred on cx.
void AddForm(Layer& layer, int id, double cx, double height, double halfWidth, double shape,
             bool flatTop) {
    const int lo = std::max(0, static_cast<int>(cx - halfWidth));
    const int hi = std::min(kWidth - 1, static_cast<int>(cx + halfWidth) + 1);
    for (int x = lo; x <= hi; ++x) {
        double u = 1 - std::fabs(x + 0.5 - cx) / halfWidth;
        if (u <= 0) {
            continue;
        }
        double k = flatTop ? std::min(1.0, u * 3.5) : std::pow(u, shape);
        // dk/du times du/dx: the flank rises toward the form's middle.
        const double dk = flatTop ? (u * 3.5 < 1 ? 3.5 : 0) : shape * std::pow(u, shape - 1);
        const double toward = x + 0.5 < cx ? 1 : -1;
        layer.Raise(x, height * k, height * dk * toward / halfWidth, id);
    }
}

// A range of forms across the width, with a ragged line along its top.
Layer Range(const Noise& noise, Scatter& scatter, int forms, double height, double halfWidth,
            double shape, bool flatTop, double z) {
    Layer layer;
    for (int i = 0; i < forms; ++i) {
        double cx = (i + scatter.Range(0.1, 0.9)) * kWidth / forms;
        double h = height * scatter.Range(0.55, 1.0);
        double w = halfWidth * scatter.Range(0.7, 1.3);
        AddForm(layer, i, cx, h, w, shape, flatTop);
    }
    for (int x = 0; x < kWidth; ++x) {
        double rolling = height * 0.25 * (0.6 + 0.4 * noise.Fbm(x * 0.01, z, 1.0, 2));
        layer.Raise(x, rolling);
        layer.height[x] += (flatTop ? 0.7 : 2.0) * noise.Fbm(x * 0.09, z, 3.0, 2);
    }
    return layer;
}

// The near rock: low ground with a little rubble, and walls of spires at both sides.
Layer NearRock(const Noise& noise, Scatter& scatter, const Relief& r, int height) {
    Layer layer;
    const double wallTop = (height - 2) * r.wall;
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < r.spires; ++i) {
            double e = scatter.Range(0, 40);  // from the edge
            double w = scatter.Range(5, 14);
            double h = wallTop * scatter.Range(0.5, 1.0) * Smoothstep(kWallReach, 0, e + w / 2);
            AddForm(layer, side * r.spires + i, side ? kWidth - e : e, h, w, r.spireShape, false);
        }
    }
    for (int x = 0; x < kWidth; ++x) {
        const double e = EdgeDistance(x + 0.5);
        const double wall = wallTop * r.shoulder * std::pow(Smoothstep(kWallReach, 0, e), 1.2) *
                            (0.75 + 0.25 * noise.Fbm(x * 0.05, 1.5, 0.0, 3));
        const double rubble = 3.5 * std::max(0.0, noise.Fbm(x * 0.08, 9.0, 2.0, 2));
        const double ground = kGroundRows + rubble;
        layer.Raise(x, std::max(ground, wall));
        double h = layer.height[x];
        if (e > kWallReach) {
            h = std::min(h, kLowBand + 0.0);
        }
        layer.height[x] = std::clamp(h, kGroundRows + 0.0, height - 1.0);
    }
    return layer;
}

// How far a layer's top rises per pixel to the right at a column: its face's slope, else
// its crest's.
double Slope(const Layer& layer, int col) {
    if (!std::isnan(layer.slope[col])) {
        return layer.slope[col];
    }
    // Over a few pixels either side, so rubble along the crest does not streak the rock.
    return (layer.height[std::min(col + 5, kWidth - 1)] - layer.height[std::max(col - 5, 0)]) / 10;
}

// The light comes from the top left: how squarely it falls on a face of that slope, 0..1.
// A face rising to the right (toward the light) takes all of it, flat ground most of it,
// a face falling away from it none.
double Lambert(double slope) {
    constexpr double kLight = 0.7071;  // the light's direction, up and to the left
    return std::clamp((slope + 1) * kLight / std::sqrt(1 + slope * slope), 0.0, 1.0);
}

// A colour no brighter than `most` (0..255), darkened as it stands.
Rgb NoBrighterThan(Rgb c, double most) {
    const double luma = Luma(c);
    return luma > most ? Scale(c, most / luma) : c;
}

// The near rock: lit faces and shadow faces under a rim in the belts' colour, strata and
// grain, the world's accent in veins, and the ground the craft lands on brighter still.
Rgb NearColour(const Noise& noise, const World& w, const Layer& rock,
               const std::vector<double>& top, double x, double y, int height) {
    const int col = static_cast<int>(x);
    const double depth = y - top[col];
    const double lambert = Lambert(Slope(rock, col));
    if (depth < (lambert > 0.5 ? 2 : 1)) {
        return Mix(w.belt, w.groundLight, 0.25 * (1 - lambert));  // the rim against the sky
    }
    const double strata = noise.Fbm(x * 0.008, y * 0.11, 5.0, 3);
    const double grain = noise.Fbm(x * 0.09, y * 0.09, 8.0, 2);
    // A spire's flank is lit down to its foot; the wall's body and the ground take the
    // light near their top.
    const bool spire = rock.form[col] >= 0;
    double shade = 0.06 + 0.5 * lambert * (spire ? 1.0 : Smoothstep(40, 0, depth)) + 0.12 * strata +
                   0.1 * grain;
    shade -= Smoothstep(20, 200, depth) * 0.12;  // deeper rock lies in shade
    if (spire && rock.FaceEdge(col) && depth > 2) {
        shade -= 0.2;  // the edge where one spire stands in front of another
    }
    if (y >= height - kGroundRows) {
        // The landing ground, bright along the whole shaft, strewn with pebbles.
        shade += 0.08 + (noise.Ridged(x * 0.05, y * 0.09, 6.0, 2) > 0.9 ? 0.12 : 0);
    }
    const Rgb stops[4] = {w.groundDark, w.groundMid, w.groundLight,
                          Mix(w.groundLight, Hex(0xFFFFFF), 0.15)};
    Rgb c = Ramp(stops, shade);
    // The world's own mark: veins of its accent colour through the rock.
    const double vein = noise.Ridged(x * 0.015, y * 0.025, 12.0, 3);
    if (vein > 0.9 - 0.08 * w.roughness && depth > 3) {
        c = Mix(c, w.accent, 0.35 + 0.5 * w.roughness);
    }
    return c;
}

// A range behind the ground: lit faces and shadow faces in the land's colours, softened by
// the haze with distance and toward the feet, a dimmer rim in the belts' colour along the
// crest, never brighter than a far form may be. far is 1 for the far range, 0 for the
// nearer one.
Rgb RangeColour(const Noise& noise, const World& w, const Layer& range,
                const std::vector<double>& top, double far, double x, double y, int height) {
    const int col = static_cast<int>(x);
    const double depth = y - top[col];
    const double lambert = Lambert(Slope(range, col));
    const Rgb lit = Mix(w.groundMid, w.groundLight, 0.75 - 0.2 * far);
    const Rgb shadow = Mix(w.groundDark, w.groundMid, 0.45);
    const double strata = noise.Fbm(x * 0.004, y * 0.2, 25 + far, 2);
    const double grain = noise.Fbm(x * 0.05, y * 0.05, 20 + far, 2);
    const double edge = range.form[col] >= 0 && range.FaceEdge(col) && depth > 2 ? 0.85 : 1;
    Rgb body = Scale(Mix(shadow, lit, lambert), edge * (1 + 0.1 * strata + 0.08 * grain));
    // The violent worlds glow faintly through cracks even far away.
    if (noise.Ridged(x * 0.02, y * 0.03, 30 + far, 2) > 0.93 && depth > 2) {
        body = Mix(body, w.accent, 0.4 * w.roughness);
    }
    const Rgb haze = Mix(Mix(w.belt, w.sea, 0.5), w.groundMid, 0.4);
    const double aboveBottom = height - y;
    const double mist = 0.45 * Smoothstep(kGroundRows + 40 - 10 * far, kGroundRows, aboveBottom);
    body = Mix(body, haze, 0.1 + 0.12 * far + mist);
    if (depth < 1.5) {
        body = Mix(body, w.belt, 0.45 + 0.25 * lambert - 0.15 * far);
    }
    // Held a dither step below the limit: the dither may lift a channel one level.
    return NoBrighterThan(body, 255 * kDistantLuma - 6);
}

}  // namespace

void DrawSurface(Sheet& sheet, int planet) {
    const World& w = WorldOf(planet);
    const Relief& r = ReliefOf(planet);
    const int height = sheet.Height();
    Noise noise(200 + planet);
    Scatter scatter(210 + planet);
    const Layer nearRock = NearRock(noise, scatter, r, height);
    Layer far = Range(noise, scatter, r.farForms, r.farHeight, r.farWidth, r.farShape, r.mesas, 4);
    Layer mid = Range(noise, scatter, r.midForms, r.midHeight, r.midWidth, r.midShape, false, 7);
    // The ranges climb toward the walls too, so the walls stand in front of them.
    for (int x = 0; x < kWidth; ++x) {
        double e = EdgeDistance(x + 0.5);
        mid.Raise(x, nearRock.height[x] * 0.8 +
                         (height * r.wall * 0.35) * Smoothstep(kWallReach + 60, 20, e));
        far.Raise(x, mid.height[x] * 0.9 + 10);
    }
    // Each layer's top row by column, where its rock begins.
    std::vector<double> nearTop(kWidth), midTop(kWidth), farTop(kWidth);
    for (int x = 0; x < kWidth; ++x) {
        nearTop[x] = height - nearRock.height[x];
        midTop[x] = height - std::clamp(mid.height[x], 0.0, height - 1.0);
        farTop[x] = height - std::clamp(far.height[x], 0.0, height - 1.0);
    }
    sheet.Shade(0, [&](double x, double y) {
        const int col = static_cast<int>(x);
        const int px = static_cast<int>(x), py = static_cast<int>(y);
        if (y >= nearTop[col]) {
            return Opaque(Dither565(NearColour(noise, w, nearRock, nearTop, x, y, height), px, py));
        }
        if (y >= midTop[col]) {
            return Opaque(Dither565(RangeColour(noise, w, mid, midTop, 0, x, y, height), px, py));
        }
        if (y >= farTop[col]) {
            return Opaque(Dither565(RangeColour(noise, w, far, farTop, 1, x, y, height), px, py));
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
            if (Luma(p.At(x, y)) > 255 * kDistantLuma) {
                return "has bright rock where the craft flies, at " + std::to_string(x) + "," +
                       std::to_string(y);
            }
        }
    }
    return {};
}

// Lit as the other worlds are: bright enough on average, and dark only in a few places.
std::string SurfaceIsLit(const Pixels565& p) {
    double total = 0;
    int visible = 0, dark = 0;
    for (size_t i = 0; i < p.words.size(); ++i) {
        if (!p.opaque[i]) {
            continue;
        }
        const double luma = Luma(p.words[i]);
        total += luma;
        ++visible;
        dark += luma < 40;
    }
    if (total / visible < 70) {
        return "is too dark: mean brightness " + std::to_string(static_cast<int>(total / visible)) +
               ", not at least 70";
    }
    if (dark * 10 > visible * 4) {
        return "is too dark: " + std::to_string(dark * 100 / visible) +
               " % of its rock below brightness 40, not at most 40 %";
    }
    return {};
}
