/*
 * Shows the game's 800x600 frames in the main window, through a GPU renderer with a streaming
 * texture or by scaling into the window's own surface. Create picks the path, SetVideoMode must
 * succeed before CreatePrimarySurface, and from then on Present copies a back buffer into the
 * primary and requests a frame. The main thread picks that request up in ShowPendingFrame and
 * draws the primary. `presentMutex_` guards the primary between the presenting threads and the
 * drawing one, and is not held while the window itself is updated.
 */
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

// Set as the last step of a successful Create, so other threads do not find a half-built display
// here.
std::atomic<Display*> currentDisplay{nullptr};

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
    uint32_t flags = SDL_RENDERER_ACCELERATED | (settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    display->renderer_ = SDL_CreateRenderer(MainSdlWindow(), -1, flags);
    // The renderer has to go before the window's surface is asked for: SDL does not allow both on
    // one window.
    if (display->renderer_ != nullptr && IsSoftwareOpenGl(display->renderer_)) {
        SDL_DestroyRenderer(display->renderer_);
        display->renderer_ = nullptr;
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
        // Whole milliseconds, rounded down: 60 Hz gives 16 and 144 Hz gives 6. A rate of 0 means
        // SDL does not know it, and the default of 16 stays.
        display->refreshMs_ = static_cast<uint32_t>(1000 / mode.refresh_rate);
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

Display* Display::Current() {
    return currentDisplay.load();
}

bool Display::SetExclusiveMode() {
    if (FaultFires(Fault::kSetExclusiveMode)) {
        return false;
    }
    uint32_t mode = MainWindowSettings().fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    return SDL_SetWindowFullscreen(MainSdlWindow(), mode) == 0;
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

Result Display::Present(const Surface& back) {
    Result result;
    {
        // Held for the comparison and the copy, so the main thread cannot draw a half-copied
        // frame. Both surfaces must be 800x600, as the comparison reads 960000 bytes from each.
        std::lock_guard lock(presentMutex_);
        if (primary_ == nullptr) {
            return kFail;
        }
        // The menus draw the same picture every 7 ms: a frame like the one on the screen
        // is not shown again (once one has been shown at all).
        if (framesShown_.load() > 0 && !primary_->IsLost() && !back.IsLost() &&
            std::memcmp(primary_->Pixels(), back.Pixels(),
                        sizeof(uint16_t) * kScreenWidth * kScreenHeight) == 0) {
            return kOk;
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
    uint32_t period = vsync_ && UsesGpuRenderer() ? 0 : refreshMs_;
    if (!WindowFocused()) {
        period = kUnfocusedFrameMs;
    }
    // The unsigned difference survives a wrap of the clock: last shown at 0xFFFFFFFA and now 4
    // gives 10. With a period of 16 the frame is due in 6 ms, and its request stays waiting. A
    // period of 0 shows it at once.
    uint32_t since = GetTickCount() - lastShown_;
    if (since < period) {
        return static_cast<int32_t>(period - since);
    }
    // Taken before drawing: a frame presented during Render then leaves a new request, which
    // taking it afterwards would swallow.
    TakeFrameRequest();
    lastShown_ = GetTickCount();
    Render();
    return -1;
}

// Leaves `lastShown_` alone, so the pacing of ShowPendingFrame does not count this frame.
void Display::ShowFrameNow() {
    TakeFrameRequest();
    Render();
}

void Display::RenderToWindowSurface() {
    // Asked for anew each time, because a resize makes the earlier surface invalid.
    SDL_Surface* surface = SDL_GetWindowSurface(MainSdlWindow());
    if (surface == nullptr || surface->format->format != windowFormat_) {
        return;
    }
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
        return;
    }
    {
        // The lock ends with this block, so a presenting thread does not wait for the window
        // update below.
        std::lock_guard lock(presentMutex_);
        if (primary_ != nullptr) {
            scaler_.Draw(primary_->Pixels(), surface->pixels, surface->pitch, surface->w,
                         surface->h, LetterboxRect(surface->w, surface->h, CurrentScaling()));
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
    // If the lock fails, the texture's earlier picture is drawn again.
    if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) == 0) {
        std::lock_guard lock(presentMutex_);
        if (primary_ != nullptr) {
            for (int32_t y = 0; y < kScreenHeight; ++y) {
                // Copied row by row because the texture's pitch may be larger than the 1600 bytes
                // of a picture row.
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
    // Rect holds edges while SDL wants a size. A 1920x1080 output with kFit gives left 240 and
    // right 1680, so a width of 1440; the clear below paints the bars on both sides black.
    SDL_Rect dest{box.left, box.top, box.right - box.left, box.bottom - box.top};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, &dest);
    // With vsync this can wait for the display's refresh, which is why `presentMutex_` was
    // released after the copy.
    SDL_RenderPresent(renderer_);
    ++framesShown_;
}

}  // namespace platform
