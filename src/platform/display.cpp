#include "platform/display.h"

#include <SDL.h>

#include <atomic>
#include <cstring>

#include "platform/clock.h"
#include "platform/faults.h"
#include "platform/main_window.h"

namespace platform {
namespace {

std::atomic<Display*> currentDisplay{nullptr};

}  // namespace

std::unique_ptr<Display> Display::Create() {
    if (MainSdlWindow() == nullptr || FaultFires(Fault::kCreateDisplay)) {
        return nullptr;
    }
    std::unique_ptr<Display> display(new Display());
    display->renderer_ = SDL_CreateRenderer(MainSdlWindow(), -1, SDL_RENDERER_ACCELERATED);
    if (display->renderer_ == nullptr && !display->UseWindowSurface()) {
        display->renderer_ = SDL_CreateRenderer(MainSdlWindow(), -1, SDL_RENDERER_SOFTWARE);
    }
    if (display->renderer_ == nullptr && !display->windowSurface_) {
        return nullptr;
    }
    SDL_DisplayMode mode;
    int index = SDL_GetWindowDisplayIndex(MainSdlWindow());
    if (index >= 0 && SDL_GetDesktopDisplayMode(index, &mode) == 0 && mode.refresh_rate > 0) {
        display->refreshMs_ = static_cast<uint32_t>(1000 / mode.refresh_rate);
    }
    currentDisplay.store(display.get());
    return display;
}

// No GPU renderer: SDL's own framebuffer of the window (without its GPU emulation of
// one), which we scale into ourselves.
bool Display::UseWindowSurface() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Surface* surface = SDL_GetWindowSurface(MainSdlWindow());
    if (surface == nullptr) {
        return false;
    }
    const SDL_PixelFormat* f = surface->format;
    if (!scaler_.SetLayout(f->BytesPerPixel, f->Rmask, f->Gmask, f->Bmask)) {
        return false;
    }
    windowFormat_ = f->format;
    windowSurface_ = true;
    return true;
}

Display::~Display() {
    Display* self = this;
    currentDisplay.compare_exchange_strong(self, nullptr);
    if (texture_ != nullptr) {
        SDL_DestroyTexture(texture_);
    }
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
    }
}

Display* Display::Current() {
    return currentDisplay.load();
}

bool Display::SetExclusiveMode() {
    if (FaultFires(Fault::kSetExclusiveMode)) {
        return false;
    }
    return SDL_SetWindowFullscreen(MainSdlWindow(), SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
}

bool Display::SetVideoMode(int32_t width, int32_t height, int32_t bitsPerPixel) {
    if (FaultFires(Fault::kSetVideoMode) || width != kScreenWidth || height != kScreenHeight ||
        bitsPerPixel != 16) {
        return false;
    }
    if (windowSurface_) {
        modeSet_ = true;
        return true;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING,
                                 width, height);
    if (texture_ == nullptr) {
        return false;
    }
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    modeSet_ = true;
    return true;
}

Surface* Display::CreatePrimarySurface() {
    if (!modeSet_ || FaultFires(Fault::kCreatePrimarySurface)) {
        return nullptr;
    }
    std::lock_guard lock(presentMutex_);
    primary_ = Surface::Create(kScreenWidth, kScreenHeight);
    return primary_.get();
}

void Display::ReleasePrimarySurface() {
    std::lock_guard lock(presentMutex_);
    primary_.reset();
    TakeFrameRequest();
}

std::unique_ptr<Surface> Display::CreateBackBuffer() {
    if (FaultFires(Fault::kCreateBackBuffer)) {
        return nullptr;
    }
    return Surface::Create(kScreenWidth, kScreenHeight);
}

Result Display::Present(const Surface& back) {
    Result result;
    {
        std::lock_guard lock(presentMutex_);
        if (primary_ == nullptr) {
            return kFail;
        }
        result = primary_->Copy(back, Rect{0, 0, back.Width(), back.Height()}, 0, 0, false);
    }
    if (result == kOk) {
        RequestFrame();
    }
    return result;
}

void Display::ReadPrimary(uint16_t* out) const {
    std::lock_guard lock(presentMutex_);
    if (primary_ != nullptr) {
        std::memcpy(out, primary_->Pixels(), sizeof(uint16_t) * kScreenWidth * kScreenHeight);
    }
}

int32_t Display::ShowPendingFrame() {
    if (!FrameRequested()) {
        return -1;
    }
    uint32_t since = GetTickCount() - lastShown_;
    if (since < refreshMs_) {
        return static_cast<int32_t>(refreshMs_ - since);
    }
    TakeFrameRequest();
    lastShown_ = GetTickCount();
    Render();
    return -1;
}

void Display::ShowFrameNow() {
    TakeFrameRequest();
    Render();
}

void Display::RenderToWindowSurface() {
    SDL_Surface* surface = SDL_GetWindowSurface(MainSdlWindow());
    if (surface == nullptr || surface->format->format != windowFormat_) {
        return;
    }
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
        return;
    }
    {
        std::lock_guard lock(presentMutex_);
        if (primary_ != nullptr) {
            scaler_.Draw(primary_->Pixels(), surface->pixels, surface->pitch, surface->w,
                         surface->h);
        }
    }
    if (SDL_MUSTLOCK(surface)) {
        SDL_UnlockSurface(surface);
    }
    SDL_UpdateWindowSurface(MainSdlWindow());
    ++framesShown_;
}

void Display::Render() {
    if (windowSurface_) {
        RenderToWindowSurface();
        return;
    }
    if (texture_ == nullptr) {
        return;
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) == 0) {
        std::lock_guard lock(presentMutex_);
        if (primary_ != nullptr) {
            for (int32_t y = 0; y < kScreenHeight; ++y) {
                std::memcpy(static_cast<uint8_t*>(pixels) + static_cast<size_t>(y) * pitch,
                            primary_->Pixels() + static_cast<size_t>(y) * kScreenWidth,
                            kScreenWidth * 2);
            }
        }
        SDL_UnlockTexture(texture_);
    }
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    Rect box = LetterboxRect(w, h);
    SDL_Rect dest{box.left, box.top, box.right - box.left, box.bottom - box.top};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, &dest);
    SDL_RenderPresent(renderer_);
    ++framesShown_;
}

}  // namespace platform
