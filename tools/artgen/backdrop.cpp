/*
 * Paints the layers of a full-screen space picture and checks the result. DrawNebula covers the
 * sheet with opaque pixels, so it has to run before the stars, the globe and the title, which go
 * on top of it. The nebula and the globe are shaded pixel by pixel, the stars set single pixels,
 * and the title is a cairo path. NothingDarkerThanTheFloor works on the finished 5-6-5 words, not
 * on the sheet.
 */
#include "backdrop.h"

#include <cmath>

#include "dither.h"
#include "noise.h"
#include "shapes.h"
#include "worlds.h"

void DrawNebula(Sheet& sheet, uint32_t seed, Rgb tintA, Rgb tintB, double strength) {
    Noise noise(seed);
    // The clouds thin out into the floor itself, so no rim darker than the floor rings them.
    // The floor is the darkest grey that shows, (8, 8, 8) exactly, so it dithers into
    // nothing but itself.
    const Rgb floor = Hex(0x080808);
    sheet.ShadeRect(0, 0, sheet.Width(), sheet.Height(), [&](double x, double y) {
        double a = noise.Fbm(x * 0.0035, y * 0.0035, 0.5, 5);
        // Sampled from another region of the same noise, so the two tints form separate clouds. At
        // strength 1 the second tint's weight tops out at 0.8 * 0.6 = 0.48.
        double b = noise.Fbm(x * 0.005 + 7, y * 0.005, 3.5, 4);
        double va = Smoothstep(-0.1, 0.7, a) * strength;
        double vb = Smoothstep(0.0, 0.8, b) * strength * 0.8;
        Rgb c = Mix(Mix(floor, tintA, va), tintB, vb * 0.6);
        // every pixel, so a backdrop hides whatever was drawn before
        return Opaque(Dither565(c, static_cast<int>(x), static_cast<int>(y), floor));
    });
}

void DrawStarfield(Sheet& sheet, uint32_t seed, int count) {
    Scatter s(seed);
    for (int i = 0; i < count; ++i) {
        int x = static_cast<int>(s.Range(0, sheet.Width()));
        int y = static_cast<int>(s.Range(0, sheet.Height()));
        double b = s.Range(0.3, 1.0);
        Rgb tint = Mix(Hex(0xFFFFFF), i % 3 ? Hex(0xA0C8FF) : Hex(0xFFE0B0), 0.3);
        sheet.SetPixel(x, y, Opaque(Scale(tint, b)));
        if (b > 0.95) {
            for (int d = -1; d <= 1; d += 2) {
                sheet.SetPixel(x + d, y, Opaque(Scale(tint, b * 0.5)));
                sheet.SetPixel(x, y + d, Opaque(Scale(tint, b * 0.5)));
            }
        }
    }
}

void DrawGlobe(Sheet& sheet, int planet, double cx, double cy, double radius) {
    const World& w = WorldOf(planet);
    Noise noise(400 + planet);
    const int left = static_cast<int>(cx - radius * 1.1), top = static_cast<int>(cy - radius * 1.1);
    // The box reaches 1.1 radii out, past the haze that ends at 1.05. It may hang over the sheet's
    // edge, as ShadeRect cuts it to size.
    const int size = static_cast<int>(radius * 2.2) + 2;
    sheet.ShadeRect(left, top, size, size, [&](double x, double y) {
        double dx = (x - cx) / radius, dy = (y - cy) / radius;
        double d2 = dx * dx + dy * dy, d = std::sqrt(d2);
        if (d > 1.05) {
            return kClear;
        }
        if (d > 1.0) {
            double lit = std::clamp(0.5 - (dx + dy) * 0.6, 0.0, 1.0);
            double a = Smoothstep(1.05, 1.0, d) * (0.4 + 0.6 * lit);
            return a > 0.35 ? Opaque(Scale(w.belt, 0.4 + 0.6 * a)) : kClear;
        }
        // The height of a unit sphere over this pixel. Noise taken at (dx, dy, nz) lies on the
        // ball, so the land narrows towards the rim.
        double nz = std::sqrt(1 - d2);
        // Held at 0 or more because std::pow with exponent 0.9 gives NaN for a negative base.
        double light = std::max(0.0, -dx * 0.55 - dy * 0.5 + nz * 0.67);
        double land = noise.Fbm(dx * 2.2, dy * 2.2 + planet, nz * 2.2, 5);
        double bands = std::sin((dy + 0.3 * land) * (6 + 4 * w.roughness)) * 0.5 + 0.5;
        // Roughness trades land for bands: at 0, v is the land noise alone; at 1 it is 0.6 of that
        // plus up to 0.4 of bands. Below 0 is sea.
        double v = land * (1 - 0.4 * w.roughness) + bands * 0.4 * w.roughness;
        Rgb c = v < 0.0 ? Mix(w.sea, w.groundDark, Smoothstep(-0.5, 0, v))
                        : Mix(w.groundMid, w.groundLight, Smoothstep(0.0, 0.6, v));
        double storm = noise.Ridged(dx * 3, dy * 3, nz * 3 + 4, 3);
        if (storm > 0.9 - 0.08 * w.roughness) {
            c = Mix(c, w.accent, 0.6);
        }
        c = Mix(c, w.belt, Smoothstep(0.8, 1.0, d) * 0.35);
        c = Scale(c, (0.06 + 0.94 * std::pow(light, 0.9)) * 1.15);
        // The violent worlds glow through their cracks, on the night side too.
        if (w.roughness > 0.7) {
            double crack = noise.Ridged(dx * 4 + 2, dy * 4, nz * 4, 3);
            if (crack > 0.9) {
                c = Mix(c, w.accent, Smoothstep(0.9, 0.96, crack) * 0.9);
            }
        }
        // The night side stays a planet, not a hole: never darker than a nebula's floor.
        c = {std::max(c.r, palette::kDarkest.r), std::max(c.g, palette::kDarkest.g),
             std::max(c.b, palette::kDarkest.b)};
        return Opaque(c);
    });
}

void DrawTitle(cairo_t* cr, double cx, double y, double size) {
    SetFont(cr, size, Weight::kBold);
    const char* title = "Tarsolan!";
    double x = std::round(cx - TextWidth(cr, title) / 2);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, title);
    SetColour(cr, palette::kDarkest);
    cairo_set_line_width(cr, size * 0.12);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The widest stroke goes first and the fill last, each covering the middle of the one before.
    // At size 100 the dark edge reaches 6 out from the letters and the frame colour 2.5.
    cairo_stroke_preserve(cr);
    SetColour(cr, palette::kFrame);
    cairo_set_line_width(cr, size * 0.05);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y - size * 0.75, 0, y);
    using namespace palette;
    cairo_pattern_add_color_stop_rgb(p, 0, kHullLight.r, kHullLight.g, kHullLight.b);
    cairo_pattern_add_color_stop_rgb(p, 0.55, kHullMid.r, kHullMid.g, kHullMid.b);
    cairo_pattern_add_color_stop_rgb(p, 1, kHullDark.r, kHullDark.g, kHullDark.b);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    cairo_fill(cr);
}

std::string NothingDarkerThanTheFloor(const Pixels565& p) {
    const double floor = Luma(kDarkestGreyWord);
    // The words of transparent pixels count too. The first failure in row order is reported, and
    // an empty string means the picture passes.
    for (size_t i = 0; i < p.words.size(); ++i) {
        if (Luma(p.words[i]) < floor) {
            return "is darker than the nebula's floor at " + std::to_string(i % p.width) + "," +
                   std::to_string(i / p.width);
        }
    }
    return {};
}
