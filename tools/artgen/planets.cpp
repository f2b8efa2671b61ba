// The worlds: each planet's surface at the bottom of the level, its two radiation belts,
// and the picture that shows the planet as the craft arrives.
#include <cmath>
#include <string>

#include "backdrop.h"
#include "canvas.h"
#include "craft_shape.h"
#include "families.h"
#include "shapes.h"
#include "surfaces.h"
#include "worlds.h"

namespace {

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

}  // namespace

void AddPlanetPictures(Catalogue& catalogue) {
    for (int p = 1; p <= 5; ++p) {
        const std::string n = std::to_string(p);
        catalogue
            .Add("PLANETSCAPE" + n, 800, kSurfaceHeights[p - 1], 1, 1, Key::kGreen,
                 [p](Sheet& sheet) { DrawSurface(sheet, p); })
            .verify = [](const Pixels565& pixels) {
            const std::string fault = SurfaceFitsTheShaft(pixels);
            return fault.empty() ? SurfaceIsLit(pixels) : fault;
        };
        catalogue.Add("RAD" + n + "LEFT", 60, 600, 10, 1, Key::kBlack,
                      [p](Sheet& sheet) { DrawBelt(sheet, p, false); });
        catalogue.Add("RAD" + n + "RIGHT", 60, 600, 10, 1, Key::kBlack,
                      [p](Sheet& sheet) { DrawBelt(sheet, p, true); });
        catalogue.Add("NEWPLANET0" + n, 800, 600, 1, 1, Key::kBlack,
                      [p](Sheet& sheet) { DrawNewPlanet(sheet, p); });
    }
}
