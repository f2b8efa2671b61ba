// The bitmap fonts: 94 glyphs from "!" to "~" in one row for the four text fonts, the
// digit fonts of the HUD, and the small pixel digits of the FPS counter and the sliders.
#include <cmath>
#include <string>

#include "canvas.h"
#include "families.h"
#include "shapes.h"

namespace {

struct FontLook {
    double size;      // DejaVu Sans Mono Bold, pixels
    double baseline;  // from the top of the cell
    Rgb fill;
    Rgb shadow;      // the darker lower half of each glyph, for depth
    double outline;  // width of the dark outline, 0 for none
};

void SetMonoFont(cairo_t* cr, double size) {
    cairo_select_font_face(cr, "DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_FULL);
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_ON);
    cairo_set_font_options(cr, o);
    cairo_font_options_destroy(o);
}

// Draws each character of chars in its own frame, centred, on the baseline.
void DrawGlyphs(Sheet& sheet, const std::string& chars, const FontLook& look) {
    for (size_t i = 0; i < chars.size(); ++i) {
        const std::string glyph(1, chars[i]);
        sheet.InFrame(static_cast<int>(i), [&](cairo_t* cr) {
            SetMonoFont(cr, look.size);
            cairo_text_extents_t e;
            cairo_text_extents(cr, glyph.c_str(), &e);
            double x = std::round((sheet.FrameWidth() - e.width) / 2 - e.x_bearing);
            cairo_move_to(cr, x, look.baseline);
            cairo_text_path(cr, glyph.c_str());
            if (look.outline > 0) {
                SetColour(cr, palette::kDarkest);
                cairo_set_line_width(cr, look.outline * 2);
                cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                cairo_stroke_preserve(cr);
            }
            cairo_pattern_t* p =
                cairo_pattern_create_linear(0, look.baseline - look.size * 0.7, 0, look.baseline);
            cairo_pattern_add_color_stop_rgb(p, 0, look.fill.r, look.fill.g, look.fill.b);
            cairo_pattern_add_color_stop_rgb(p, 0.5, look.fill.r, look.fill.g, look.fill.b);
            cairo_pattern_add_color_stop_rgb(p, 1, look.shadow.r, look.shadow.g, look.shadow.b);
            cairo_set_source(cr, p);
            cairo_pattern_destroy(p);
            cairo_fill(cr);
        });
    }
}

std::string PrintableAscii() {
    std::string s;
    for (char c = '!'; c <= '~'; ++c) {
        s += c;
    }
    return s;
}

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
    const std::string ascii = PrintableAscii();
    auto text = [ascii](FontLook look) {
        return [ascii, look](Sheet& sheet) { DrawGlyphs(sheet, ascii, look); };
    };
    catalogue.Add("TEXT", 16, 24, 94, 1, Key::kBlack,
                  text({21, 18, kFontText, Mix(kFontText, kFrame, 0.45), 1.0}));
    catalogue.Add("TEXTY", 16, 24, 94, 1, Key::kBlack,
                  text({21, 18, kFontYellow, Mix(kFontYellow, kFireOrange, 0.5), 1.0}));
    catalogue.Add("TEXTB", 16, 24, 94, 1, Key::kWhite,
                  text({21, 18, kFontDark, Mix(kFontDark, kFrame, 0.3), 0}));
    catalogue.Add("SMALLTEXT", 9, 15, 94, 1, Key::kBlack,
                  text({13, 11, kFontSmall, Mix(kFontSmall, kFrame, 0.4), 0}));
    catalogue.Add("SMALLTEXTB", 9, 15, 94, 1, Key::kBlack,
                  text({13, 11, kAccent, Mix(kAccent, kFireOrange, 0.5), 0}));
    PictureSpec& digits = catalogue.Add("DIGITAL", 9, 13, 10, 1, Key::kBlack, [](Sheet& sheet) {
        DrawSegmentDigits(sheet, Mix(kText, kShieldRing, 0.35));
    });
    digits.width = 89;
    PictureSpec& red = catalogue.Add("DIGITALR", 9, 13, 10, 1, Key::kBlack,
                                     [](Sheet& sheet) { DrawSegmentDigits(sheet, kWarning); });
    red.width = 89;
    catalogue.Add("FPS", 8, 10, 13, 1, Key::kBlack, [](Sheet& sheet) {
        DrawPixelGlyphs(sheet, "0123456789FPS", kAccent, Mix(kAccent, kFireOrange, 0.5));
    });
    catalogue.Add("SLIDERTEXT", 8, 10, 10, 1, Key::kBlack, [](Sheet& sheet) {
        DrawPixelGlyphs(sheet, "0123456789", kText, Mix(kText, kFrame, 0.4));
    });
}
