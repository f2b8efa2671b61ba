#pragma once
// The deep-space backdrop shared by the full-screen pictures: a dark nebula, stars, and
// the first world low on the screen.
#include <string>

#include "canvas.h"

// A nebula of two tints over a floor of the darkest grey that still shows, covering
// every pixel, dithered.
void DrawNebula(Sheet& sheet, uint32_t seed, Rgb tintA, Rgb tintB, double strength);
// The check of a picture on a nebula: no pixel darker than its floor, so nothing rings
// the clouds.
std::string NothingDarkerThanTheFloor(const Pixels565& p);
void DrawStarfield(Sheet& sheet, uint32_t seed, int count);
// A world's globe, centred at (cx, cy), lit from the top left.
void DrawGlobe(Sheet& sheet, int planet, double cx, double cy, double radius);
// The title "Tarsolan!" large, centred on cx with its baseline at y.
void DrawTitle(cairo_t* cr, double cx, double y, double size);
