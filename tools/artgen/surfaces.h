#pragma once
// The planet surfaces at the bottom of each level.
#include <string>

#include "canvas.h"

// PLANETSCAPE<planet>: planet 1..5, 800 x its surface height (the game's table gives it),
// sky left clear.
void DrawSurface(Sheet& sheet, int planet);

// The checks the game's landing and flight rely on; an empty string when they hold.
std::string SurfaceFitsTheShaft(const Pixels565& p);
// The check of the look: the rock lit as brightly on every world (mean brightness at least
// 70 of 255, at most 40 % of it below 40).
std::string SurfaceIsLit(const Pixels565& p);
