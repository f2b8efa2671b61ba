#pragma once
// The display's 16-bit pixel layout, read from the primary surface once at start-up
// (before any sprite is made), and single pixels written and read through a lock.
#include <cstdint>

#include "platform/shared_value.h"
#include "platform/surface.h"
#include "render/color_keys.h"

// Shifts of the red, green and blue components: 11, 6 and 0 on 5-6-5, where each
// component is 5 bits (green keeps the top five of its six). Written once at start-up,
// before the other threads exist.
extern int32_t redShift;
extern int32_t greenShift;
extern int32_t blueShift;
extern Shared<int32_t> pixelFormatReady;

// Counts the bits of the primary's green and blue masks and sets the shifts.
void InitPixelFormat();
// The same from a pair of masks (the primary's, or a test's).
void InitPixelFormatFromMasks(uint32_t greenMask, uint32_t blueMask);

// Writes (r << redShift) | (g << greenShift) | (b << blueShift) at (x, y) of a locked
// surface; components are not masked and x, y not checked. 1 when written; 0 while the
// format is not read yet or the window is minimised, or when the surface was lost (it is
// restored).
int32_t PutPixel(int32_t r, int32_t g, int32_t b, int32_t x, int32_t y,
                 const platform::LockedPixels& lock, platform::Surface* surface);
// Reads the components at (x, y) of a locked surface; same results as PutPixel.
int32_t GetPixel(int32_t x, int32_t y, int32_t* r, int32_t* g, int32_t* b,
                 const platform::LockedPixels& lock, platform::Surface* surface);
