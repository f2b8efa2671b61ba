// The HUD along the top of the screen: the damage parts round the craft, the energy cell,
// the clock, the boxes behind the digits and the altimeter.
#include <cmath>
#include <string>

#include "canvas.h"
#include "families.h"
#include "shapes.h"

namespace {

using namespace palette;

constexpr int kBarTop = 2;     // first row of a damage bar in its 11-row frame
constexpr int kBarBottom = 8;  // last row

// A dark panel with a lit frame, behind digits and labels.
void Panel(cairo_t* cr, double x, double y, double w, double h) {
    RoundedRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, 4);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    Rgb top = Mix(kPanel, kFrame, 0.25);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 0.4, kPanel.r, kPanel.g, kPanel.b);
    cairo_pattern_add_color_stop_rgb(p, 1, kPanel.r * 0.8, kPanel.g * 0.8, kPanel.b * 0.8);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    cairo_fill_preserve(cr);
    SetColour(cr, kFrame);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Highlight along the top edge, from the light at the top left.
    SetColour(cr, Mix(kFrame, kText, 0.45));
    cairo_move_to(cr, x + 4, y + 1.5);
    cairo_line_to(cr, x + w * 0.6, y + 1.5);
    cairo_stroke(cr);
}

// Five hull parts, one per row, in three states: intact (green, as the help says),
// damaged (yellow), critical (red). Parts 1 and 4
// sit to the right of the craft, 2, 3 and 5 to its left; the lead to the craft runs under
// the craft's picture. The left parts stand only 9 and 8 rows apart on the screen, so each
// bar keeps to the frame's rows kBarTop to kBarBottom and the stack reads as three bars.
void DrawDamageParts(Sheet& sheet) {
    const Rgb states[3] = {kIntact, kAccent, kWarning};
    for (int part = 0; part < 5; ++part) {
        const bool right = part == 0 || part == 3;
        for (int state = 0; state < 3; ++state) {
            sheet.InFrame(part * 3 + state, [&](cairo_t* cr) {
                const Rgb c = states[state];
                const double bx = right ? 9 : 1, bw = 27;
                SetColour(cr, Scale(c, 0.6));
                cairo_set_line_width(cr, 1);
                const double mid = (kBarTop + kBarBottom + 1) / 2.0;
                cairo_move_to(cr, right ? 0 : bx + bw, std::floor(mid) + 0.5);
                cairo_line_to(cr, right ? bx : 37, std::floor(mid) + 0.5);
                cairo_stroke(cr);
                const double h = kBarBottom - kBarTop;
                RoundedRect(cr, bx + 0.5, kBarTop + 0.5, bw - 1, h, 2);
                SetLitGradient(cr, bx, kBarTop, bx + bw, kBarBottom + 1, Mix(c, kText, 0.45), c,
                               Scale(c, 0.55));
                FillWithOutline(cr, Scale(c, 0.3));
                // Segment notches: the part's own pattern, so the five read apart.
                SetColour(cr, Scale(c, 0.3));
                for (int n = 0; n <= part % 3 + 1; ++n) {
                    cairo_rectangle(cr, bx + 5 + n * 6, kBarTop + 2, 1, h - 3);
                }
                cairo_fill(cr);
            });
        }
    }
}

// 31 frames at 30 ms: the energy crystal, a pulse of light running up through it. It
// stands left of its digit box, which covers its right edge.
void DrawEnergyCell(Sheet& sheet) {
    for (int f = 0; f < 31; ++f) {
        const int cell = f < 30 ? f : 30;  // frame (1, 6) closes the loop
        const double t = f / 31.0;
        sheet.InFrame(cell, [&](cairo_t* cr) {
            const double cx = 11;
            cairo_move_to(cr, cx, 1.5);
            cairo_line_to(cr, cx + 8, 10);
            cairo_line_to(cr, cx + 8, 30);
            cairo_line_to(cr, cx, 38.5);
            cairo_line_to(cr, cx - 8, 30);
            cairo_line_to(cr, cx - 8, 10);
            cairo_close_path(cr);
            cairo_pattern_t* p = cairo_pattern_create_linear(0, 40, 0, 0);
            const double pulse = 1 - t;  // from the bottom to the top
            auto stop = [&](double at, Rgb c) {
                cairo_pattern_add_color_stop_rgb(p, std::clamp(at, 0.0, 1.0), c.r, c.g, c.b);
            };
            stop(0, kHullDark);
            stop(1 - pulse - 0.18, kHullMid);
            stop(1 - pulse, kShieldSparkle);
            stop(1 - pulse + 0.18, kHullMid);
            stop(1, kHullDark);
            cairo_set_source(cr, p);
            cairo_pattern_destroy(p);
            FillWithOutline(cr, Scale(kHullDark, 0.45));
            // Facet edge and shine.
            SetColour(cr, kHullLight, 0.9);
            cairo_set_line_width(cr, 1);
            cairo_move_to(cr, cx - 4.5, 10);
            cairo_line_to(cr, cx - 4.5, 30);
            cairo_stroke(cr);
        });
    }
}

void DrawClock(cairo_t* cr) {
    cairo_rectangle(cr, 10, 0.5, 4, 3);
    SetColour(cr, kFrame);
    FillWithOutline(cr, kPanel);
    cairo_arc(cr, 12, 13, 10, 0, 2 * kPi);
    SetLitGradient(cr, 2, 3, 22, 23, kHullLight, kHullMid, kHullDark);
    FillWithOutline(cr, Scale(kHullDark, 0.45));
    cairo_arc(cr, 12, 13, 7.5, 0, 2 * kPi);
    SetColour(cr, kPanel);
    cairo_fill(cr);
    SetColour(cr, kText);
    for (int i = 0; i < 4; ++i) {
        double a = i * kPi / 2;
        cairo_rectangle(cr, std::round(12 + std::cos(a) * 6) - 0.5,
                        std::round(13 + std::sin(a) * 6) - 0.5, 1, 1);
    }
    cairo_fill(cr);
    cairo_set_line_width(cr, 1.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 12, 13);
    cairo_line_to(cr, 12, 7.5);
    SetColour(cr, kText);
    cairo_stroke(cr);
    cairo_move_to(cr, 12, 13);
    cairo_line_to(cr, 16, 15);
    SetColour(cr, kAccent);
    cairo_stroke(cr);
}

// Frame 1 the scale from the top of the level to the ground; frame 2 the marker, its
// mark in the top rows, drawn over the scale at the craft's depth.
void DrawAltimeter(Sheet& sheet) {
    sheet.InFrame(0, [](cairo_t* cr) {
        RoundedRect(cr, 5.5, 0.5, 7, 91, 3);
        SetColour(cr, kPanel);
        FillWithOutline(cr, kFrame);
        SetColour(cr, Mix(kFrame, kText, 0.3));
        for (int i = 0; i <= 10; ++i) {
            double y = 1 + i * 9;
            double w = i % 5 == 0 ? 5 : 3;
            cairo_rectangle(cr, 5 - w, y, w, 1);
        }
        cairo_fill(cr);
        // The ground at the bottom of the scale.
        cairo_rectangle(cr, 6, 86, 6, 5);
        SetColour(cr, kBelt[0]);
        cairo_fill(cr);
    });
    sheet.InFrame(1, [](cairo_t* cr) {
        cairo_move_to(cr, 0.5, 0.5);
        cairo_line_to(cr, 5, 3);
        cairo_line_to(cr, 0.5, 5.5);
        cairo_close_path(cr);
        SetColour(cr, kAccent);
        FillWithOutline(cr, Scale(kAccent, 0.4));
        cairo_rectangle(cr, 5, 2, 11, 2);
        SetColour(cr, kAccent);
        cairo_fill(cr);
    });
}

// The marker must show in its top rows only, where the game expects the craft's depth.
std::string MarkerAtTop(const Pixels565& p) {
    bool top = false;
    for (int y = 0; y < 92; ++y) {
        for (int x = 17; x < 34; ++x) {
            if (p.At(x, y) != 0) {
                if (y >= 8) {
                    return "marker shows below its top rows";
                }
                top = true;
            }
        }
    }
    return top ? std::string() : "marker missing";
}

// The intact parts (the first column) read as green: more green than red or blue in
// them, and none of it the green key of other pictures.
std::string IntactPartsGreen(const Pixels565& p) {
    double r = 0, g = 0, b = 0;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < 37; ++x) {
            const uint16_t w = p.At(x, y);
            if (w == 0) {
                continue;
            }
            if (w == KeyWord(Key::kGreen)) {
                return "has the green key in an intact part";
            }
            r += (w >> 11) / 31.0;
            g += ((w >> 5) & 63) / 63.0;
            b += (w & 31) / 31.0;
        }
    }
    return g > 1.3 * r && g > 1.3 * b ? std::string() : "intact parts are not green";
}

// Every damage bar keeps clear of the rows its neighbours in the stack are drawn over.
std::string BarsStackApart(const Pixels565& p) {
    for (int y = 0; y < p.height; ++y) {
        const int row = y % 11;
        if (row >= kBarTop && row <= kBarBottom) {
            continue;
        }
        for (int x = 0; x < p.width; ++x) {
            if (p.At(x, y) != 0) {
                return "has a bar reaching row " + std::to_string(row) + " of its frame";
            }
        }
    }
    return {};
}

}  // namespace

void AddHudPictures(Catalogue& catalogue) {
    catalogue.Add("DAMAGEINDICATOR", DrawDamageParts).verify =
        Both(BarsStackApart, IntactPartsGreen);
    catalogue.Add("ENERGYINDICATOR", DrawEnergyCell).usedFrames = 31;
    catalogue.Add("ENERGYRECT", [](Sheet& sheet) {
        sheet.InFrame(0, [](cairo_t* cr) { Panel(cr, 8, 0, 48, 26); });
    });
    catalogue.Add("TIMEINDICATOR", [](Sheet& sheet) { sheet.InFrame(0, DrawClock); });
    catalogue.Add("TIMERECT", [](Sheet& sheet) {
        sheet.InFrame(0, [](cairo_t* cr) { Panel(cr, 5, 0, 36, 26); });
    });
    catalogue.Add("SCORERECT", [](Sheet& sheet) {
        sheet.InFrame(0, [](cairo_t* cr) { Panel(cr, 0, 0, 154, 26); });
    });
    catalogue.Add("ALTIMETER", DrawAltimeter).verify = MarkerAtTop;
}
