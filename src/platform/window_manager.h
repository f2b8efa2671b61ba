#pragma once
// Whether a window manager looks after the window: on an X display without one (a virtual
// X server, a kiosk) nobody answers a full-screen request, and SDL waits for the answer.
struct SDL_Window;

namespace platform {

// True only on an X display with no window manager running (none has set the root
// window's _NET_SUPPORTING_WM_CHECK); false elsewhere, and whenever it cannot be told.
bool NoWindowManager(SDL_Window* window);

}  // namespace platform
