#include "platform/display.h"

#include <SDL.h>

#include <atomic>
#include <cctype>
#include <cstring>
#include <string>

#include "platform/clock.h"
#include "platform/faults.h"
#include "platform/main_window.h"

namespace platform {
namespace {

std::atomic<Display*> currentDisplay{nullptr};
// Main thread: the window's rectangles a frame drew, for the X server.
std::vector<SDL_Rect> updated;

// Mesa's software rasterisers, which a virtual machine, a remote desktop or a virtual X
// server offer as OpenGL: on them our own scaling costs a fraction of what theirs does.
bool IsSoftwareOpenGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // The prefix also covers SDL's OpenGL ES renderers, whose names start the same way.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr ||
        std::strncmp(info.name, "opengl", 6) != 0) {
        return false;
    }
    using GetString = const unsigned char* (*)(unsigned int);
    // glGetString answers only with a current GL context, so this must run after the renderer,
    // which brings one, has been created.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* name = getString != nullptr ? getString(kGlRenderer) : nullptr;
    if (name == nullptr) {
        return false;
    }
    std::string lower(reinterpret_cast<const char*>(name));
    for (char& c : lower) {
        // tolower is undefined for negative values, which a plain char may hold, hence the cast to
        // unsigned char.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "software rasterizer"}) {
        if (lower.find(software) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::unique_ptr<Display> Display::Create() {
    if (MainSdlWindow() == nullptr || FaultFires(Fault::kCreateDisplay)) {
        return nullptr;
    }
    std::unique_ptr<Display> display(new Display());
    const WindowSettings& settings = MainWindowSettings();
    display->vsync_ = settings.vsync;
    // Without a GPU our own scaling needs no OpenGL: none is loaded, no context made.
    if (settings.renderer != Renderer::kSoftware) {
        uint32_t flags =
            SDL_RENDERER_ACCELERATED | (settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        display->renderer_ = SDL_CreateRenderer(MainSdlWindow(), -1, flags);
    }
    if (display->renderer_ != nullptr && settings.renderer == Renderer::kAuto &&
        IsSoftwareOpenGl(display->renderer_)) {
        SDL_DestroyRenderer(display->renderer_);
        display->renderer_ = nullptr;
        display->foundSoftwareOpenGl_ = true;
    }
    if (display->renderer_ == nullptr && !display->UseWindowSurface()) {
        display->renderer_ = SDL_CreateRenderer(MainSdlWindow(), -1, SDL_RENDERER_SOFTWARE);
        display->softwareRenderer_ = true;
    }
    if (display->renderer_ == nullptr && !display->windowSurface_) {
        return nullptr;
    }
    SDL_DisplayMode mode;
    int index = SDL_GetWindowDisplayIndex(MainSdlWindow());
    if (index >= 0 && SDL_GetDesktopDisplayMode(index, &mode) == 0 && mode.refresh_rate > 0) {
        display->refreshHz_ = static_cast<uint32_t>(mode.refresh_rate);
    }
    currentDisplay.store(display.get());
    return display;
}

// No GPU renderer: SDL's own framebuffer of the window (without its GPU emulation of
// one), which we scale into ourselves.
bool Display::UseWindowSurface() {
    // The hint is read when the surface is made, so it must be set before the call below.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Surface* surface = SDL_GetWindowSurface(MainSdlWindow());
    if (surface == nullptr) {
        return false;
    }
    const SDL_PixelFormat* f = surface->format;
    if (!scaler_.SetLayout(f->BytesPerPixel, f->Rmask, f->Gmask, f->Bmask)) {
        return false;
    }
    // Remembered because the scaler is now laid out for this format; RenderToWindowSurface draws
    // into no other.
    windowFormat_ = f->format;
    windowSurface_ = true;
    return true;
}

Display::~Display() {
    // Cleared only if it still points here, so a display created later stays current.
    Display* self = this;
    currentDisplay.compare_exchange_strong(self, nullptr);
    // The texture goes first, since destroying a renderer frees its textures too and would leave
    // this pointer dangling.
    if (texture_ != nullptr) {
        SDL_DestroyTexture(texture_);
    }
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
    }
}

bool FramePacer::Due(uint32_t nowMs, uint32_t hz) {
    if (hz == 0) {
        return true;
    }
    if (started_) {
        // Refresh n comes n * 1000 / hz ms after the start of its second.
        const uint32_t next = startMs_ + (refreshes_ + 1) * 1000 / hz;
        if (static_cast<int32_t>(nowMs - next) < 0) {
            return false;
        }
        if (nowMs - next < 1000 / hz) {
            if (++refreshes_ == hz) {
                startMs_ += 1000;
                refreshes_ = 0;
            }
            return true;
        }
    }
    // The first tick, or one more than a refresh late: the refreshes count from it.
    started_ = true;
    startMs_ = nowMs;
    refreshes_ = 0;
    return true;
}

Display* Display::Current() {
    return currentDisplay.load();
}

bool Display::SetExclusiveMode() {
    if (FaultFires(Fault::kSetExclusiveMode)) {
        return false;
    }
    // The window was opened as the settings have it, full screen or not.
    return MainSdlWindow() != nullptr;
}

bool Display::SetVideoMode(int32_t width, int32_t height, int32_t bitsPerPixel) {
    if (FaultFires(Fault::kSetVideoMode) || width != kScreenWidth || height != kScreenHeight ||
        bitsPerPixel != 16) {
        return false;
    }
    // Our own scaling reads the primary directly, so this path needs no texture.
    if (windowSurface_) {
        modeSet_ = true;
        return true;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // RGB565 matches the primary's 16-bit pixels, so Render can copy rows without converting them.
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
    // The main thread may be drawing from the old primary. Replacing it frees that surface, so
    // pointers returned earlier are no longer valid.
    std::lock_guard lock(presentMutex_);
    primary_ = Surface::Create(kScreenWidth, kScreenHeight);
    return primary_.get();
}

void Display::ReleasePrimarySurface() {
    std::lock_guard lock(presentMutex_);
    primary_.reset();
    // Drops a request still waiting for the surface just released.
    TakeFrameRequest();
}

std::unique_ptr<Surface> Display::CreateBackBuffer() {
    if (FaultFires(Fault::kCreateBackBuffer)) {
        return nullptr;
    }
    return Surface::Create(kScreenWidth, kScreenHeight);
}

Result Display::Present(Surface& back) {
    bool changed = false;
    {
        std::lock_guard lock(presentMutex_);
        if (primary_ == nullptr) {
            return kFail;
        }
        if (primary_->IsLost() || back.IsLost()) {
            return kSurfaceLost;
        }
        if (back.Width() != kScreenWidth || back.Height() != kScreenHeight) {
            return kInvalidRect;
        }
        // Row by row, only what differs from the screen is copied, and marked to be shown:
        // the menus draw the same picture again and again, and an unchanged frame is not
        // shown again (once one has been shown at all). A row the back buffer has not
        // written since it was last presented is as the primary has it, unless the primary
        // was written otherwise since.
        const bool firstFrame = framesShown_.load() == 0;
        back.TakeWrittenRows(&backRows_);
        const bool everyRow =
            presentedFrom_ != back.Id() || primaryVersion_ != primary_->Version();
        const uint16_t* from = back.Pixels();
        uint16_t* to = primary_->MutablePixels();
        constexpr size_t kRowBytes = sizeof(uint16_t) * kScreenWidth;
        for (int32_t y = 0; y < kScreenHeight; ++y) {
            const size_t at = static_cast<size_t>(y) * kScreenWidth;
            if ((everyRow || backRows_[y] != 0) && std::memcmp(to + at, from + at, kRowBytes) != 0) {
                std::memcpy(to + at, from + at, kRowBytes);
                changedRows_[y] = 1;
                changed = true;
            }
        }
        presentedFrom_ = back.Id();
        primaryVersion_ = primary_->Version();
        if (firstFrame) {
            wholeFrameChanged_ = true;
            changed = true;
        }
    }
    if (changed) {
        RequestFrame();
    }
    return kOk;
}

void Display::ReadPrimary(uint16_t* out) const {
    std::lock_guard lock(presentMutex_);
    // `out` needs room for 480000 pixels, and is left untouched when there is no primary.
    if (primary_ != nullptr) {
        std::memcpy(out, primary_->Pixels(), sizeof(uint16_t) * kScreenWidth * kScreenHeight);
    }
}

int32_t Display::ShowPendingFrame() {
    if (!FrameRequested()) {
        return -1;
    }
    // With vsync the present itself waits for the display's refresh (on this thread only).
    uint32_t period = vsync_ && UsesGpuRenderer() ? 0 : 1000 / refreshHz_;
    if (!WindowFocused()) {
        period = kUnfocusedFrameMs;
    }
    uint32_t since = GetTickCount() - lastShown_;
    if (since < period) {
        return static_cast<int32_t>(period - since);
    }
    TakeFrameRequest();
    lastShown_ = GetTickCount();
    Render();
    return -1;
}

void Display::ShowFrameNow() {
    TakeFrameRequest();
    {
        std::lock_guard lock(presentMutex_);
        wholeFrameChanged_ = true;
    }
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
    updated.clear();
    {
        std::lock_guard lock(presentMutex_);
        if (primary_ != nullptr) {
            const bool whole = wholeFrameChanged_ || TakeWholeFrameRequest();
            const Rect box = LetterboxRect(surface->w, surface->h, CurrentScaling());
            for (const Rect& r : scaler_.Draw(primary_->Pixels(), surface->pixels, surface->pitch,
                                              surface->w, surface->h, box,
                                              whole ? nullptr : changedRows_.data())) {
                updated.push_back(SDL_Rect{r.left, r.top, r.right - r.left, r.bottom - r.top});
            }
        }
        changedRows_.fill(0);
        wholeFrameChanged_ = false;
    }
    if (SDL_MUSTLOCK(surface)) {
        SDL_UnlockSurface(surface);
    }
    // Only what was drawn goes to the screen: the X server copies no more than that.
    if (!updated.empty()) {
        SDL_UpdateWindowSurfaceRects(MainSdlWindow(), updated.data(),
                                     static_cast<int>(updated.size()));
    }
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
        changedRows_.fill(0);
        wholeFrameChanged_ = false;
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
    Rect box = LetterboxRect(w, h, CurrentScaling());
    SDL_Rect dest{box.left, box.top, box.right - box.left, box.bottom - box.top};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, &dest);
    SDL_RenderPresent(renderer_);
    ++framesShown_;
}

}  // namespace platform
