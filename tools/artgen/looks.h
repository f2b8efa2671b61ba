#pragma once
// Looks shared by a game picture and its copy on the help screens, so both show the same.
#include <cairo.h>

#include "noise.h"
#include "palette.h"
#include "shapes.h"

Rock LargeRock();
Rock MediumRock();
Rock SmallRock();
Rock MeteorRock();

// The meteor's glowing head, x and y relative to its centre.
Rgba MeteorHeadPixel(const Rock& rock, const Noise& noise, double x, double y, double angle);
// The fire tail in its 30x195 frame (the head below it), at a phase of its flicker.
constexpr uint32_t kMeteorTailSeed = 47;
Rgba MeteorTailPixel(const Noise& noise, double x, double y, double phase);

// The turret centred on (58, 58): its fixed base, and its head aimed at angle (radians,
// counter-clockwise from the right, screen up at a quarter turn).
void DrawTurretBase(cairo_t* cr);
void DrawTurretHead(cairo_t* cr, double angle);

// The black hole, x and y relative to its centre, its swirl turned by turn radians.
constexpr uint32_t kBlackHoleSeed = 83;
Rgba BlackHolePixel(const Noise& noise, double x, double y, double turn);
