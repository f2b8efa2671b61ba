#pragma once
// The craft as a drawing, shared by its pictures: flying, gear down, hit, exploding,
// shrinking, and the HUD's lives.
#include <cairo.h>

#include "palette.h"

struct CraftColours {
    Rgb light, mid, dark, cockpit, outline;
};

CraftColours NormalCraft();
CraftColours HitCraft();

// The 38x29 craft with its top-left corner at the origin of cr.
void DrawCraft(cairo_t* cr, const CraftColours& c);
// The 52x37 craft with its landing gear out, top-left at the origin.
void DrawLandingCraft(cairo_t* cr, const CraftColours& c);
