#pragma once
// Inside the platform layer only: what the display shares with the window and its events.
struct SDL_Window;

namespace platform {

// The main window, or null. Main thread only.
SDL_Window* MainSdlWindow();

// Any thread: a presented frame waits to be shown; the main thread's wait is woken.
void RequestFrame();
// Whether a frame waits; and taking the request (true if one waited).
bool FrameRequested();
bool TakeFrameRequest();

}  // namespace platform
