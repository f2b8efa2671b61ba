#pragma once
// The level standing still: a pause (Esc, or the pause screen's resume), and the window
// hidden (minimised). Either way the level goes on afterwards as if it had not been.
#include <cstdint>

// Everything timed moves forward by `d` ms, as the level stood still that long: the
// supernovas, the powerups, the level clock and the outcome's five seconds. The recording
// notes it for the next tick.
void ShiftLevelTimers(uint32_t d);

// The end of a pause at `now`, the front end's time of the key or the button that ends it:
// everything timed moves forward by the pause's length (now minus LevelState.pauseTick):
// the supernovas, the powerups, the level clock and the outcome's five seconds. The pause
// screen goes, and with it its dialogs.
void ResumeFromPause(uint32_t now);

// The game thread, on each pass while the window is hidden: the level's play stands still
// from the first such pass (unless a pause already holds it).
void HoldLevelWhileHidden(uint32_t now);

// The game thread, on its first pass with the window shown again: everything timed moves
// forward by the time hidden, as at the end of a pause. A pause that began while hidden is
// taken to have begun with the hiding, so its end moves the timers by both.
void ResumeFromHiding(uint32_t now);
