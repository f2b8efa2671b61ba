// The powerups: a round badge with a bright symbol for each kind, on the green key.
#include <cmath>

#include "canvas.h"
#include "families.h"
#include "shapes.h"

namespace {

using namespace palette;

// Three filled discs stacked largest first, at radii 23, 22 and 19, so a dark edge 1 pixel wide
// and a lit rim 3 wide stay visible round the face. Each fill clears the path, which is why each
// arc starts afresh.
void Badge(cairo_t* cr) {
    cairo_arc(cr, 24, 24, 23, 0, 2 * kPi);
    SetColour(cr, Scale(kBadge, 0.5));
    cairo_fill(cr);
    cairo_arc(cr, 24, 24, 22, 0, 2 * kPi);
    SetLitGradient(cr, 6, 6, 42, 42, Mix(kBadgeRim, Hex(0xFFFFFF), 0.5), kBadgeRim,
                   Scale(kBadgeRim, 0.55));
    cairo_fill(cr);
    cairo_arc(cr, 24, 24, 19, 0, 2 * kPi);
    // The small circle sits up and to the left of the badge's centre, which puts the highlight
    // there. The outer radius of 20 reaches just past the face's 19, so the face stays within the
    // gradient.
    cairo_pattern_t* p = cairo_pattern_create_radial(18, 16, 2, 24, 24, 20);
    Rgb light = Mix(kBadge, kBadgeRim, 0.25);
    cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(p, 1, kBadge.r * 0.8, kBadge.g * 0.8, kBadge.b * 0.8);
    cairo_set_source(cr, p);
    // The context took its own reference in cairo_set_source, so ours can go before the fill.
    cairo_pattern_destroy(p);
    cairo_fill(cr);
}

// Paints whatever path the caller has just built and leaves the path empty. The gradient is fixed
// to the badge from 10 to 38, not to the shape, so each symbol is lit from the same corner.
void Symbol(cairo_t* cr, Rgb c) {
    SetLitGradient(cr, 10, 10, 38, 38, Mix(c, Hex(0xFFFFFF), 0.45), c, Scale(c, 0.7));
    FillWithOutline(cr, Scale(c, 0.3), 1.2);
}

// The glass is one outline pinched to a waist 3 pixels wide, from 22.5 to 25.5 at y 24. The sand
// goes on afterwards, as a small triangle over the finished lower half.
void Hourglass(cairo_t* cr) {
    cairo_move_to(cr, 15, 11);
    cairo_line_to(cr, 33, 11);
    cairo_line_to(cr, 25.5, 24);
    cairo_line_to(cr, 33, 37);
    cairo_line_to(cr, 15, 37);
    cairo_line_to(cr, 22.5, 24);
    cairo_close_path(cr);
    Symbol(cr, Hex(0xA0E8FF));
    cairo_move_to(cr, 19, 35);
    cairo_line_to(cr, 29, 35);
    cairo_line_to(cr, 24, 29);
    cairo_close_path(cr);
    SetColour(cr, kAccent);
    cairo_fill(cr);
}

void DownArrows(cairo_t* cr) {
    // Each chevron is a band 6 pixels high and the second starts 11 lower, leaving 5 pixels
    // between them in every column. Symbol runs inside the loop so that each one gets its own
    // outline.
    for (double y : {10.0, 21.0}) {
        cairo_move_to(cr, 13, y);
        cairo_line_to(cr, 24, y + 11);
        cairo_line_to(cr, 35, y);
        cairo_line_to(cr, 35, y + 6);
        cairo_line_to(cr, 24, y + 17);
        cairo_line_to(cr, 13, y + 6);
        cairo_close_path(cr);
        Symbol(cr, kFireOrange);
    }
}

void Trefoil(cairo_t* cr) {
    cairo_arc(cr, 24, 24, 14, 0, 2 * kPi);
    Symbol(cr, kAccent);
    SetColour(cr, Scale(kBadge, 0.6));
    for (int i = 0; i < 3; ++i) {
        // y grows downward, so -90 degrees points the first blade up; the others follow at 30 and
        // 150 degrees.
        double a = -kPi / 2 + i * 2 * kPi / 3;
        cairo_move_to(cr, 24 + std::cos(a) * 4, 24 + std::sin(a) * 4);
        cairo_arc(cr, 24, 24, 12.5, a - 0.52, a + 0.52);
        // The inner arc must run backwards to return to the side where the outer arc began. A
        // plain cairo_arc would take the long way round the centre.
        cairo_arc_negative(cr, 24, 24, 4, a + 0.52, a - 0.52);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    // The hub takes the blades' colour, still set as the source. Its radius of 2.5 against the
    // blades' inner 4 leaves a ring of the bright disc between them.
    cairo_arc(cr, 24, 24, 2.5, 0, 2 * kPi);
    cairo_fill(cr);
}

void Question(cairo_t* cr) {
    SetFont(cr, 30, Weight::kBold);
    // The width is measured in the current font, so SetFont has to come first. Rounding x starts
    // the glyph on a whole pixel.
    cairo_move_to(cr, std::round(24 - TextWidth(cr, "?") / 2), 35);
    cairo_text_path(cr, "?");
    Symbol(cr, Mix(kSwirlBright, Hex(0xFFFFFF), 0.35));
}

void NoBelts(cairo_t* cr) {
    cairo_set_line_width(cr, 3);
    for (double x : {16.0, 24.0, 32.0}) {
        cairo_move_to(cr, x, 11);
        for (double y = 11; y <= 37; y += 1) {
            // The sine repeats about every 10.5 pixels (2 pi / 0.6), so 26 rows show some two and
            // a half waves, swinging 2.2 pixels to either side.
            cairo_line_to(cr, x + 2.2 * std::sin(y * 0.6), y);
        }
    }
    SetColour(cr, kBelt[0]);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 13, 35);
    cairo_line_to(cr, 35, 13);
    SetColour(cr, Scale(kWarning, 0.35));
    cairo_set_line_width(cr, 6);
    // Keeping the path lets the bright bar follow the same line. At 3.5 wide over 6, it leaves
    // 1.25 pixels of dark edge on each side.
    cairo_stroke_preserve(cr);
    SetColour(cr, kWarning);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
}

void Gravity(cairo_t* cr) {
    cairo_arc(cr, 24, 30, 8, 0, 2 * kPi);
    Symbol(cr, kBelt[2]);
    // The flattening applies only while the ring's path is built: 14 wide and 14 * 0.35 = 4.9 high
    // from its centre. The path survives the restore, and stroking after it keeps the line evenly
    // 1.5 thick instead of squashed.
    cairo_save(cr);
    cairo_translate(cr, 24, 30);
    cairo_scale(cr, 1, 0.35);
    cairo_arc(cr, 0, 0, 14, 0, 2 * kPi);
    cairo_restore(cr);
    SetColour(cr, kBadgeRim);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_move_to(cr, 24, 8);
    cairo_line_to(cr, 31, 16);
    cairo_line_to(cr, 26.5, 16);
    cairo_line_to(cr, 26.5, 21);
    cairo_line_to(cr, 21.5, 21);
    cairo_line_to(cr, 21.5, 16);
    cairo_line_to(cr, 17, 16);
    cairo_close_path(cr);
    Symbol(cr, kText);
}

void Cross(cairo_t* cr) {
    cairo_move_to(cr, 19.5, 11);
    cairo_line_to(cr, 28.5, 11);
    cairo_line_to(cr, 28.5, 19.5);
    cairo_line_to(cr, 37, 19.5);
    cairo_line_to(cr, 37, 28.5);
    cairo_line_to(cr, 28.5, 28.5);
    cairo_line_to(cr, 28.5, 37);
    cairo_line_to(cr, 19.5, 37);
    cairo_line_to(cr, 19.5, 28.5);
    cairo_line_to(cr, 11, 28.5);
    cairo_line_to(cr, 11, 19.5);
    cairo_line_to(cr, 19.5, 19.5);
    cairo_close_path(cr);
    Symbol(cr, kHitRed);
}

// The tips at y 8 and 40 lie beyond the range of Symbol's gradient, where cairo carries on with
// the end colours.
void Bolt(cairo_t* cr) {
    cairo_move_to(cr, 27, 8);
    cairo_line_to(cr, 14, 26);
    cairo_line_to(cr, 23, 26);
    cairo_line_to(cr, 19, 40);
    cairo_line_to(cr, 34, 20);
    cairo_line_to(cr, 25, 20);
    cairo_close_path(cr);
    Symbol(cr, kShieldSparkle);
}

// Centres by the text's own measured width, so another short label needs no new position, though
// the size of 21 is fixed and a long one would run off the badge.
void Multiplier(cairo_t* cr, const char* text) {
    SetFont(cr, 21, Weight::kBold);
    cairo_move_to(cr, std::round(24 - TextWidth(cr, text) / 2), 32);
    cairo_text_path(cr, text);
    Symbol(cr, kAccent);
}

}  // namespace

void AddPowerupPictures(Catalogue& catalogue) {
    struct Kind {
        const char* name;
        std::function<void(cairo_t*)> symbol;
    };
    const Kind kinds[] = {
        {"POWERUP_TIME", Hourglass},
        {"POWERUP_DOWN", DownArrows},
        {"POWERUP_NUKE", Trefoil},
        {"POWERUP_RAND", Question},
        {"POWERUP_RAD", NoBelts},
        {"POWERUP_GRAVITY", Gravity},
        {"POWERUP_HEALTH", Cross},
        {"POWERUP_ENERGY", Bolt},
        {"POWERUP_X2", [](cairo_t* cr) { Multiplier(cr, "x2"); }},
        {"POWERUP_X3", [](cairo_t* cr) { Multiplier(cr, "x3"); }},
    };
    for (const Kind& k : kinds) {
        // The drawing function keeps its own copy because kinds ends with this call; a reference
        // to k would dangle if the picture were drawn later.
        auto symbol = k.symbol;
        catalogue.Add(k.name, [symbol](Sheet& sheet) {
            sheet.InFrame(0, [&](cairo_t* cr) {
                // The badge goes first, as its opaque face would cover the symbol.
                Badge(cr);
                symbol(cr);
            });
        });
    }
}
