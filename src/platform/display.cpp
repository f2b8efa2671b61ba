#include "platform/display.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/clock.h"
#include "platform/faults.h"
#include "platform/keyboard.h"

namespace platform {
namespace {

SDL_Window* mainWindow = nullptr;     // main thread only
std::atomic<bool> windowOpen{false};  // any thread may ask
std::atomic<Display*> currentDisplay{nullptr};
// SDL user events: a wake-up (the main loop's WM_NULL) and a presented frame.
std::atomic<uint32_t> userEventBase{0};
std::atomic<bool> framePending{false};

// A driver that shows nothing counts only when it was asked for by name.
bool DriverIsUsable(const char* driver) {
    if (driver == nullptr) {
        return false;
    }
    if (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0) {
        return true;
    }
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return asked != nullptr && SDL_strcasecmp(asked, driver) == 0;
}

bool StartVideo() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        return false;
    }
    if (!DriverIsUsable(SDL_GetCurrentVideoDriver())) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    if (userEventBase.load() == 0) {
        uint32_t base = SDL_RegisterEvents(2);
        if (base == static_cast<uint32_t>(-1)) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
            return false;
        }
        userEventBase.store(base);
    }
    return true;
}

void PushUserEvent(uint32_t offset) {
    uint32_t base = userEventBase.load();
    if (base == 0) {
        return;
    }
    SDL_Event event{};
    event.type = base + offset;
    SDL_PushEvent(&event);
}

void RequestFrame() {
    if (!framePending.exchange(true)) {
        PushUserEvent(1);
    }
}

bool TranslateWindowEvent(const SDL_WindowEvent& w, WindowEvent* out) {
    switch (w.event) {
        case SDL_WINDOWEVENT_CLOSE:
            out->type = WindowEvent::Type::kClose;
            return true;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            if (Keyboard* keyboard = CurrentKeyboard()) {
                keyboard->LoseInput();
            }
            out->type = WindowEvent::Type::kActivate;
            out->minimized = (SDL_GetWindowFlags(mainWindow) & SDL_WINDOW_MINIMIZED) != 0;
            return true;
        case SDL_WINDOWEVENT_MINIMIZED:
            out->type = WindowEvent::Type::kActivate;
            out->minimized = true;
            return true;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            out->type = WindowEvent::Type::kActivate;
            out->minimized = false;
            return true;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            RequestFrame();
            return false;
        default:
            return false;
    }
}

void MouseToScreen(int32_t windowX, int32_t windowY, WindowEvent* out) {
    int32_t w = 0;
    int32_t h = 0;
    MainWindowSize(&w, &h);
    WindowToScreen(windowX, windowY, w, h, &out->x, &out->y);
}

void QueueKey(const SDL_KeyboardEvent& key) {
    SetCapsLockState((key.keysym.mod & KMOD_CAPS) != 0);
    if (key.repeat != 0) {
        return;
    }
    uint8_t code = ScanCodeFromSdl(key.keysym.scancode);
    Keyboard* keyboard = CurrentKeyboard();
    if (code != 0 && keyboard != nullptr) {
        keyboard->QueueKey(code, key.state == SDL_PRESSED);
    }
}

// Turns one SDL event into a window event; false for events the window procedure does
// not see (keys go to the keyboard, frames to the display).
bool Translate(const SDL_Event& e, WindowEvent* out) {
    uint32_t base = userEventBase.load();
    if (base != 0 && e.type == base) {
        out->type = WindowEvent::Type::kWake;
        return true;
    }
    if (base != 0 && e.type == base + 1) {
        return false;
    }
    switch (e.type) {
        case SDL_QUIT:
            out->type = WindowEvent::Type::kClose;
            return true;
        case SDL_WINDOWEVENT:
            return TranslateWindowEvent(e.window, out);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            QueueKey(e.key);
            return false;
        case SDL_MOUSEMOTION:
            out->type = WindowEvent::Type::kMouseMove;
            MouseToScreen(e.motion.x, e.motion.y, out);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT) {
                return false;
            }
            out->type = WindowEvent::Type::kMouseButton;
            out->down = e.type == SDL_MOUSEBUTTONDOWN;
            MouseToScreen(e.button.x, e.button.y, out);
            return true;
        default:
            return false;
    }
}

}  // namespace

bool OpenMainWindow(const char* title) {
    if (mainWindow != nullptr) {
        return true;
    }
    if (FaultFires(Fault::kOpenWindow) || !StartVideo()) {
        return false;
    }
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // As large as the desktop from the start: without a window manager the full-screen
    // request alone would leave it at its first size.
    SDL_DisplayMode desktop{};
    if (SDL_GetDesktopDisplayMode(0, &desktop) != 0 || desktop.w <= 0 || desktop.h <= 0) {
        desktop.w = kScreenWidth;
        desktop.h = kScreenHeight;
    }
    mainWindow = SDL_CreateWindow(title, 0, 0, desktop.w, desktop.h,
                                  SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS);
    if (mainWindow == nullptr) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    SDL_ShowCursor(SDL_DISABLE);
    SDL_RaiseWindow(mainWindow);
    windowOpen.store(true);
    return true;
}

void CloseMainWindow() {
    if (mainWindow == nullptr) {
        return;
    }
    windowOpen.store(false);
    SDL_DestroyWindow(mainWindow);
    mainWindow = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    // The last subsystem gone: let SDL release what it holds for the whole process.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
        SDL_Quit();
    }
}

bool MainWindowOpen() {
    return windowOpen.load();
}

void MainWindowSize(int32_t* width, int32_t* height) {
    int w = kScreenWidth;
    int h = kScreenHeight;
    if (mainWindow != nullptr) {
        SDL_GetWindowSize(mainWindow, &w, &h);
    }
    *width = w;
    *height = h;
}

void SetWindowIcon(const uint16_t* pixels, int32_t width, int32_t height) {
    if (mainWindow == nullptr || pixels == nullptr || width <= 0 || height <= 0) {
        return;
    }
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint16_t*>(pixels), width, height, 16, width * 2, SDL_PIXELFORMAT_RGB565);
    if (icon != nullptr) {
        SDL_SetWindowIcon(mainWindow, icon);
        SDL_FreeSurface(icon);
    }
}

Rect LetterboxRect(int32_t windowWidth, int32_t windowHeight) {
    int32_t w = windowWidth;
    int32_t h = windowWidth * 3 / 4;
    if (h > windowHeight) {
        h = windowHeight;
        w = windowHeight * 4 / 3;
    }
    int32_t left = (windowWidth - w) / 2;
    int32_t top = (windowHeight - h) / 2;
    return Rect{left, top, left + w, top + h};
}

void WindowToScreen(int32_t windowX, int32_t windowY, int32_t windowWidth, int32_t windowHeight,
                    int32_t* x, int32_t* y) {
    Rect box = LetterboxRect(windowWidth, windowHeight);
    int32_t w = std::max(box.right - box.left, 1);
    int32_t h = std::max(box.bottom - box.top, 1);
    int64_t sx = static_cast<int64_t>(windowX - box.left) * kScreenWidth / w;
    int64_t sy = static_cast<int64_t>(windowY - box.top) * kScreenHeight / h;
    *x = static_cast<int32_t>(std::clamp<int64_t>(sx, 0, kScreenWidth - 1));
    *y = static_cast<int32_t>(std::clamp<int64_t>(sy, 0, kScreenHeight - 1));
}

bool WaitWindowEvent(WindowEvent* event, uint32_t timeoutMs) {
    const uint32_t start = GetTickCount();
    for (;;) {
        int32_t frameDue = -1;
        if (Display* display = currentDisplay.load()) {
            frameDue = display->ShowPendingFrame();
        }
        uint32_t waited = GetTickCount() - start;
        int32_t wait = waited >= timeoutMs ? 0 : static_cast<int32_t>(timeoutMs - waited);
        if (frameDue >= 0) {
            wait = std::min(wait, frameDue);
        }
        SDL_Event e;
        bool got = wait > 0 ? SDL_WaitEventTimeout(&e, wait) != 0 : SDL_PollEvent(&e) != 0;
        if (got) {
            *event = WindowEvent{};
            if (Translate(e, event)) {
                return true;
            }
        } else if (GetTickCount() - start >= timeoutMs) {
            return false;
        }
    }
}

void WakeMainThread() {
    PushUserEvent(0);
}

std::unique_ptr<Display> Display::Create() {
    if (mainWindow == nullptr || FaultFires(Fault::kCreateDisplay)) {
        return nullptr;
    }
    std::unique_ptr<Display> display(new Display());
    display->renderer_ = SDL_CreateRenderer(mainWindow, -1, SDL_RENDERER_ACCELERATED);
    if (display->renderer_ == nullptr && !display->UseWindowSurface()) {
        display->renderer_ = SDL_CreateRenderer(mainWindow, -1, SDL_RENDERER_SOFTWARE);
    }
    if (display->renderer_ == nullptr && !display->windowSurface_) {
        return nullptr;
    }
    SDL_DisplayMode mode;
    int index = SDL_GetWindowDisplayIndex(mainWindow);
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
    SDL_Surface* surface = SDL_GetWindowSurface(mainWindow);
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
    return SDL_SetWindowFullscreen(mainWindow, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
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
    framePending.store(false);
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
    if (!framePending.load()) {
        return -1;
    }
    uint32_t since = GetTickCount() - lastShown_;
    if (since < refreshMs_) {
        return static_cast<int32_t>(refreshMs_ - since);
    }
    framePending.store(false);
    lastShown_ = GetTickCount();
    Render();
    return -1;
}

void Display::ShowFrameNow() {
    framePending.store(false);
    Render();
}

void Display::RenderToWindowSurface() {
    SDL_Surface* surface = SDL_GetWindowSurface(mainWindow);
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
    SDL_UpdateWindowSurface(mainWindow);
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
