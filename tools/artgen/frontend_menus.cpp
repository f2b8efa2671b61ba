// The menu screens: the main menu's background, side bar and its six items in their three
// states, the custom-level screen and the high-score screen with their buttons.
#include <cmath>
#include <string>

#include "backdrop.h"
#include "craft_shape.h"
#include "families.h"
#include "shapes.h"

namespace {

using namespace palette;

// 1: while the menu opens, 2: ready (idle and hovered), 3: pressed.
enum class Look { kOpening = 1, kReady = 2, kPressed = 3 };

// A slanted blade carrying a word; its opaque pixels are what the pointer hits.
void WordBlade(cairo_t* cr, const std::string& word, double x, double top, double width,
               double height, double size, Look look) {
    // The right edge leans in by 0.45 of the height, so at 38 pixels high the bottom is 17.1
    // shorter than the top. The left edge stays upright.
    cairo_move_to(cr, x, top);
    cairo_line_to(cr, x + width, top);
    cairo_line_to(cr, x + width - height * 0.45, top + height);
    cairo_line_to(cr, x, top + height);
    cairo_close_path(cr);
    Rgb edge = look == Look::kPressed ? kAccent : look == Look::kReady ? kShieldRing : kFrame;
    // The opening and ready looks share this fill. They differ in edge colour, line width and text
    // colour, while a press changes the fill as well.
    Rgb fillTop = look == Look::kPressed ? Mix(kPanel, kAccent, 0.35) : Mix(kPanel, kFrame, 0.4);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, top + height);
    cairo_pattern_add_color_stop_rgb(p, 0, fillTop.r, fillTop.g, fillTop.b);
    cairo_pattern_add_color_stop_rgb(p, 1, kPanel.r * 0.8, kPanel.g * 0.8, kPanel.b * 0.8);
    cairo_set_source(cr, p);
    // The context holds its own reference once the pattern is its source, so this releases only
    // the local one and the fill below still works.
    cairo_pattern_destroy(p);
    cairo_fill_preserve(cr);
    SetColour(cr, edge);
    cairo_set_line_width(cr, look == Look::kOpening ? 1 : 2);
    cairo_stroke(cr);
    SetFont(cr, size, Weight::kBold);
    Rgb text = look == Look::kPressed ? kAccent
               : look == Look::kReady ? kText
                                      : Mix(kText, kFrame, 0.6);
    // Text hangs from its baseline, so 0.36 of the size below the middle centres the capitals by
    // eye. With top 8, height 38 and size 27 that is 36.72, rounded to 37 to keep the letters on
    // whole pixels.
    cairo_move_to(cr, std::round(x + 16), std::round(top + height / 2 + size * 0.36));
    // The word becomes a path so that it can be outlined and then filled. The fill comes second
    // and covers the inner half of the 3-pixel line, leaving a dark rim of 1.5 pixels. Round joins
    // stop sharp letter corners from growing spikes.
    cairo_text_path(cr, word.c_str());
    SetColour(cr, kDarkest);
    cairo_set_line_width(cr, 3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    SetColour(cr, text);
    cairo_fill(cr);
}

struct MenuItem {
    const char* name;
    const char* word;
    double bandTop;  // the word's band within the picture; the bands never overlap on screen
};

constexpr MenuItem kMenuItems[] = {
    {"MAINPLAY", "Play", 8},       {"MAINCUSTOM", "Custom Level", 8},
    {"MAINHELP", "Help", 8},       {"MAINHIGHSCORES", "High Scores", 8},
    {"MAINCREDITS", "Credits", 8}, {"MAINQUIT", "Quit", 20},
};

void DrawMenuItem(Sheet& sheet, const MenuItem& item, Look look) {
    sheet.InFrame(0, [&](cairo_t* cr) {
        // The word fits its blade, slant included, in the picture's width.
        double size = 27;
        SetFont(cr, size, Weight::kBold);
        while (TextWidth(cr, item.word) + 52 > sheet.Width() - 2) {
            SetFont(cr, --size, Weight::kBold);
        }
        double width = TextWidth(cr, item.word) + 52;
        WordBlade(cr, item.word, 0, item.bandTop, width, 38, size, look);
    });
}

void DrawMainBackground(Sheet& sheet) {
    // Painted from back to front: the globe covers the stars behind it, and the title goes over
    // everything.
    DrawNebula(sheet, 701, Hex(0x1A2A5A), Hex(0x3A1A4A), 1.0);
    DrawStarfield(sheet, 702, 600);
    DrawGlobe(sheet, 1, 580, 860, 440);
    sheet.InFrame(0, [](cairo_t* cr) {
        // 558 is the middle of what the side bar leaves free: (316 + 800) / 2.
        DrawTitle(cr, 558, 140, 80);
        SetFont(cr, 18, Weight::kBold);
        CentredText(cr, "Fall. Dodge. Land.", 558, 180, kAccent, 1.5);
    });
}

// The bar the menu slides in on, over the left 316 pixels.
void DrawSideBar(Sheet& sheet) {
    sheet.InFrame(0, [](cairo_t* cr) {
        cairo_move_to(cr, 0, 0);
        // The bar is 300 wide down to y 180, then slopes out to 315 by y 200. Half of the 2-pixel
        // edge line lies outside the path, so the lower part ends exactly at the picture's width
        // of 316.
        cairo_line_to(cr, 300, 0);
        cairo_line_to(cr, 300, 180);
        cairo_line_to(cr, 315, 200);
        cairo_line_to(cr, 315, 600);
        cairo_line_to(cr, 0, 600);
        cairo_close_path(cr);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 316, 0);
        Rgb edge = Mix(kPanel, kFrame, 0.3);
        cairo_pattern_add_color_stop_rgb(p, 0, kPanel.r * 0.6, kPanel.g * 0.6, kPanel.b * 0.6);
        cairo_pattern_add_color_stop_rgb(p, 1, edge.r, edge.g, edge.b);
        cairo_set_source(cr, p);
        cairo_pattern_destroy(p);
        cairo_fill_preserve(cr);
        SetColour(cr, kShieldRing);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        SetColour(cr, kFrame);
        cairo_set_line_width(cr, 1);
        // Twelve ticks run left from x 296 to 230, gathered in one path for a single stroke.
        for (int i = 0; i < 12; ++i) {
            cairo_move_to(cr, 296 - i * 6, 40);
            cairo_line_to(cr, 296 - i * 6, 40 + 8);
        }
        cairo_stroke(cr);
        // 158 is the middle of the bar and 19 is half the craft's width, here three times as
        // large, so the craft starts at x 101. The shift comes before the scaling, so it is in
        // screen pixels.
        cairo_translate(cr, 158 - 19 * 3, 70);
        cairo_scale(cr, 3, 3);
        DrawCraft(cr, NormalCraft());
    });
}

// A tab with a word, for the buttons of the custom-level and high-score screens; its plate
// fills the picture's width and its height from plateTop down to plateHeight.
void DrawTab(Sheet& sheet, const std::string& word, double size, bool pressed,
             double plateHeight = 1000, double plateTop = 0) {
    sheet.InFrame(0, [&](cairo_t* cr) {
        const double w = sheet.FrameWidth();
        const double bottom = std::min<double>(sheet.FrameHeight(), plateHeight);
        const double h = bottom - plateTop;
        cairo_translate(cr, 0, plateTop);
        RoundedRect(cr, 2, 2, w - 4, h - 4, std::min(h / 3, 14.0));
        Rgb top = pressed ? Mix(kPanel, kAccent, 0.35) : Mix(kPanel, kFrame, 0.45);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
        cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
        cairo_pattern_add_color_stop_rgb(p, 1, kPanel.r * 0.8, kPanel.g * 0.8, kPanel.b * 0.8);
        cairo_set_source(cr, p);
        cairo_pattern_destroy(p);
        cairo_fill_preserve(cr);
        SetColour(cr, pressed ? kAccent : kShieldRing);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        SetFont(cr, size, Weight::kBold);
        CentredText(cr, word, w / 2, h / 2 + size * 0.36, pressed ? kAccent : kText, 1.5);
    });
}

// The sliders and their labels sit on a panel on the left, 6 pixels clear of the lowest
// knob (its bottom row is 506); the title and a world on the right.
void DrawCustomBackground(Sheet& sheet) {
    DrawNebula(sheet, 711, Hex(0x103A4A), Hex(0x2A1A4A), 0.9);
    DrawStarfield(sheet, 712, 500);
    DrawGlobe(sheet, 3, 760, 700, 300);
    sheet.InFrame(0, [](cairo_t* cr) {
        RoundedRect(cr, 110.5, 210.5, 390, 303, 10);
        SetColour(cr, Scale(kPanel, 0.9));
        cairo_fill_preserve(cr);
        SetColour(cr, kFrame);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        SetFont(cr, 34, Weight::kBold);
        CentredText(cr, "Custom Level", 652, 250, kHullLight, 2);
        SetFont(cr, 14, Weight::kBold);
        CentredText(cr, "Build the fall you want.", 652, 278, kAccent, 1.2);
    });
}

// The table is written in dark letters: it lies on a light plate.
void DrawHighScoreBackground(Sheet& sheet) {
    DrawNebula(sheet, 721, Hex(0x3A1A4A), Hex(0x1A2A5A), 0.9);
    DrawStarfield(sheet, 722, 500);
    DrawGlobe(sheet, 5, 60, 620, 260);
    sheet.InFrame(0, [](cairo_t* cr) {
        RoundedRect(cr, 312.5, 117.5, 466, 394, 10);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 118, 0, 512);
        cairo_pattern_add_color_stop_rgb(p, 0, 0.93, 0.97, 1.0);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.78, 0.86, 0.93);
        cairo_set_source(cr, p);
        cairo_pattern_destroy(p);
        cairo_fill_preserve(cr);
        SetColour(cr, kShieldRing);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        SetColour(cr, Hex(0xA8C4DA));
        for (int r = 1; r <= 15; ++r) {
            cairo_rectangle(cr, 322, 123 + 24 * r + 23, 446, 1);
        }
        cairo_fill(cr);
        SetFont(cr, 44, Weight::kBold);
        CentredText(cr, "High", 160, 200, kHullLight, 2);
        CentredText(cr, "Scores", 160, 250, kHullLight, 2);
        SetFont(cr, 16, Weight::kBold);
        CentredText(cr, "The fifteen best careers", 160, 285, kAccent, 1.2);
    });
}

}  // namespace

void AddFrontEndMenuPictures(Catalogue& catalogue) {
    catalogue.Add("MAINBG", DrawMainBackground).verify = NothingDarkerThanTheFloor;
    catalogue.Add("MAINSIDEBAR", DrawSideBar);
    for (const MenuItem& item : kMenuItems) {
        for (Look look : {Look::kOpening, Look::kReady, Look::kPressed}) {
            catalogue.Add(std::string(item.name) + std::to_string(static_cast<int>(look)),
                          [item, look](Sheet& sheet) { DrawMenuItem(sheet, item, look); });
        }
    }
    catalogue.Add("CUSTOMBG", DrawCustomBackground).verify = NothingDarkerThanTheFloor;
    catalogue.Add("CUSTOMMAIN1", [](Sheet& sheet) { DrawTab(sheet, "Main Menu", 30, false, 64); });
    catalogue.Add("CUSTOMMAIN2", [](Sheet& sheet) { DrawTab(sheet, "Main Menu", 30, true, 64); });
    // The play tab stands at y 510, just under the sliders' panel: its plate begins far
    // enough down to leave 6 pixels between them.
    constexpr double kPlayPlateTop = 9;
    catalogue.Add("CUSTOMPLAY1",
                  [](Sheet& sheet) { DrawTab(sheet, "Play", 30, false, 1000, kPlayPlateTop); });
    catalogue.Add("CUSTOMPLAY2",
                  [](Sheet& sheet) { DrawTab(sheet, "Play", 30, true, 1000, kPlayPlateTop); });
    catalogue.Add("HIGHSCORESBG", DrawHighScoreBackground).verify = NothingDarkerThanTheFloor;
    catalogue.Add("HIGHSCORESMAIN1", [](Sheet& sheet) { DrawTab(sheet, "Main Menu", 28, false); });
    catalogue.Add("HIGHSCORESMAIN2", [](Sheet& sheet) { DrawTab(sheet, "Main Menu", 28, true); });
    catalogue.Add("HIGHSCORESNET1", [](Sheet& sheet) { DrawTab(sheet, "Internet", 17, false); });
}
