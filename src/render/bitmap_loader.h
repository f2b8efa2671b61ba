#pragma once
// Pictures onto surfaces: the embedded picture of that name, else a BMP file of that name
// in the user dir, then in the data dir; scaled to the size asked.
#include <cstdint>
#include <memory>

#include "platform/bmp_decoder.h"
#include "platform/surface.h"

// A new surface of width x height holding the picture (0 for either: the picture's own
// size). Null when the picture is nowhere, or no surface can be made.
std::unique_ptr<platform::Surface> LoadBitmapSurface(const char* name, int32_t width,
                                                     int32_t height);

// The picture of that name, scaled to width x height (0: its own size). False if none.
bool LoadBitmap(const char* name, int32_t width, int32_t height, platform::Bitmap* out);

// Stretch-copies the area (x, y, width, height) of the bitmap (0 for width or height: to
// its right or bottom edge) onto the whole surface, nearest neighbour. kFail for a null
// argument; else the surface is restored first and kOk returned.
platform::Result CopyBitmapToSurface(platform::Surface* surface, const platform::Bitmap* bitmap,
                                     int32_t x, int32_t y, int32_t width, int32_t height);
