// The help screens: the panel that maps the game screen's elements to the numbered topic
// buttons, and the pictures of the obstacles the pointer hovers over for their texts.
#include <cmath>

#include "canvas.h"
#include "craft_shape.h"
#include "families.h"
#include "looks.h"
#include "shapes.h"
#include "worlds.h"

namespace {

using namespace palette;

// A half-size map of the play screen; numbers 1 to 7 mark the craft, score, lives, damage,
// energy, time and altimeter, matching the topic buttons beside it.
void DrawHelpPanel(Sheet& sheet) {
    // Later shapes cover earlier ones, so the order is the layering: space, stars, belts, ground,
    // rocks, HUD, craft, and the markers and border last so nothing hides them.
    sheet.InFrame(0, [](cairo_t* cr) {
        cairo_rectangle(cr, 0, 0, 400, 300);
        SetColour(cr, Hex(0x04060C));
        cairo_fill(cr);
        // One seeded stream supplies the stars first and the rocks after them, so changing the
        // number of stars also moves the rocks.
        Scatter s(801);
        SetColour(cr, Hex(0x8090A8));
        for (int i = 0; i < 90; ++i) {
            // Flooring puts each 1 by 1 star on a whole pixel, which keeps it crisp. The 90
            // squares gather in one path for a single fill.
            cairo_rectangle(cr, std::floor(s.Range(30, 370)), std::floor(s.Range(30, 260)), 1, 1);
        }
        cairo_fill(cr);
        // Belts, ground and a few rocks.
        SetColour(cr, Scale(WorldOf(1).belt, 0.7));
        cairo_rectangle(cr, 0, 0, 8, 300);
        cairo_rectangle(cr, 392, 0, 8, 300);
        cairo_fill(cr);
        SetColour(cr, WorldOf(1).groundMid);
        // The ground falls from y 262 at both belts to 294 in the middle. The control points at
        // (120, 294) and (280, 294) are level with the join at (200, 294), so the two curves meet
        // without a kink.
        cairo_move_to(cr, 8, 300);
        cairo_line_to(cr, 8, 262);
        cairo_curve_to(cr, 80, 285, 120, 294, 200, 294);
        cairo_curve_to(cr, 280, 294, 320, 285, 392, 262);
        cairo_line_to(cr, 392, 300);
        cairo_close_path(cr);
        cairo_fill(cr);
        for (int i = 0; i < 5; ++i) {
            // With centres at y 80 to 240 and radii up to 10, a rock reaches y 250 at the lowest
            // and stays clear of the ground, which starts at 262.
            cairo_arc(cr, s.Range(40, 360), s.Range(80, 240), s.Range(4, 10), 0, 2 * kPi);
            SetColour(cr, kRockDark);
            cairo_fill(cr);
        }
        // The HUD strip, at half size.
        auto box = [&](double x, double y, double w, double h) {
            // The half-pixel shift centres the 1-pixel edge line on a pixel row instead of letting
            // it blur over two.
            RoundedRect(cr, x + 0.5, y + 0.5, w, h, 2);
            SetColour(cr, kPanel);
            cairo_fill_preserve(cr);
            SetColour(cr, kFrame);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        };
        box(20, 5, 77, 13);
        box(316, 5, 28, 13);
        box(359, 5, 20, 13);
        box(371, 27, 8, 46);
        cairo_arc(cr, 356, 12, 5, 0, 2 * kPi);
        SetColour(cr, kHullMid);
        cairo_fill(cr);
        cairo_rectangle(cr, 311, 3, 6, 18);
        SetColour(cr, kShieldRing);
        cairo_fill(cr);
        for (int k = 0; k < 3; ++k) {
            cairo_save(cr);
            // The icons stand at x 190, 170 and 150. Without the save and restore around each, the
            // shift and the halving would pile up from one to the next.
            cairo_translate(cr, 190 - 20 * k, 5);
            cairo_scale(cr, 0.5, 0.5);
            DrawCraft(cr, NormalCraft());
            cairo_restore(cr);
        }
        cairo_save(cr);
        cairo_translate(cr, 275, 5);
        cairo_scale(cr, 0.5, 0.5);
        DrawCraft(cr, NormalCraft());
        cairo_restore(cr);
        SetColour(cr, kAccent);
        cairo_rectangle(cr, 258, 7, 14, 4);
        cairo_rectangle(cr, 296, 16, 14, 4);
        cairo_fill(cr);
        cairo_save(cr);
        // This craft keeps its full size. With its half width of 19, x 181 puts its middle at 200,
        // the centre of the map.
        cairo_translate(cr, 181, 140);
        DrawCraft(cr, NormalCraft());
        cairo_restore(cr);
        // Numbered markers with leads to what they name.
        struct Marker {
            double x, y, tx, ty;
        };
        const Marker marks[7] = {{160, 185, 190, 160}, {58, 40, 58, 18},   {170, 45, 175, 20},
                                 {285, 45, 285, 22},   {327, 45, 327, 19}, {362, 45, 366, 18},
                                 {340, 90, 371, 60}};
        SetFont(cr, 12, Weight::kBold);
        for (int i = 0; i < 7; ++i) {
            const Marker& m = marks[i];
            // The lead is drawn before its disc, so the disc hides the part of the line inside its
            // radius of 8. The number comes from the row's index, so the order of the rows is the
            // numbering.
            cairo_move_to(cr, m.x, m.y);
            cairo_line_to(cr, m.tx, m.ty);
            SetColour(cr, kAccent);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            cairo_arc(cr, m.x, m.y, 8, 0, 2 * kPi);
            SetColour(cr, kPanel);
            cairo_fill_preserve(cr);
            SetColour(cr, kAccent);
            cairo_stroke(cr);
            CentredText(cr, std::to_string(i + 1), m.x, m.y + 4.5, kText);
        }
        cairo_rectangle(cr, 0.5, 0.5, 399, 299);
        SetColour(cr, kShieldRing);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    });
}

// The painter keeps its own copy of the rock, so it stays valid when the caller's local variable
// is gone.
std::function<void(Sheet&)> RockAt(Rock rock, double angle) {
    return [rock, angle](Sheet& sheet) {
        Noise noise(rock.seed);
        // The centre comes from the frame, so one painter serves every rock size: a 42-pixel frame
        // gives 21, a 16-pixel one gives 8.
        const double cx = sheet.FrameWidth() / 2.0, cy = sheet.FrameHeight() / 2.0;
        sheet.Shade(
            0, [&](double x, double y) { return RockPixel(rock, noise, x - cx, y - cy, angle); });
    };
}

// The meteor with its tail above it, squeezed a little into its narrow frame.
void DrawHelpMeteor(Sheet& sheet) {
    const Rock rock = MeteorRock();
    Noise head(rock.seed), tail(kMeteorTailSeed);
    sheet.Shade(0, [&](double x, double y) {
        // The tail's 195 rows squeezed into the 186 above the head's centre.
        Rgba h = MeteorHeadPixel(rock, head, x - 16, y - 196, 0.6);
        // The head wins wherever it has a pixel, and the tail fills in only around it.
        return h.a > 0 ? h : MeteorTailPixel(tail, x - 1, y * 195.0 / 186.0, 0);
    });
}

void DrawHelpTurret(Sheet& sheet) {
    sheet.InFrame(0, [](cairo_t* cr) {
        // Cairo applies these to the drawing in reverse: the turret's centre (58, 58) goes to the
        // origin, is scaled there, then lands on (40, 48). The base's radius of 40 becomes 26.4.
        cairo_translate(cr, 40, 48);
        cairo_scale(cr, 0.66, 0.66);
        cairo_translate(cr, -58, -58);
        DrawTurretBase(cr);
        DrawTurretHead(cr, kPi * 0.3);
    });
}

void DrawHelpBlackHole(Sheet& sheet) {
    Noise noise(kBlackHoleSeed);
    sheet.Shade(0, [&](double x, double y) {
        // The factor fits a swirl made for a 140-pixel frame to 142 pixels: 71 from the centre
        // samples 70.
        return BlackHolePixel(noise, (x - 71) * 140 / 142, (y - 71) * 140 / 142, 0);
    });
}

}  // namespace

void AddFrontEndHelpPictures(Catalogue& catalogue) {
    catalogue.Add("HELPSCREEN", 400, 300, 1, 1, Key::kGreen, DrawHelpPanel);
    catalogue.Add("HELPLD", 90, 90, 1, 1, Key::kBlack, RockAt(LargeRock(), 0.4)).width = 88;
    // A local copy is resized, so only the help picture changes. Radius 16.5 spans 33 of the 42
    // pixels and leaves 4.5 on each side.
    Rock medium = MediumRock();
    medium.radius = 16.5;
    catalogue.Add("HELPMD", 42, 42, 1, 1, Key::kBlack, RockAt(medium, 1.1));
    Rock small = SmallRock();
    small.radius = 6.5;
    catalogue.Add("HELPSD", 16, 16, 1, 1, Key::kBlack, RockAt(small, 2.0));
    catalogue.Add("HELPM", 32, 215, 1, 1, Key::kBlack, DrawHelpMeteor);
    catalogue.Add("HELPPT", 80, 90, 1, 1, Key::kBlack, DrawHelpTurret);
    // The green key matters here: the hole's core is pure black, which a black key would turn
    // transparent.
    catalogue.Add("HELPBH", 142, 142, 1, 1, Key::kGreen, DrawHelpBlackHole);
}
