#pragma once
// Ordered dither for 5-6-5: a smooth gradient truncated to 32 or 64 levels a channel shows
// bands; spread over a 4x4 Bayer pattern it reads as the colour in between. The same
// pattern thins a glow into the key, pixel by pixel, where a picture must stay hard-edged.
#include "palette.h"

// The pattern's threshold at pixel (x, y), 0..1 (exclusive), the same at every 4th pixel.
double BayerThreshold(int x, int y);

// The 5-6-5 colour nearest c at pixel (x, y) under the pattern: the lower or upper level
// of each channel, as the pattern says, returned so that the 5-6-5 conversion keeps it.
// No channel falls below the level of floor, so a dither never reaches a darker colour
// (or the black key) than the picture's own floor.
Rgb Dither565(Rgb c, int x, int y, Rgb floor = {0, 0, 0});

// Whether pixel (x, y) is covered by a layer of the given density (0 none, 1 all).
bool DitherCovers(double density, int x, int y);
