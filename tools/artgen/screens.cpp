// The full-screen pictures of play: the loading screen, the game-over picture, and the
// window icon.
#include <cmath>

#include "backdrop.h"
#include "craft_shape.h"
#include "desktop_icons.h"
#include "families.h"
#include "shapes.h"

namespace {

using namespace palette;

// The loading messages are written at (380, 575) in yellow: a quiet strip along the
// bottom keeps them readable.
void DrawLoading(Sheet& sheet) {
    // Painted from back to front: nebula, stars, globe, then the words and the message strip over
    // them.
    DrawNebula(sheet, 501, Hex(0x1A2A5A), Hex(0x3A1A4A), 0.9);
    DrawStarfield(sheet, 502, 500);
    DrawGlobe(sheet, 1, 400, 900, 460);
    sheet.InFrame(0, [](cairo_t* cr) {
        DrawTitle(cr, 400, 250, 110);
        SetFont(cr, 20, Weight::kBold);
        CentredText(cr, "Falling toward the planet...", 400, 300, kText, 1.5);
        // The strip starts 20 pixels left of the message and 9 above its y, so moving the message
        // means moving this too.
        cairo_rectangle(cr, 360, 566, 440, 34);
        SetColour(cr, kPanel);
        cairo_fill(cr);
        cairo_rectangle(cr, 360, 566.5, 440, 1);
        SetColour(cr, kFrame);
        cairo_fill(cr);
    });
}

// The end of the road: the craft's wreck tumbling before a red nebula under the words.
void DrawGameOver(Sheet& sheet) {
    DrawNebula(sheet, 601, Hex(0x5A1010), Hex(0x301040), 1.0);
    DrawStarfield(sheet, 602, 450);
    sheet.InFrame(0, [](cairo_t* cr) {
        Scatter s(603);
        for (int i = 0; i < 9; ++i) {
            // Each piece is moved and turned from the same starting transform; without the save
            // and restore the shifts would pile up from one piece to the next.
            cairo_save(cr);
            cairo_translate(cr, 400 + s.Range(-200, 200), 400 + s.Range(-40, 120));
            cairo_rotate(cr, s.Range(0, 2 * kPi));
            double k = s.Range(3, 8);
            // The corners lie around the origin, so the rotation spins a piece about its middle.
            // With k from 3 to 8 a piece is roughly 6 to 16 pixels across.
            cairo_move_to(cr, -k, -k * 0.5);
            cairo_line_to(cr, k * 0.8, -k * 0.7);
            cairo_line_to(cr, k, k * 0.4);
            cairo_line_to(cr, -k * 0.3, k * 0.7);
            cairo_close_path(cr);
            SetLitGradient(cr, -k, -k, k, k, kHullLight, kHullMid, kHullDark);
            FillWithOutline(cr, Scale(kHullDark, 0.4));
            cairo_restore(cr);
        }
        SetFont(cr, 96, Weight::kBold);
        const char* words = "GAME OVER";
        double x = std::round(400 - TextWidth(cr, words) / 2);
        cairo_move_to(cr, x, 300);
        cairo_text_path(cr, words);
        SetColour(cr, kDarkest);
        cairo_set_line_width(cr, 10);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // The outline goes down before the fill, which then covers its inner half and leaves 5 of
        // the 10 pixels showing outside the letters. Preserving the path lets the fill reuse it.
        cairo_stroke_preserve(cr);
        SetLitGradient(cr, 0, 220, 0, 300, Hex(0xFFB0A0), kWarning, kFireRed);
        cairo_fill(cr);
        SetFont(cr, 22, Weight::kBold);
        CentredText(cr, "The craft is lost.", 400, 350, kText, 1.5);
    });
}

void DrawIcon(Sheet& sheet) {
    sheet.InFrame(0, DrawIconShape);
}

}  // namespace

// The disc's radius of 15.5 plus half the 1 pixel outline just reaches 0 and 32. The transform is
// left changed on return, so a caller that draws more afterwards needs its own save and restore.
void DrawIconShape(cairo_t* cr) {
    cairo_arc(cr, 16, 16, 15.5, 0, 2 * kPi);
    SetColour(cr, kPanel);
    FillWithOutline(cr, kFrame, 1);
    // Puts the craft's point (19, 14.5) at (16, 17) once scaled: 2.7 + 19 * 0.7 = 16. The shift
    // comes before the scale so that it counts in icon pixels.
    cairo_translate(cr, 16 - 19 * 0.7, 17 - 14.5 * 0.7);
    cairo_scale(cr, 0.7, 0.7);
    DrawCraft(cr, NormalCraft());
}

void AddScreenPictures(Catalogue& catalogue) {
    // The check is attached to the entry that Add returns; the icon below is registered without
    // one.
    catalogue.Add("LOADING", DrawLoading).verify = NothingDarkerThanTheFloor;
    catalogue.Add("GAMEOVER", DrawGameOver).verify = NothingDarkerThanTheFloor;
    catalogue.Add("TSICON", DrawIcon);
}
