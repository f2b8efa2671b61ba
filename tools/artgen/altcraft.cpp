// The alternative picture set behind a cheat code: a flying saucer for the craft, and
// space junk in place of the rock (a satellite, a fuel canister, a bolt, a falling bomb).
#include <cmath>

#include "canvas.h"
#include "families.h"
#include "shapes.h"
#include "shield_check.h"

namespace {

using namespace palette;

// The two functions below fill this by position, so reordering the fields changes both colour sets
// without a build error.
struct SaucerColours {
    Rgb light, mid, dark, dome, lamp, outline;
};

SaucerColours NormalSaucer() {
    return {Hex(0xE0E4EA), kMetalLight, kMetalMid, Hex(0x70FF90), kAccent, Scale(kMetalDark, 0.5)};
}

SaucerColours HitSaucer() {
    return {kHitWhite, kHitWhite, kHitRed, kHitRed, kHitWhite, Scale(kHitRed, 0.55)};
}

// The 38x29 saucer with its top-left at the origin.
void DrawSaucer(cairo_t* cr, const SaucerColours& c) {
    cairo_save(cr);
    // The origin moves to the middle of the hull. Its ellipse reaches 18 to each side, so it spans
    // x 1 to 37 of the 38 columns and leaves a pixel at either edge for the outline.
    cairo_translate(cr, 19, 17);
    cairo_arc(cr, 0, -4, 8.5, kPi, 2 * kPi);
    cairo_close_path(cr);
    cairo_pattern_t* glass = cairo_pattern_create_radial(-3, -9, 0.5, 0, -4, 9);
    cairo_pattern_add_color_stop_rgb(glass, 0, 0.95, 1, 0.95);
    cairo_pattern_add_color_stop_rgb(glass, 0.4, c.dome.r, c.dome.g, c.dome.b);
    cairo_pattern_add_color_stop_rgb(glass, 1, c.dome.r * 0.5, c.dome.g * 0.5, c.dome.b * 0.5);
    cairo_set_source(cr, glass);
    cairo_pattern_destroy(glass);
    FillWithOutline(cr, c.outline);
    // The squash applies just while the arc is added: radius 18 across, 18 * 0.36 = 6.48 up and
    // down. Restoring before the fill keeps the path but drops the scale, so the outline has the
    // same width all round.
    cairo_save(cr);
    cairo_scale(cr, 1, 0.36);
    cairo_arc(cr, 0, 0, 18, 0, 2 * kPi);
    cairo_restore(cr);
    SetLitGradient(cr, -14, -6, 10, 8, c.light, c.mid, c.dark);
    FillWithOutline(cr, c.outline);
    // Five lamps 6 apart, lifted by 0.6 for each step from the middle to follow the hull's curve:
    // the middle one starts at y 2, the outer two at 2 - 1.2 = 0.8.
    for (int i = -2; i <= 2; ++i) {
        cairo_rectangle(cr, i * 6 - 1, 2 + std::abs(i) * -0.6, 2, 2);
    }
    SetColour(cr, c.lamp);
    cairo_fill(cr);
    cairo_move_to(cr, -5, 6);
    cairo_line_to(cr, 5, 6);
    cairo_line_to(cr, 3, 10);
    cairo_line_to(cr, -3, 10);
    cairo_close_path(cr);
    SetColour(cr, c.dark);
    FillWithOutline(cr, c.outline);
    cairo_restore(cr);
}

// The legs go first, so the hull drawn after them covers their upper ends. The saucer sits 7
// further right than in the flying picture, which puts its middle at 19 + 7 = 26, the x the legs
// are mirrored about.
void DrawSaucerLanding(cairo_t* cr, const SaucerColours& c) {
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double side : {-1.0, 1.0}) {
        // Two strokes on one line, 3 wide and then 1.4, leave an outline of 0.8 on each side.
        SetColour(cr, c.outline);
        cairo_set_line_width(cr, 3);
        cairo_move_to(cr, 26 + side * 8, 21);
        cairo_line_to(cr, 26 + side * 16, 34);
        cairo_stroke(cr);
        SetColour(cr, c.mid);
        cairo_set_line_width(cr, 1.4);
        cairo_move_to(cr, 26 + side * 8, 21);
        cairo_line_to(cr, 26 + side * 16, 34);
        cairo_stroke(cr);
        cairo_arc(cr, 26 + side * 16, 34.5, 2.2, 0, 2 * kPi);
        SetColour(cr, c.mid);
        FillWithOutline(cr, c.outline);
    }
    cairo_translate(cr, 7, 0);
    DrawSaucer(cr, c);
    cairo_restore(cr);
}

// A soap-bubble shield: one frame, enclosing the saucer with its legs in or out.
void DrawBubble(Sheet& sheet) {
    sheet.Shade(0, [](double x, double y) {
        double r = std::hypot(x - 33, y - 33);
        if (r < 30.5 || r >= 33) {
            return kClear;
        }
        double a = std::atan2(y - 33, x - 33);
        Rgb c = Mix(Hex(0xFF9CF0), kShieldRing, 0.5 + 0.5 * std::sin(a * 2));
        // The highlight lies within about 0.45 radians of angle -2.3, which is the upper left, as
        // y grows downwards.
        if (std::cos(a + 2.3) > 0.9) {
            c = Hex(0xFFFFFF);
        }
        return Opaque(c);
    });
}

void DrawSatellite(cairo_t* cr) {
    for (double side : {-1.0, 1.0}) {
        double x0 = side < 0 ? 2 : 66;
        // On the left the width is negative, so the strut runs from 35 back to 20; on the right it
        // runs from 63 to 78. The panel drawn next covers its outer end.
        cairo_rectangle(cr, 49 + side * 14, 33.5, side * 15, 2);
        SetColour(cr, kMetalMid);
        cairo_fill(cr);
        cairo_rectangle(cr, x0 + 0.5, 20.5, 30, 28);
        SetLitGradient(cr, x0, 20, x0 + 30, 48, Hex(0x4A70C0), Hex(0x203C80), Hex(0x101C40));
        FillWithOutline(cr, Scale(kMetalDark, 0.5));
        SetColour(cr, Hex(0x6A90D8));
        cairo_set_line_width(cr, 1);
        for (int i = 1; i < 3; ++i) {
            cairo_move_to(cr, x0 + i * 10, 21);
            cairo_line_to(cr, x0 + i * 10, 48);
        }
        cairo_move_to(cr, x0, 34.5);
        cairo_line_to(cr, x0 + 30, 34.5);
        cairo_stroke(cr);
    }
    RoundedRect(cr, 36.5, 18.5, 25, 32, 3);
    SetLitGradient(cr, 36, 18, 62, 51, Hex(0xF0D890), Hex(0xC8A040), Hex(0x6A5020));
    FillWithOutline(cr, Scale(kMetalDark, 0.5));
    cairo_move_to(cr, 49, 18);
    cairo_line_to(cr, 49, 6);
    SetColour(cr, kMetalLight);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_arc(cr, 49, 7, 5, 0.1 * kPi, 0.9 * kPi);
    SetColour(cr, kMetalLight);
    FillWithOutline(cr, Scale(kMetalDark, 0.5));
    cairo_rectangle(cr, 47, 50, 4, 4);
    SetColour(cr, kWarning);
    cairo_fill(cr);
}

void DrawCanister(cairo_t* cr) {
    RoundedRect(cr, 3.5, 3.5, 44, 19, 8);
    SetLitGradient(cr, 3, 3, 20, 24, Hex(0xFFFFFF), Hex(0xD0D8E0), kMetalMid);
    FillWithOutline(cr, Scale(kMetalDark, 0.5));
    cairo_rectangle(cr, 14, 4, 6, 18);
    cairo_rectangle(cr, 31, 4, 6, 18);
    SetColour(cr, kWarning);
    cairo_fill(cr);
    cairo_rectangle(cr, 47, 9, 3, 8);
    SetColour(cr, kMetalMid);
    FillWithOutline(cr, Scale(kMetalDark, 0.5));
}

void DrawBolt(cairo_t* cr) {
    // Starting from an empty path makes the first cairo_line_to act as a move, so the loop needs
    // no special case for corner 0.
    cairo_new_path(cr);
    for (int i = 0; i < 6; ++i) {
        double a = i * kPi / 3;
        cairo_line_to(cr, 5 + std::cos(a) * 4.5, 4.5 + std::sin(a) * 4);
    }
    cairo_close_path(cr);
    SetLitGradient(cr, 0, 0, 10, 9, kMetalLight, kMetalMid, kMetalDark);
    FillWithOutline(cr, Scale(kMetalDark, 0.5));
    cairo_rectangle(cr, 3.5, 7.5, 3, 4);
    SetColour(cr, kMetalMid);
    cairo_fill(cr);
}

// Nose down: it falls with its fire tail above it.
void DrawBomb(cairo_t* cr) {
    // The tail goes first: the body reaches 11 * 1.35 = 14.85 up from y 28, so its top at 13.15
    // covers the tail's lower edge at 14.
    cairo_move_to(cr, 7, 4);
    cairo_line_to(cr, 20, 4);
    cairo_line_to(cr, 17, 14);
    cairo_line_to(cr, 10, 14);
    cairo_close_path(cr);
    SetColour(cr, kMetalMid);
    FillWithOutline(cr, Scale(kMetalDark, 0.4));
    cairo_save(cr);
    cairo_translate(cr, 13.5, 28);
    cairo_scale(cr, 1, 1.35);
    cairo_arc(cr, 0, 0, 11, 0, 2 * kPi);
    cairo_restore(cr);
    SetLitGradient(cr, 4, 14, 24, 44, Hex(0x8A94A0), Hex(0x404850), Hex(0x101418));
    FillWithOutline(cr, Hex(0x000000));
    cairo_rectangle(cr, 4, 24, 19, 3);
    SetColour(cr, kAccent);
    cairo_fill(cr);
}

template <typename Colours>
std::function<void(Sheet&)> NormalAndHit(void (*draw)(cairo_t*, const Colours&), Colours normal,
                                         Colours hit) {
    // Captured by value because the returned function outlives this call's arguments. The inner
    // lambdas can capture by reference, as InFrame runs them before it returns.
    return [=](Sheet& sheet) {
        sheet.InFrame(0, [&](cairo_t* cr) { draw(cr, normal); });
        sheet.InFrame(1, [&](cairo_t* cr) { draw(cr, hit); });
    };
}

std::function<void(Sheet&)> Single(void (*draw)(cairo_t*)) {
    return [draw](Sheet& sheet) { sheet.InFrame(0, draw); };
}

}  // namespace

void AddAltCraftPictures(Catalogue& catalogue) {
    PictureSpec& craftSpec =
        catalogue.Add("ALTCRAFT", NormalAndHit(DrawSaucer, NormalSaucer(), HitSaucer()));
    craftSpec.verify = HitFrameSameShape;
    const PictureSpec craft = craftSpec;
    PictureSpec& landingSpec = catalogue.Add(
        "ALTCRAFTLANDING", NormalAndHit(DrawSaucerLanding, NormalSaucer(), HitSaucer()));
    landingSpec.verify = HitFrameSameShape;
    const PictureSpec landing = landingSpec;
    // One bubble serves both: it must enclose the saucer with its legs in and out.
    auto flying = EnclosesCraft(craft, 14, 18, 1, 1);
    // The offsets put the shield's centre on the middle of the hull in both pictures: 33 - 14 = 19
    // in flight, 33 - 7 = 26 with the legs out. Moving the saucer in either picture means changing
    // its offset here.
    auto landed = EnclosesCraft(landing, 7, 18, 1, 1);
    catalogue.Add("ALTCRAFTSHIELD", DrawBubble).verify = Both(flying, landed);
    catalogue.Add("ALTCRAFTLD", Single(DrawSatellite));
    catalogue.Add("ALTCRAFTMD", Single(DrawCanister));
    catalogue.Add("ALTCRAFTSD", Single(DrawBolt));
    catalogue.Add("ALTCRAFTMETEOR", Single(DrawBomb));
}
