// The worlds: each planet's surface at the bottom of the level, its two radiation belts,
// and the picture that shows the planet as the craft arrives.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "backdrop.h"
#include "canvas.h"
#include "craft_shape.h"
#include "dither.h"
#include "families.h"
#include "shapes.h"
#include "surfaces.h"
#include "worlds.h"

namespace {

// A belt of radiation along the left edge of the screen; the right one is its mirror. Its
// glow fills the picture's width: a bright core where the craft touches it and bounces
// off (the craft's outer edge reaches column 16 from the screen's edge), plasma between
// the core and the edge, and a haze fading toward the field in an ordered dither. Frame 1
// is the belt at rest; frames 2 to 10 are a surge: ripples of energy run out from the core
// across the glow and die back. Stronger worlds have wider, brighter, busier belts.
constexpr double kBeltCore = 16.5;  // the core column's middle, from the screen's edge
constexpr int kBeltCoreColumn = 16;
constexpr double kBeltFringe = 10;  // pixels over which the glow's edge thins out

Rgba BeltPixel(const World& w, const Noise& noise, double power, int frame, double fromEdge,
               double y, int px, int py) {
    const double surge = frame == 0 ? 0 : std::sin(kPi * frame / 10.0);
    // Ripples: crests 14 pixels apart running outward a little further each frame, bent
    // along the belt by the flow.
    const double bend = 6 * noise.Fbm(y * 0.006, frame * 0.05, 2.0, 2);
    const double ripple =
        0.5 + 0.5 * std::cos(2 * kPi * ((fromEdge - kBeltCore + bend) / 14.0 - frame / 10.0));
    const double flow = noise.Fbm(fromEdge * 0.12, y * 0.012 - frame * 0.08, 3.0, 3);
    const double beyond = std::max(0.0, fromEdge - kBeltCore);  // toward the field
    // The glow is solid well past the core, its colour fading toward the field; only its
    // last pixels thin out, a few more where the flow runs. (Every run of pixels costs the
    // keyed copy a step each time a belt is drawn, so the fringe stays narrow.) Stronger
    // worlds and a surge reach further.
    const double solid = 17 + 4 * power + 8 * surge;
    if (beyond > solid &&
        !DitherCovers(0.5 * (1 - (beyond - solid) / kBeltFringe) + 0.2 * flow, px, py)) {
        return kClear;
    }
    const double core = std::exp(-std::pow(fromEdge - kBeltCore, 2));
    double glow = fromEdge < kBeltCore ? 0.5 + 0.15 * fromEdge / kBeltCore
                                       : 0.65 - 0.45 * std::min(1.0, beyond / solid);
    glow += 0.35 * core + 0.1 * flow + surge * 0.3 * ripple * (1 - std::min(1.0, beyond / solid));
    glow = std::clamp(glow * (0.85 + 0.15 * power), 0.0, 1.0);
    const Rgb stops[4] = {Scale(w.belt, 0.18), Scale(w.belt, 0.45), w.belt,
                          Mix(w.belt, Hex(0xFFFFFF), 0.7)};
    return Opaque(Dither565(Ramp(stops, glow), px, py, palette::kDarkest));
}

void DrawBelt(Sheet& sheet, int planet, bool right) {
    const World& w = WorldOf(planet);
    Noise noise(300 + planet);
    const double power = (planet - 1) / 4.0;
    for (int f = 0; f < 10; ++f) {
        const int left = sheet.CellLeft(f);
        sheet.Shade(f, [&](double x, double y) {
            const double fromEdge = right ? 60 - x : x;
            return BeltPixel(w, noise, power, f, fromEdge, y, left + static_cast<int>(x),
                             static_cast<int>(y));
        });
    }
}

// What a belt picture must show: its glow over most of its width (at least 55 % of its
// pixels), brightest down the column where the craft meets it, and a surge that moves.
std::string BeltFills(const Pixels565& p, bool right) {
    size_t shown = 0;
    std::vector<double> column(60, 0.0);
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            if (p.At(x, y) != 0) {
                ++shown;
                column[x % 60] += Luma(p.At(x, y));
            }
        }
    }
    if (shown * 100 < p.words.size() * 55) {
        return "shows " + std::to_string(shown * 100 / p.words.size()) +
               " % of its pixels, not at least 55 %";
    }
    const int brightest =
        static_cast<int>(std::max_element(column.begin(), column.end()) - column.begin());
    const int core = right ? 59 - kBeltCoreColumn : kBeltCoreColumn;
    if (brightest != core) {
        return "is brightest in column " + std::to_string(brightest) + ", not " +
               std::to_string(core);
    }
    for (int f = 1; f < 10; ++f) {
        bool moved = false;
        for (int y = 0; y < p.height && !moved; ++y) {
            for (int x = 0; x < 60 && !moved; ++x) {
                moved = p.At(f * 60 + x, y) != p.At((f - 1) * 60 + x, y);
            }
        }
        if (!moved) {
            return "frame " + std::to_string(f + 1) + " is the frame before it again";
        }
    }
    return {};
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
        catalogue.Add("PLANETSCAPE" + n, [p](Sheet& sheet) { DrawSurface(sheet, p); }).verify =
            Both(SurfaceFitsTheShaft, SurfaceIsLit);
        catalogue.Add("RAD" + n + "LEFT", [p](Sheet& sheet) { DrawBelt(sheet, p, false); }).verify =
            [](const Pixels565& pixels) { return BeltFills(pixels, false); };
        catalogue.Add("RAD" + n + "RIGHT", [p](Sheet& sheet) { DrawBelt(sheet, p, true); }).verify =
            [](const Pixels565& pixels) { return BeltFills(pixels, true); };
        catalogue.Add("NEWPLANET0" + n, [p](Sheet& sheet) { DrawNewPlanet(sheet, p); });
    }
}
