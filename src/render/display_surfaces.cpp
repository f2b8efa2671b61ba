#include "render/display_surfaces.h"

platform::Display* displayDevice = nullptr;
platform::Surface* primarySurface = nullptr;
platform::Surface* backBuffer = nullptr;

platform::Result ClearSurface(platform::Surface* surface) {
    if (surface == nullptr) {
        return platform::kFail;
    }
    platform::Result result = surface->Fill(0);
    if (result != platform::kOk && surface->IsLost()) {
        surface->Restore();
    }
    return result;
}

platform::Result PresentBackBuffer() {
    if (displayDevice == nullptr || backBuffer == nullptr) {
        return platform::kFail;
    }
    platform::Result result = displayDevice->Present(*backBuffer);
    if (result == platform::kSurfaceLost && primarySurface != nullptr) {
        primarySurface->Restore();
    }
    return result;
}

platform::Result PresentBackBufferAtRefresh(platform::FramePacer* pacer, uint32_t now) {
    const uint32_t hz = displayDevice != nullptr ? displayDevice->RefreshHz() : 0;
    return pacer->Due(now, hz) ? PresentBackBuffer() : platform::kOk;
}

std::mutex& BackBufferLock() {
    static std::mutex lock;
    return lock;
}
