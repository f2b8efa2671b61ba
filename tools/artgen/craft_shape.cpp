/*
 * Draws the craft as vector shapes painted from back to front, so later parts cover the joints of
 * earlier ones. Apart from the canopy's fixed highlight, colours come from the CraftColours passed
 * in, which lets normal and hit frames share one geometry. The landing version paints its gear and
 * then calls DrawCraft with a shifted origin. Both drawing functions restore the caller's
 * transform and line settings.
 */
#include "craft_shape.h"

#include "shapes.h"

CraftColours NormalCraft() {
    using namespace palette;
    // The values are matched to the fields by position: light, mid, dark, cockpit, outline.
    return {kHullLight, kHullMid, kHullDark, kCockpit, Scale(kHullDark, 0.45)};
}

CraftColours HitCraft() {
    using namespace palette;
    return {kHitWhite, kHitWhite, kHitRed, kHitRed, Scale(kHitRed, 0.55)};
}

namespace {

// With side -1 the outer edge X(18.5) is 0.5, with +1 it is 37.5, so both fins stay inside the
// 38-pixel frame.
void Fin(cairo_t* cr, const CraftColours& c, double side) {
    // side -1 left, +1 right, mirrored about the craft's centre line x = 19
    auto X = [&](double dx) { return 19 + side * dx; };
    cairo_move_to(cr, X(12), 15);
    cairo_line_to(cr, X(18.5), 22);
    cairo_line_to(cr, X(18.5), 25.5);
    cairo_line_to(cr, X(15), 25.5);
    cairo_line_to(cr, X(10), 20.5);
    cairo_close_path(cr);
    // The gradient also goes through X, so it runs from tip to root on both sides.
    SetLitGradient(cr, X(18), 15, X(10), 26, c.mid, c.dark, Scale(c.dark, 0.8));
    FillWithOutline(cr, c.outline);
}

}  // namespace

void DrawCraft(cairo_t* cr, const CraftColours& c) {
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Fins and engine bell go first: the hull reaches down to y = 21.5 and hides their upper ends.
    Fin(cr, c, -1);
    Fin(cr, c, 1);
    // Engine bell under the hull, where the exhaust leaves.
    cairo_move_to(cr, 14.5, 20);
    cairo_line_to(cr, 23.5, 20);
    cairo_line_to(cr, 25.5, 27.5);
    cairo_line_to(cr, 12.5, 27.5);
    cairo_close_path(cr);
    SetLitGradient(cr, 12, 20, 26, 28, c.mid, c.dark, Scale(c.dark, 0.6));
    FillWithOutline(cr, c.outline);
    // Saucer hull.
    cairo_move_to(cr, 2.5, 16.5);
    cairo_curve_to(cr, 5, 10.5, 12, 8.5, 19, 8.5);
    cairo_curve_to(cr, 26, 8.5, 33, 10.5, 35.5, 16.5);
    cairo_curve_to(cr, 34, 20.5, 29, 21.5, 19, 21.5);
    cairo_curve_to(cr, 9, 21.5, 4, 20.5, 2.5, 16.5);
    cairo_close_path(cr);
    SetLitGradient(cr, 8, 8, 26, 24, c.light, c.mid, c.dark);
    FillWithOutline(cr, c.outline);
    // Seam along the hull and the rim light.
    SetColour(cr, c.dark);
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, 5, 17.5);
    cairo_curve_to(cr, 12, 19.5, 26, 19.5, 33, 17.5);
    cairo_stroke(cr);
    // Cockpit canopy, lit from the top left.
    cairo_arc(cr, 19, 11, 6, kPi, 2 * kPi);
    // With y pointing down, the arc from pi to 2 pi is the upper half; closing it adds the flat
    // base at y = 11.
    cairo_close_path(cr);
    cairo_pattern_t* glass = cairo_pattern_create_radial(17, 7.5, 0.5, 19, 10, 7);
    cairo_pattern_add_color_stop_rgb(glass, 0, 1, 1, 0.95);
    cairo_pattern_add_color_stop_rgb(glass, 0.35, c.cockpit.r, c.cockpit.g, c.cockpit.b);
    Rgb deep = Scale(c.cockpit, 0.62);
    cairo_pattern_add_color_stop_rgb(glass, 1, deep.r, deep.g, deep.b);
    cairo_set_source(cr, glass);
    // The context holds its own reference to the pattern, so this one can be dropped before the
    // fill.
    cairo_pattern_destroy(glass);
    FillWithOutline(cr, c.outline);
    // Nozzle mouth.
    SetColour(cr, Scale(c.dark, 0.5));
    cairo_rectangle(cr, 14, 26, 10, 1.5);
    cairo_fill(cr);
    // Wing-tip lights.
    SetColour(cr, c.light);
    cairo_rectangle(cr, 1, 24, 2, 2);
    cairo_rectangle(cr, 35, 24, 2, 2);
    cairo_fill(cr);
    cairo_restore(cr);
}

void DrawLandingCraft(cairo_t* cr, const CraftColours& c) {
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double side : {-1.0, 1.0}) {
        auto X = [&](double dx) { return 26 + side * dx; };
        // Two struts from under the hull to a foot pad, drawn behind the hull.
        SetColour(cr, c.outline);
        // The same struts are stroked twice; the wider pass leaves a dark edge of (3.2 - 1.4) / 2
        // = 0.9 pixels on each side.
        cairo_set_line_width(cr, 3.2);
        cairo_move_to(cr, X(9), 19);
        cairo_line_to(cr, X(17), 33.5);
        cairo_move_to(cr, X(14), 17);
        cairo_line_to(cr, X(17.5), 33.5);
        cairo_stroke(cr);
        SetColour(cr, c.mid);
        cairo_set_line_width(cr, 1.4);
        cairo_move_to(cr, X(9), 19);
        cairo_line_to(cr, X(17), 33.5);
        cairo_move_to(cr, X(14), 17);
        cairo_line_to(cr, X(17.5), 33.5);
        cairo_stroke(cr);
        // The pad is placed by its left edge, so the mirrored side starts from its outer end: the
        // pads span 5 to 13 and 39 to 47, even about x = 26.
        double left = side < 0 ? X(21) : X(13);
        RoundedRect(cr, left, 33, 8, 3.5, 1.2);
        SetLitGradient(cr, left, 33, left + 8, 37, c.light, c.mid, c.dark);
        FillWithOutline(cr, c.outline);
    }
    // Moves the craft's centre line from 19 to 26, the line the gear is mirrored about.
    cairo_translate(cr, 7, 0);
    DrawCraft(cr, c);
    cairo_restore(cr);
}
