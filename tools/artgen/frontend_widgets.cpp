// The front end's widgets: push buttons, check boxes, round topic buttons, the name box
// and its caret, the slider, the dialog box and the mouse pointer.
#include <cmath>

#include "canvas.h"
#include "families.h"
#include "shapes.h"

namespace {

using namespace palette;

// Draws the front end's controls, dialog and pointer with cairo, and enters each picture in the
// catalogue under its name. The registering function at the end pairs a name with a callable that
// receives a Sheet; except for the one-pixel pointer, these draw into frame 0. Controls with
// several looks come from factories that return a closure holding its State, so one routine serves
// several entries. State then picks the fill and border colours.
enum class State { kNormal, kOver, kDown };

Rgb FrameColour(State s) {
    return s == State::kNormal ? kFrame : s == State::kOver ? kShieldRing : kAccent;
}

// A plate for a label: lit from the top when up, shaded from the top when pressed.
void Plate(cairo_t* cr, double x, double y, double w, double h, double r, State s) {
    // The half-pixel inset puts a 1-pixel border on whole pixels: at width 150 the path runs from
    // 0.5 to 149.5 and its stroke covers 0 to 150. The 1.6 border reaches 0.3 further out.
    RoundedRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, r);
    const bool down = s == State::kDown;
    // The pointer being over the plate matters only while it is up: the mix with the frame colour
    // rises from 0.35 to 0.55.
    Rgb top = down ? Scale(kPanel, 0.7) : Mix(kPanel, kFrame, s == State::kOver ? 0.55 : 0.35);
    Rgb bottom = down ? Mix(kPanel, kFrame, 0.3) : Scale(kPanel, 0.9);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    // The context took its own reference in cairo_set_source, so this drops only ours and the
    // gradient stays usable for the fill.
    cairo_pattern_destroy(p);
    // Keeps the path for the border below; a plain cairo_fill would clear it and leave the stroke
    // nothing to draw.
    cairo_fill_preserve(cr);
    SetColour(cr, FrameColour(s));
    cairo_set_line_width(cr, s == State::kNormal ? 1 : 1.6);
    cairo_stroke(cr);
}

std::function<void(Sheet&)> Button(State s) {
    // Captured by value, because the returned function outlives this call and its parameter.
    return [s](Sheet& sheet) {
        sheet.InFrame(0, [s](cairo_t* cr) { Plate(cr, 0, 0, 150, 25, 6, s); });
    };
}

// Check boxes: empty, ticked, and pressed.
std::function<void(Sheet&)> CheckBox(bool ticked, State s) {
    return [ticked, s](Sheet& sheet) {
        sheet.InFrame(0, [&](cairo_t* cr) {
            Plate(cr, 0, 0, 16, 16, 3, s);
            if (ticked) {
                // Plate's final stroke emptied the path, so the tick starts afresh. With 1.2
                // pixels of line either side it spans about 2.3 to 13.7 across, clear of the
                // 16-pixel box's border.
                cairo_move_to(cr, 3.5, 8);
                cairo_line_to(cr, 6.5, 11.5);
                cairo_line_to(cr, 12.5, 4);
                SetColour(cr, kAccent);
                cairo_set_line_width(cr, 2.4);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                cairo_stroke(cr);
            }
        });
    };
}

std::function<void(Sheet&)> CircleButton(State s) {
    return [s](Sheet& sheet) {
        sheet.InFrame(0, [s](cairo_t* cr) {
            cairo_arc(cr, 12.5, 12.5, 12, 0, 2 * kPi);
            // Only the pressed state changes the fill; kOver differs from kNormal by its ring
            // colour alone.
            Rgb top = s == State::kDown ? Scale(kPanel, 0.7) : Mix(kPanel, kFrame, 0.45);
            // The inner circle sits up and left of the centre, which places the highlight there.
            // The outer radius of 13 encloses the disc of 12, so the gradient spans the whole
            // fill.
            cairo_pattern_t* p = cairo_pattern_create_radial(9, 8, 1, 12.5, 12.5, 13);
            cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
            cairo_pattern_add_color_stop_rgb(p, 1, kPanel.r, kPanel.g, kPanel.b);
            cairo_set_source(cr, p);
            cairo_pattern_destroy(p);
            cairo_fill_preserve(cr);
            SetColour(cr, FrameColour(s));
            cairo_set_line_width(cr, 1.6);
            cairo_stroke(cr);
        });
    };
}

// The frame ends 12 pixels short of the picture's right edge, so that the box, standing
// clear of the dialog's "Your name:", ends 7 pixels inside the dialog's edge; ten characters
// (all it takes) fill 160 of its pixels.
void DrawNameBox(Sheet& sheet) {
    constexpr double kFrameWidth = 234;
    sheet.InFrame(0, [](cairo_t* cr) {
        RoundedRect(cr, 0.5, 0.5, kFrameWidth - 1, 27, 3);
        SetColour(cr, Scale(kPanel, 0.75));
        cairo_fill_preserve(cr);
        SetColour(cr, kShieldRing);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        SetColour(cr, Mix(kPanel, kFrame, 0.5));
        // A lighter line one pixel high, just inside the top border; whole-number edges keep it
        // from blending into the rows beside it.
        cairo_rectangle(cr, 2, 2, kFrameWidth - 4, 1);
        cairo_fill(cr);
    });
}

void DrawSliderTrack(Sheet& sheet) {
    sheet.InFrame(0, [](cairo_t* cr) {
        RoundedRect(cr, 0.5, 0.5, 174, 6, 3);
        SetColour(cr, Scale(kPanel, 0.8));
        cairo_fill_preserve(cr);
        SetColour(cr, kFrame);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        // Marks fall at x = 13, 50, 87, 124 and 161. The first starts 13 pixels from the left end
        // and the last stops 13 short of the right, half the knob's 26-pixel width. They gather in
        // one path, filled once after the loop.
        for (int i = 0; i <= 4; ++i) {
            cairo_rectangle(cr, 13 + i * 37, 3, 1, 1);
        }
        SetColour(cr, kShieldRing);
        cairo_fill(cr);
    });
}

void DrawSliderKnob(Sheet& sheet) {
    sheet.InFrame(0, [](cairo_t* cr) {
        RoundedRect(cr, 0.5, 0.5, 25, 13, 4);
        SetLitGradient(cr, 0, 0, 10, 14, kHullLight, kHullMid, kHullDark);
        FillWithOutline(cr, Scale(kHullDark, 0.45));
        SetColour(cr, Scale(kHullDark, 0.8));
        for (int i = -1; i <= 1; ++i) {
            cairo_rectangle(cr, 12 + i * 4, 4, 1, 6);
        }
        cairo_fill(cr);
    });
}

// The dialog box, behind its texts (some start 4 pixels from its left edge) and its
// buttons near its bottom.
void DrawDialog(Sheet& sheet) {
    sheet.InFrame(0, [](cairo_t* cr) {
        // A 2-pixel border needs an inset of 1: the path from 1 to 413 gives a stroke from 0 to
        // 414, and likewise 0 to 150 down.
        RoundedRect(cr, 1, 1, 412, 148, 10);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 150);
        Rgb top = Mix(kPanel, kFrame, 0.35);
        cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
        // The lighter top fades to the plain panel colour by row 45 (0.3 of 150), then darkens
        // towards the bottom.
        cairo_pattern_add_color_stop_rgb(p, 0.3, kPanel.r, kPanel.g, kPanel.b);
        cairo_pattern_add_color_stop_rgb(p, 1, kPanel.r * 0.7, kPanel.g * 0.7, kPanel.b * 0.7);
        cairo_set_source(cr, p);
        cairo_pattern_destroy(p);
        cairo_fill_preserve(cr);
        SetColour(cr, kShieldRing);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    });
}

// An arrow whose tip is the picture's top-left pixel: where the hot spot is.
void DrawCursor(Sheet& sheet) {
    sheet.InFrame(0, [](cairo_t* cr) {
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 0, 24);
        cairo_line_to(cr, 5.5, 19);
        cairo_line_to(cr, 9.5, 29);
        cairo_line_to(cr, 13.5, 27.5);
        cairo_line_to(cr, 9.5, 18);
        cairo_line_to(cr, 17, 18);
        cairo_close_path(cr);
        SetLitGradient(cr, 0, 0, 16, 28, Hex(0xFFFFFF), kHullLight, kHullMid);
        cairo_fill_preserve(cr);
        SetColour(cr, kHullDark);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        // The arrow's slanting edge leaves part of this pixel uncovered, so a full square is laid
        // over it last; TipAtTopLeft tests this same pixel.
        cairo_rectangle(cr, 0, 0, 1, 1);  // the very tip, never lost to the edge
        SetColour(cr, kHullLight);
        cairo_fill(cr);
    });
}

// Gives an empty string when the corner pixel holds anything but the green key, otherwise the
// message.
std::string TipAtTopLeft(const Pixels565& p) {
    return p.At(0, 0) != KeyWord(Key::kGreen) ? std::string() : "tip is not at the top left";
}

}  // namespace

void AddFrontEndWidgetPictures(Catalogue& catalogue) {
    catalogue.Add("BUTTON_NORMAL", Button(State::kNormal));
    catalogue.Add("BUTTON_OVER", Button(State::kOver));
    catalogue.Add("BUTTON_DOWN", Button(State::kDown));
    catalogue.Add("CHECKBOX_NORMAL", CheckBox(false, State::kNormal));
    catalogue.Add("CHECKBOX_NORMAL2", CheckBox(true, State::kNormal));
    catalogue.Add("CHECKBOX_DOWN", CheckBox(false, State::kDown));
    catalogue.Add("CIRCLEBUTTON_NORMAL", CircleButton(State::kNormal));
    catalogue.Add("CIRCLEBUTTON_OVER", CircleButton(State::kOver));
    catalogue.Add("CIRCLEBUTTON_DOWN", CircleButton(State::kDown));
    catalogue.Add("NAMEBOX", DrawNameBox);
    catalogue.Add("NAMEBOXCURSOR", [](Sheet& sheet) {
        sheet.InFrame(0, [](cairo_t* cr) {
            cairo_rectangle(cr, 0, 0, 2, 22);
            SetColour(cr, kAccent);
            cairo_fill(cr);
        });
    });
    catalogue.Add("SLIDERBACK", DrawSliderTrack);
    catalogue.Add("SLIDERBUTTON", DrawSliderKnob);
    catalogue.Add("DIALOG", DrawDialog);
    // Add returns a reference to the new entry, so the check can be attached in the same
    // statement.
    catalogue.Add("CURSOR", DrawCursor).verify = TipAtTopLeft;
    catalogue.Add("CURSOR_POINT",
                  [](Sheet& sheet) { sheet.SetPixel(0, 0, Opaque(Hex(0xFFFFFF))); });
}
