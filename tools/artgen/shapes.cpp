/*
 * Supplies the drawing steps the picture families share, in two styles. The cairo helpers work on
 * the context's current path, source and font: a caller builds a path, sets a gradient, then fills
 * and outlines it, and sets a font before measuring or writing text. The pixel functions instead
 * work out one point's colour from its coordinates and noise, returning clear outside the shape
 * and an opaque colour inside. They carry nothing from one pixel to the next, so a rock's features
 * are worked out again from its seed each time.
 */
#include "shapes.h"

#include <cmath>

double Smoothstep(double e0, double e1, double x) {
    // The edges may be given in falling order to get a falling curve: from 1.3 to 1.0, an x of
    // 1.15 gives t = 0.5 and a result of 0.5. They must differ, or this divides by zero.
    double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

void SetColour(cairo_t* cr, Rgb c, double a) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, a);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Without a new sub-path cairo would draw a line from any earlier point to the first corner.
    // The arcs are joined by straight sides, so r should be at most half the shorter side.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void SetLitGradient(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb light, Rgb mid,
                    Rgb dark) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
    // The middle colour sits a little before halfway, so the dark side takes slightly more of the
    // shape than the light.
    cairo_pattern_add_color_stop_rgb(p, 0.45, mid.r, mid.g, mid.b);
    cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

// Uses up the path and leaves the outline colour as the source. The stroke is centred on the edge,
// so half its width falls outside the shape.
void FillWithOutline(cairo_t* cr, Rgb outline, double width) {
    cairo_fill_preserve(cr);
    SetColour(cr, outline);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void SetFont(cairo_t* cr, double size, Weight weight) {
    cairo_select_font_face(
        cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
        weight == Weight::kBold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_font_options_t* o = cairo_font_options_create();
    // Grey smoothing avoids the coloured fringes of subpixel rendering, and hinted metrics round
    // the advances to whole pixels.
    cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_FULL);
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_ON);
    cairo_set_font_options(cr, o);
    cairo_font_options_destroy(o);
}

double TextWidth(cairo_t* cr, const std::string& text) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // The advance includes the space around the glyphs, so it is not the exact width of the ink.
    return e.x_advance;
}

void CentredText(cairo_t* cr, const std::string& text, double cx, double y, Rgb fill,
                 double outlineWidth, Rgb outline) {
    double x = std::round(cx - TextWidth(cr, text) / 2);
    y = std::round(y);
    if (outlineWidth > 0) {
        cairo_move_to(cr, x, y);
        cairo_text_path(cr, text.c_str());
        SetColour(cr, outline);
        // Doubled because the fill drawn later hides the inner half: an outlineWidth of 1.5
        // strokes 3 pixels and shows 1.5.
        cairo_set_line_width(cr, outlineWidth * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    // The stroke cleared the current point along with the path, so the position has to be set
    // again.
    cairo_move_to(cr, x, y);
    SetColour(cr, fill);
    cairo_show_text(cr, text.c_str());
}

Rgb FireColour(double heat) {
    static const Rgb kStops[] = {palette::kSmoke, palette::kFireRed, palette::kFireOrange,
                                 palette::kFireYellow, palette::kFireWhite};
    return Ramp(kStops, heat);
}

namespace {

double RockOutline(const Rock& rock, const Noise& noise, double theta) {
    // Sampling the noise round a circle, not along theta, makes the outline meet itself where the
    // angle jumps from pi to -pi.
    double n = noise.Fbm(std::cos(theta) * 1.3, std::sin(theta) * 1.3, rock.seed * 7.31, 3);
    return rock.radius * (1 + rock.lumpiness * n);
}

// Height in pixels of the rock's surface detail at a point of its own (unturned) frame:
// bumps and craters.
double RockDetail(const Rock& rock, const Noise& noise, double lx, double ly) {
    // Scaled by the radius, so large and small rocks carry about as many bumps across them.
    const double k = 3.2 / rock.radius;
    double h = rock.bumpScale * rock.radius * noise.Fbm(lx * k, ly * k, rock.seed * 3.7 + 11, 3) +
               0.25 * rock.radius * noise.Fbm(lx * k * 0.3, ly * k * 0.3, rock.seed + 5.5, 2);
    // Seeded afresh on each call so that every pixel sees the same craters. The draws come before
    // the distance test, keeping the sequence in step for pixels a crater misses.
    Scatter s(rock.seed);
    for (int c = 0; c < rock.craters; ++c) {
        double a = s.Range(0, 2 * kPi), d = s.Range(0.1, 0.6) * rock.radius;
        double cr = s.Range(0.16, 0.3) * rock.radius;
        double dist = std::hypot(lx - d * std::cos(a), ly - d * std::sin(a)) / cr;
        if (dist < 1.3) {
            double bowl = dist < 1 ? (1 - dist * dist) : 0;
            double lip = Smoothstep(1.3, 1.0, dist) * Smoothstep(0.7, 1.0, dist);
            // Here dist counts in crater radii: the centre sinks by 0.3 of the crater's radius,
            // the rim at 1 rises by 0.1, and the effect ends at 1.3.
            h += cr * (0.1 * lip - 0.3 * bowl);
        }
    }
    return h;
}

}  // namespace

Rgba RockPixel(const Rock& rock, const Noise& noise, double x, double y, double angle) {
    // Turning the point back by the angle finds it in the rock's own frame, where outline, bumps
    // and craters stay fixed.
    const double ca = std::cos(-angle), sa = std::sin(-angle);
    auto local = [&](double px, double py, double* lx, double* ly) {
        *lx = px * ca - py * sa;
        *ly = px * sa + py * ca;
    };
    double lx, ly;
    local(x, y, &lx, &ly);
    const double rho = std::hypot(lx, ly);
    const double edge = RockOutline(rock, noise, std::atan2(ly, lx));
    if (rho >= edge) {
        return kClear;
    }
    // Surface height in pixels: a dome a little wider than the rock plus the detail.
    auto height = [&](double px, double py) {
        double qx, qy;
        local(px, py, &qx, &qy);
        // At the nominal radius d is about 0.74, so the dome has not yet turned vertical there;
        // the cap keeps the square root above zero on lumps that stick out.
        double d = std::min(std::hypot(qx, qy) / (rock.radius * 1.35), 0.999);
        return std::sqrt(1 - d * d) * rock.radius * 1.1 + RockDetail(rock, noise, qx, qy);
    };
    // Slopes are taken across one pixel in screen directions, not the rock's, so the light stays
    // at the top left as the rock turns.
    double nx = -(height(x + 0.5, y) - height(x - 0.5, y));
    double ny = -(height(x, y + 0.5) - height(x, y - 0.5));
    double nl = std::sqrt(nx * nx + ny * ny + 1);
    const double lightX = -0.55, lightY = -0.6, lightZ = 0.58;
    double lambert = std::max(0.0, (nx * lightX + ny * lightY + lightZ) / nl);
    double tone = noise.Fbm(lx * 0.08, ly * 0.08, rock.seed * 1.9 + 40, 2);
    double shade = std::clamp(1.1 * std::pow(lambert, 1.7) + 0.12 * tone, 0.0, 1.0);
    static const Rgb kStops[] = {palette::kRockDeep, palette::kRockDark, palette::kRockMid,
                                 palette::kRockHighlight};
    Rgb c = Ramp(kStops, shade);
    if (edge - rho < 1.0) {
        c = Scale(palette::kRockDeep, 0.6);  // the thin dark outline
    }
    return Opaque(c);
}

Rgba BlastPixel(const Noise& noise, double x, double y, double radius, double t, bool blackSmoke) {
    const double d = std::hypot(x, y) / radius;
    // Growth is complete at t = 0.625, where t * 1.6 reaches 1; r goes from 0.6 to 1 over that
    // time.
    const double grow = 1 - std::pow(1 - std::min(t * 1.6, 1.0), 2.2);  // fast, then slow
    const double r = 0.6 + 0.4 * grow;  // already covers the object it replaces
    // Time is the noise's third coordinate, so the ragged edge changes smoothly from frame to
    // frame.
    const double n = noise.Fbm(x / radius * 2.6, y / radius * 2.6, t * 2.2, 4);
    // The ball hollows out as it burns: density peaks on a shell that moves outward.
    const double shell = std::max(0.0, t - 0.35) * 1.1 * r;
    const double body = 1 - std::fabs(d - shell) / (r - shell * 0.8) + 0.45 * n;
    const double fade = Smoothstep(1.0, 0.55, t);
    // By t = 1 this takes off 1.05 in total, so without noise even the shell's peak of 1 ends
    // below zero and turns clear.
    const double density = body - (1 - fade) * 0.9 - 0.15;
    if (density <= 0) {
        return kClear;
    }
    double heat = std::clamp((0.25 + density * 1.6) * (1.15 - t * 1.2) + 0.25 * n, 0.0, 1.0);
    Rgb c = FireColour(heat);
    if (heat < 0.12 && blackSmoke) {
        c = Mix(Hex(0x101010), palette::kSmoke, heat / 0.12);
    }
    return Opaque(c);
}
