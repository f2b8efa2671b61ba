#pragma once
// The front-end thread: the menus and the pause screen, and the keyboard reader for the
// whole program. Its loop ticks at most once per 7 ms, parks while a level is being set
// up, and draws only when the screen is its own.
#include <cstdint>

#include "game/records.h"
#include "platform/shared_value.h"

// Per-screen progress of the menus.
extern Shared<int32_t> helpPage;
extern Shared<int32_t> menuStep;
extern Shared<uint32_t> menuStepTick;

// What the front end does beyond the loop: build its screens; draw a frame in two parts
// on the cleared back buffer, the screen that is up (with the pointer's hot spot) and then
// what lies over it (the open dialogs and the pointer); and free everything. A screen whose
// first draw covers the whole frame with opaque pixels (`coversFrame` says so) is drawn
// without the clear, which it would hide. Between the two parts of a frame, a quit-game
// dialog opened as the main menu switched away closes (CloseQuitDialogDuringScreenChange,
// game/flow.h). The thread runs the menus (screens/front_end.h) unless a test installs
// others; with none installed it draws a black screen.
struct FrontEndScreens {
    void (*build)() = nullptr;
    void (*draw)() = nullptr;
    void (*drawOverlays)() = nullptr;
    void (*destroy)() = nullptr;
    bool (*coversFrame)() = nullptr;
};
void SetFrontEndScreens(const FrontEndScreens& screens);

// The thread's function.
void FrontEndThreadProc();

// Whether the front end draws this frame: its menu screens always, the pause screen while
// a level is paused, never during play or the game-over picture.
bool FrontEndOwnsScreen(Screen screen, int32_t paused);

// A pass of the loop is due 7 ms after the last.
constexpr uint32_t kFramePeriodMs = 7;

// One pass of the loop at time `now`; true when a frame was due (and taken). Tests drive
// the loop through it with a manual clock.
bool FrontEndPass(uint32_t now);
// When the last pass was taken, on the clock.
uint32_t FrontEndLastPass();
