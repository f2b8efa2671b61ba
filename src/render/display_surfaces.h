#pragma once
// The display device and its two 800x600 surfaces: the visible primary and the back
// buffer every picture is drawn on. Made by the start-up, released by the shutdown.
#include <mutex>

#include "platform/display.h"
#include "platform/surface.h"

extern platform::Display* displayDevice;
extern platform::Surface* primarySurface;
extern platform::Surface* backBuffer;

// Whether pictures reach the back buffer: always, but for a game checked again unseen
// (game/replay_check.h), which draws nothing that no rule of the game reads. A sprite still
// takes its frame and records where it is drawn, all that the contact test reads of a
// drawing, but copies no pixels; no surface is cleared or presented, and no star or
// particle is written.
void SetDrawingOn(bool on);
bool DrawingOn();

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

// The back buffer's lock. It is not the back buffer's alone: it guards whatever a frame
// uses and another thread may reach, so that one thread at a time uses it. Held:
// - for each frame drawn on the back buffer, whole: by the front end for each of its frames,
//   by the game thread for each tick, by the main thread for the new-planet picture and the
//   briefing. So a tick still drawing when the pause begins finishes before the pause screen
//   is drawn;
// - wherever the widgets are reached (they take no lock of their own): the main thread's
//   mouse dispatch, with the action handler it calls; the keys sent to the widgets, Esc
//   closing a dialog and key capture on the front-end thread; the front end's building and
//   freeing;
// - around the level's objects other threads use: the booster sound, which the keyboard
//   starts and stops; the pause, whose start stops the booster and plays the pause sound and
//   whose end moves the level's timers; the level sounds' volume (the pause screen's sound
//   switch) and music (its quit to the main menu);
// - by the level's clean-up as it frees the level's pictures, objects and sounds, so none of
//   the above finds one half freed.
// Not recursive: a thread that holds it never takes it again. Under it a sound's own lock
// and the sound list's may be taken, never the other way round.
std::mutex& BackBufferLock();
