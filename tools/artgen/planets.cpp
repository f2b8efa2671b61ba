// The worlds: each planet's surface at the bottom of the level, its two radiation belts,
// and the picture that shows the planet as the craft arrives.
#include <cmath>
#include <string>

#include "backdrop.h"
#include "canvas.h"
#include "craft_shape.h"
#include "families.h"
#include "shapes.h"
#include "worlds.h"

namespace {

constexpr int kGroundRows = 13;  // the craft rests on these, along the whole width
constexpr int kSurfaceHeights[5] = {94, 136, 175, 297, 458};

// Height of the terrain above the picture's bottom at column x: the ground band across
// the middle, rising into ridges and spires toward the belts at the sides.
double TerrainHeight(const Noise& noise, const World& w, int height, double x) {
    const double side = std::fabs(x - 400) / 400;  // 0 in the middle, 1 at an edge
    const double rise = std::pow(Smoothstep(0.25, 1.0, side), 1.4);
    const double ridge = 0.6 + 0.4 * noise.Fbm(x * 0.012, 1.5, 0.0, 3);
    const double spires = std::pow(noise.Ridged(x * (0.008 + 0.008 * w.roughness), 4.5, 1, 2), 4);
    double h = kGroundRows + (height - kGroundRows - 2) * rise *
                                 (ridge * (1 - 0.5 * w.roughness) + spires * w.roughness * 0.7);
    h += 2.5 * noise.Fbm(x * 0.08, 9.0, 2.0, 2) * (0.3 + rise);  // rubble along the top
    return std::clamp(h, kGroundRows + 0.0, height - 1.0);
}

void DrawSurface(Sheet& sheet, int planet) {
    const World& w = WorldOf(planet);
    const int height = kSurfaceHeights[planet - 1];
    Noise noise(200 + planet);
    std::vector<double> top(800);
    for (int x = 0; x < 800; ++x) {
        top[x] = height - TerrainHeight(noise, w, height, x + 0.5);
    }
    sheet.Shade(0, [&](double x, double y) {
        const int col = static_cast<int>(x);
        const double depth = y - top[col];
        if (depth < 0) {
            return kClear;  // sky
        }
        // Light from the top left: slopes facing left are lit, the rim catches the light.
        const double slope = (top[std::min(col + 2, 799)] - top[std::max(col - 2, 0)]) / 4;
        const double strata = noise.Fbm(x * 0.01, y * 0.09, 5.0, 3);
        const double grain = noise.Fbm(x * 0.07, y * 0.07, 8.0, 3);
        double shade = 0.55 + 0.25 * strata + 0.18 * grain +
                       std::clamp(slope, -1.0, 1.0) * 0.3 * Smoothstep(30, 0, depth);
        shade -= Smoothstep(0, 120, depth) * 0.25;  // deeper rock lies in shade
        const Rgb stops[3] = {w.groundDark, w.groundMid, w.groundLight};
        Rgb c = Ramp(stops, shade);
        // The world's own mark: veins of its accent colour through the rock.
        double vein = noise.Ridged(x * 0.015, y * 0.025, 12.0, 3);
        if (vein > 0.9 - 0.08 * w.roughness && depth > 3) {
            c = Mix(c, w.accent, 0.35 + 0.6 * w.roughness);
        }
        if (depth < 1.5) {
            c = Scale(w.groundDark, 0.55);  // dark outline against the sky
        } else if (depth < 3.5) {
            c = Mix(w.groundLight, w.accent, 0.35);  // lit crest
        }
        return Opaque(c);
    });
}

// A belt of radiation along the left edge of the screen; the right one is its mirror.
// Frame 1 is the belt at rest; frames 2 to 10 build a surge that reaches far inward and
// dies back. Stronger worlds have wider, brighter, busier belts.
void DrawBelt(Sheet& sheet, int planet, bool right) {
    const World& w = WorldOf(planet);
    Noise noise(300 + planet);
    const double power = (planet - 1) / 4.0;
    for (int f = 0; f < 10; ++f) {
        const double surge = f == 0 ? 0 : std::sin(kPi * f / 10.0);
        const double reach = 13 + 7 * power + surge * (24 + 12 * power);
        sheet.Shade(f, [&](double x, double y) {
            const double fromEdge = right ? 60 - x : x;
            const double n = noise.Fbm(fromEdge * 0.06, y * 0.015 - f * 0.4, f * 0.6, 4);
            const double edge = reach * (1 + 0.35 * n);
            if (fromEdge >= edge) {
                // Sparks arcing inward from the belt, more of them in a surge.
                double bolt = noise.Ridged(fromEdge * 0.04, y * 0.011 + f * 0.3, f * 0.8 + 9, 2);
                bool spark =
                    bolt > 0.965 - 0.02 * surge - 0.01 * power && fromEdge < edge + 6 + 14 * surge;
                return spark ? Opaque(Mix(w.belt, Hex(0xFFFFFF), 0.5)) : kClear;
            }
            const double d = fromEdge / edge;  // 0 at the screen edge, 1 at the belt's rim
            const double streak = noise.Fbm(fromEdge * 0.22, y * 0.008 + f * 0.5, 3.0, 3);
            double glow = std::pow(1 - d, 1.4) * 0.8 + 0.3 * streak + 0.25 * surge * (1 - d);
            if (d > 0.86) {
                glow = std::max(glow, 0.55);  // the bright rim where the belt meets space
            }
            const Rgb stops[4] = {Scale(w.belt, 0.28), Scale(w.belt, 0.6), w.belt,
                                  Mix(w.belt, Hex(0xFFFFFF), 0.75)};
            return Opaque(Ramp(stops, std::clamp(glow + 0.2 * power, 0.0, 1.0)));
        });
    }
}

void DrawNewPlanet(Sheet& sheet, int planet) {
    DrawStarfield(sheet, 40 + planet, 420);
    DrawGlobe(sheet, planet, 500, 600, 330);
    // What the new world brings, for the player to read before pressing a key.
    static const char* const kNews[5] = {"Debris, meteors and space storms",
                                         "New danger: deadmine fields", "New danger: black holes",
                                         "New danger: photon turrets", "New danger: supernovas"};
    sheet.InFrame(0, [&](cairo_t* cr) {
        SetFont(cr, 56, Weight::kBold);
        CentredText(cr, "Planet " + std::to_string(planet), 560, 110, palette::kText, 3);
        cairo_rectangle(cr, 420, 126, 280, 3);
        SetColour(cr, WorldOf(planet).belt);
        cairo_fill(cr);
        SetFont(cr, 20, Weight::kBold);
        CentredText(cr, kNews[planet - 1], 560, 160, palette::kAccent, 1.5);
        SetFont(cr, 16, Weight::kBold);
        CentredText(cr, "Press any key", 120, 570, palette::kText, 1.5);
        cairo_translate(cr, 150, 220);
        cairo_scale(cr, 1.5, 1.5);
        DrawCraft(cr, NormalCraft());
    });
}

// The craft lands on the bottom rows: they must be ground across the whole width.
std::string GroundAlongTheBottom(const Pixels565& p) {
    for (int y = p.height - kGroundRows; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            if (!p.opaque[static_cast<size_t>(y) * p.width + x]) {
                return "has sky in its bottom rows at column " + std::to_string(x);
            }
        }
    }
    return {};
}

}  // namespace

void AddPlanetPictures(Catalogue& catalogue) {
    for (int p = 1; p <= 5; ++p) {
        const std::string n = std::to_string(p);
        catalogue
            .Add("PLANETSCAPE" + n, 800, kSurfaceHeights[p - 1], 1, 1, Key::kGreen,
                 [p](Sheet& sheet) { DrawSurface(sheet, p); })
            .verify = GroundAlongTheBottom;
        catalogue.Add("RAD" + n + "LEFT", 60, 600, 10, 1, Key::kBlack,
                      [p](Sheet& sheet) { DrawBelt(sheet, p, false); });
        catalogue.Add("RAD" + n + "RIGHT", 60, 600, 10, 1, Key::kBlack,
                      [p](Sheet& sheet) { DrawBelt(sheet, p, true); });
        catalogue.Add("NEWPLANET0" + n, 800, 600, 1, 1, Key::kBlack,
                      [p](Sheet& sheet) { DrawNewPlanet(sheet, p); });
    }
}
