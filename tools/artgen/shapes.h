#pragma once
// Drawing helpers shared by the families: cairo conveniences, text, rock, fire and glow.
#include <cairo.h>

#include <string>

#include "noise.h"
#include "palette.h"

constexpr double kPi = 3.14159265358979323846;

double Smoothstep(double edge0, double edge1, double x);

void SetColour(cairo_t* cr, Rgb c, double alpha = 1.0);
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
// A linear gradient along the light, from top-left (light) to bottom-right (dark).
void SetLitGradient(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb light, Rgb mid,
                    Rgb dark);
// Fills the current path with the source and strokes it with a thin outline.
void FillWithOutline(cairo_t* cr, Rgb outline, double width = 1.0);

enum class Weight { kRegular, kBold };
// Sets DejaVu Sans at the size in pixels, hinted for crisp, pixel-aligned glyphs.
void SetFont(cairo_t* cr, double size, Weight weight = Weight::kBold);
double TextWidth(cairo_t* cr, const std::string& text);
// Text with its baseline at y, horizontally centred on cx, with an optional outline.
void CentredText(cairo_t* cr, const std::string& text, double cx, double y, Rgb fill,
                 double outlineWidth = 0, Rgb outline = palette::kDarkest);

// Fire from the hottest (1) through red to smoke (0).
Rgb FireColour(double heat);

// A lumpy rock centred on the origin, turned by angle (radians), lit from the top left.
// x, y are relative to the centre in screen pixels; returns clear outside the rock.
struct Rock {
    uint32_t seed = 1;
    double radius = 10;
    double lumpiness = 0.25;  // how far the outline strays from a circle
    double bumpScale = 0.05;  // height of the surface detail, as a share of the radius
    int craters = 3;
};
Rgba RockPixel(const Rock& rock, const Noise& noise, double x, double y, double angle);

// A hot, ragged fireball, t from 0 (flash) to 1 (gone), at a point of an explosion whose
// full radius is radius; x, y relative to its centre. blackSmoke lets smoke reach black
// (on a green key black is opaque).
Rgba BlastPixel(const Noise& noise, double x, double y, double radius, double t, bool blackSmoke);
