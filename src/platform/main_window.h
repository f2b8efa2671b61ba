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
// Any thread: the whole window is to be drawn again (it was uncovered, resized or
// switched), not only what changed; a frame is requested. Taking it: true if it was.
void RequestWholeFrame();
bool TakeWholeFrameRequest();

}  // namespace platform

union SDL_Event;

namespace platform {

struct WindowEvent;

// The gamepads, opened and closed with the window's video.
void StartGamepads();
void StopGamepads();
// A gamepad event: a key on the keyboard, or a pointer event in `out` (true then).
bool TranslateGamepadEvent(const SDL_Event& e, WindowEvent* out);
// While the stick leans in the menus: the pointer's next move in `out` (true when one is
// due now). *nextMs receives the milliseconds until the next one, or -1 when none will
// come.
bool StepGamepadPointer(WindowEvent* out, int32_t* nextMs);
// Where the pointer is, in the 800x600 screen, as the mouse left it.
void SetPointerPosition(int32_t x, int32_t y);

}  // namespace platform
