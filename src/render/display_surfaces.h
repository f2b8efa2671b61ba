#pragma once
// The display device and its two 800x600 surfaces: the visible primary and the back
// buffer every picture is drawn on. Made by the start-up, released by the shutdown.
#include "platform/display.h"
#include "platform/surface.h"

extern platform::Display* displayDevice;
extern platform::Surface* primarySurface;
extern platform::Surface* backBuffer;

// Fills the surface with black. 0 on success; on failure a lost surface is restored and
// the error returned.
platform::Result ClearSurface(platform::Surface* surface);

// Copies the whole back buffer to the primary, which the main thread then shows. A lost
// primary is restored (the frame is not repeated).
platform::Result PresentBackBuffer();
