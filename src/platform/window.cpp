// The main window and its events: opening and closing it, and turning SDL's events into
// the window procedure's, the keyboard's and the display's.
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
#include "platform/main_window.h"

namespace platform {
namespace {

SDL_Window* mainWindow = nullptr;      // main thread only
std::atomic<bool> windowOpen{false};   // any thread may ask
std::atomic<bool> windowActive{true};  // any thread may ask
// SDL user events: a wake-up from another thread, and a presented frame.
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

}  // namespace

void RequestFrame() {
    if (!framePending.exchange(true)) {
        PushUserEvent(1);
    }
}

bool TakeFrameRequest() {
    return framePending.exchange(false);
}

bool FrameRequested() {
    return framePending.load();
}

SDL_Window* MainSdlWindow() {
    return mainWindow;
}

namespace {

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
            if (!TranslateWindowEvent(e.window, out)) {
                return false;
            }
            if (out->type == WindowEvent::Type::kActivate) {
                SetWindowActive(!out->minimized);
            }
            return true;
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
    windowActive.store(true);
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

bool WindowActive() {
    return windowActive.load();
}

void SetWindowActive(bool active) {
    windowActive.store(active);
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
        SDL_SetColorKey(icon, SDL_TRUE, 0);  // black is the icon's transparent colour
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
        if (Display* display = Display::Current()) {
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

}  // namespace platform
