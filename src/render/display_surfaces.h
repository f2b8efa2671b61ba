#pragma once
// The display device and its two 800x600 surfaces: the visible primary and the back
// buffer every picture is drawn on. Made by the start-up, released by the shutdown.
#include <mutex>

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
// For a thread that draws a frame on every tick: presents the frame only when the pacer says
// a display refresh has come since the last one it presented (kOk otherwise). The frames in
// between could never be seen.
platform::Result PresentBackBufferAtRefresh(platform::FramePacer* pacer, uint32_t now);

// The back buffer's lock. Whoever draws a frame on the back buffer holds it for that frame:
// the front end, the game thread for each tick, the main thread for the new-planet picture
// and the briefing. What a frame draws is used under it too: the main thread holds it while
// it hands a mouse button to the widgets, whose hit test moves the sprites' drawn
// rectangles, and the level's clean-up frees the level's pictures and sounds under it. So a
// tick that is still drawing when the pause begins finishes before the pause screen is drawn.
std::mutex& BackBufferLock();
