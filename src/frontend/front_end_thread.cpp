/*
 * Runs the front end's loop: each due pass notes its tick, reads the keyboard and may draw one
 * frame through the installed table of screen functions. Building comes before the first pass and
 * freeing after the last. Shell flags keep the loop going, park it during a level load and report
 * its end.
 */
#include "frontend/front_end_thread.h"

#include <algorithm>
#include <mutex>

#include "frontend/keyboard_input.h"
#include "frontend/screens/front_end.h"
#include "game/flow.h"
#include "game/records.h"
#include "game/shell_flags.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "render/display_surfaces.h"

Shared<int32_t> helpPage{0};
Shared<int32_t> menuStep{0};
Shared<uint32_t> menuStepTick{0};

namespace {

Shared<uint32_t> frontEndLastTick{0};
Shared<uint32_t> frontEndLastFrame{0};
FrontEndScreens screens = kMenuScreens;
platform::FramePacer presents;

// Each pass draws its frame; the display shows at most one a refresh, so only the frames
// it can show are presented.
void DrawFrame(uint32_t now) {
    std::lock_guard<std::mutex> hold(BackBufferLock());
    if (screens.coversFrame == nullptr || !screens.coversFrame()) {
        ClearSurface(backBuffer);
    }
    if (screens.draw != nullptr) {
        screens.draw();
    }
    CloseQuitDialogDuringScreenChange();
    if (screens.drawOverlays != nullptr) {
        screens.drawOverlays();
    }
    PresentBackBufferAtRefresh(&presents, now);
}

}  // namespace

// Install before the thread starts: build runs once at its start, so a table set later would be
// drawn without its own build having run.
void SetFrontEndScreens(const FrontEndScreens& installed) {
    screens = installed;
}

bool FrontEndOwnsScreen(Screen screen, int32_t paused) {
    if (screen == Screen::kPlaying) {
        return paused != 0;
    }
    return screen != Screen::kGameOver;
}

uint32_t FrontEndLastPass() {
    return frontEndLastTick;
}

bool FrontEndPass(uint32_t now) {
    // Unsigned subtraction stays right when the tick counter wraps: last 0xFFFFFFFE and now 5 give
    // 7, which is due.
    if (now - frontEndLastTick < kFramePeriodMs) {
        return false;
    }
    frontEndLastTick = now;
    // A parked pass still counts as taken, so the loop keeps its pace but neither reads keys nor
    // draws.
    if (ShellFlags.levelLoading) {
        ShellFlags.frontEndParked = 1;
        return true;
    }
    ShellFlags.frontEndParked = 0;
    ReadKeyboard();
    if (platform::WindowActive() && FrontEndOwnsScreen(Game.screen, LevelState.paused) &&
        platform::FrameWanted(now - frontEndLastFrame)) {
        frontEndLastFrame = now;
        DrawFrame(now);
    }
    return true;
}

void FrontEndThreadProc() {
    InitCapsLockState();
    if (screens.build != nullptr) {
        screens.build();
    }
    while (ShellFlags.frontEndRunning) {
        uint32_t now = platform::GetTickCount();
        if (!FrontEndPass(now)) {
            // Not due yet: sleep until the next pass, which still comes on time (the flags
            // the loop reads are read at each pass).
            uint32_t untilDue = kFramePeriodMs - (now - frontEndLastTick);
            platform::Sleep(std::clamp(untilDue, 1u, kFramePeriodMs));
        }
    }
    if (screens.destroy != nullptr) {
        screens.destroy();
    }
    // Raised last, once destroy has returned.
    ShellFlags.frontEndDone = 1;
}
