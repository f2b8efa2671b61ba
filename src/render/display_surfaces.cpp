/*
 * Owns the switch that turns drawing off and the shared path to the screen: clear the back buffer,
 * draw, present. ClearSurface and PresentBackBuffer test for null before the switch, so a missing
 * surface gives kFail even while drawing is off.
 */
#include "render/display_surfaces.h"

#include "platform/shared_value.h"

platform::Display* displayDevice = nullptr;
platform::Surface* primarySurface = nullptr;
platform::Surface* backBuffer = nullptr;

namespace {

Shared<int32_t> drawingOn{1};

}  // namespace

void SetDrawingOn(bool on) {
    drawingOn = on ? 1 : 0;
}

bool DrawingOn() {
    return drawingOn != 0;
}

platform::Result ClearSurface(platform::Surface* surface) {
    if (surface == nullptr) {
        return platform::kFail;
    }
    if (!DrawingOn()) {
        return platform::kOk;
    }
    platform::Result result = surface->Fill(0);
    // The error is returned even when the restore works, since the surface was not filled again.
    if (result != platform::kOk && surface->IsLost()) {
        surface->Restore();
    }
    return result;
}

platform::Result PresentBackBuffer() {
    if (displayDevice == nullptr || backBuffer == nullptr) {
        return platform::kFail;
    }
    if (!DrawingOn()) {
        return platform::kOk;
    }
    platform::Result result = displayDevice->Present(*backBuffer);
    if (result == platform::kSurfaceLost && primarySurface != nullptr) {
        primarySurface->Restore();
    }
    return result;
}

platform::Result PresentBackBufferAtRefresh(platform::FramePacer* pacer, uint32_t now) {
    // With no display the pacer is asked with 0 Hz; if it says due, PresentBackBuffer returns
    // kFail.
    const uint32_t hz = displayDevice != nullptr ? displayDevice->RefreshHz() : 0;
    return pacer->Due(now, hz) ? PresentBackBuffer() : platform::kOk;
}

std::mutex& BackBufferLock() {
    static std::mutex lock;
    return lock;
}
