// The digit fonts of the HUD, and the small pixel digits of the FPS counter and the
// sliders; the text fonts are in text_fonts.cpp.
#include <cmath>
#include <string>

#include "canvas.h"
#include "families.h"
#include "shapes.h"

namespace {

// Seven-segment digits for the HUD, 7 pixels wide in columns 1 to 7 of each 9-pixel cell:
// the blank columns either side survive the loader stretching 89 pixels to 90.
void DrawSegmentDigits(Sheet& sheet, Rgb lit) {
    // Segments a..g as rectangles in a 7x13 box, and h, i: the upper and lower halves of
    // a stroke down the middle. The "1" is that stroke: on the right-hand segments its
    // cell looked empty on the left and split a number like "0100" in two.
    struct Seg {
        double x, y, w, h;
    };
    const Seg segs[9] = {{1, 0, 5, 2}, {5, 1, 2, 5},   {5, 7, 2, 5}, {1, 11, 5, 2}, {0, 7, 2, 5},
                         {0, 1, 2, 5}, {1, 5.5, 5, 2}, {3, 1, 2, 5}, {3, 7, 2, 5}};
    const char* masks[10] = {"abcdef", "hi",     "abged", "abgcd",   "fgbc",
                             "afgcd",  "afgedc", "abc",   "abcdefg", "abcdfg"};
    for (int d = 0; d < 10; ++d) {
        sheet.InFrame(d, [&](cairo_t* cr) {
            cairo_translate(cr, 1, 0);
            for (const char* m = masks[d]; *m; ++m) {
                const Seg& s = segs[*m - 'a'];
                cairo_rectangle(cr, s.x, s.y, s.w, s.h);
            }
            cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 13);
            Rgb low = Scale(lit, 0.72);
            cairo_pattern_add_color_stop_rgb(p, 0, lit.r, lit.g, lit.b);
            cairo_pattern_add_color_stop_rgb(p, 1, low.r, low.g, low.b);
            cairo_set_source(cr, p);
            cairo_pattern_destroy(p);
            cairo_fill(cr);
        });
    }
}

// The small digits of the sliders and the FPS counter, drawn pixel by pixel: at 10 pixels
// a hinted outline font gives some digits heavier strokes than others (the "4" stood out).
// Each glyph is 5x7 in columns 1 to 5 and rows 2 to 8 of its 8x10 cell.
void DrawPixelGlyphs(Sheet& sheet, const std::string& chars, Rgb fill, Rgb shadow) {
    struct Glyph {
        char c;
        const char* rows[7];
    };
    static const Glyph kGlyphs[] = {
        {'0', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
        {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
        {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
        {'3', {"####.", "....#", "....#", ".###.", "....#", "....#", "####."}},
        {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
        {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
        {'6', {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
        {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
        {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
        {'9', {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
        {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
        {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
        {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    };
    for (size_t i = 0; i < chars.size(); ++i) {
        const Glyph* glyph = nullptr;
        for (const Glyph& g : kGlyphs) {
            glyph = g.c == chars[i] ? &g : glyph;
        }
        if (glyph == nullptr) {
            continue;
        }
        sheet.Shade(static_cast<int>(i), [&](double x, double y) {
            const int col = static_cast<int>(x) - 1, row = static_cast<int>(y) - 2;
            if (col < 0 || col > 4 || row < 0 || row > 6 || glyph->rows[row][col] != '#') {
                return kClear;
            }
            return Opaque(Mix(fill, shadow, Smoothstep(2.5, 6.5, row)));
        });
    }
}

}  // namespace

void AddFontPictures(Catalogue& catalogue) {
    using namespace palette;
    PictureSpec& digits = catalogue.Add(
        "DIGITAL", [](Sheet& sheet) { DrawSegmentDigits(sheet, Mix(kText, kShieldRing, 0.35)); });
    digits.width = 89;
    PictureSpec& red =
        catalogue.Add("DIGITALR", [](Sheet& sheet) { DrawSegmentDigits(sheet, kWarning); });
    red.width = 89;
    catalogue.Add("FPS", [](Sheet& sheet) {
        DrawPixelGlyphs(sheet, "0123456789FPS", kAccent, Mix(kAccent, kFireOrange, 0.5));
    });
    catalogue.Add("SLIDERTEXT", [](Sheet& sheet) {
        DrawPixelGlyphs(sheet, "0123456789", kText, Mix(kText, kFrame, 0.4));
    });
}
