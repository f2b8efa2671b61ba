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
#include "platform/gamepad.h"
#include "platform/keyboard.h"
#include "platform/main_window.h"
#include "platform/window_manager.h"

namespace platform {
namespace {

SDL_Window* mainWindow = nullptr;      // main thread only
WindowSettings windowSettings;         // main thread only
std::atomic<bool> windowOpen{false};   // any thread may ask
std::atomic<bool> windowActive{true};  // any thread may ask
std::atomic<bool> windowFocused{true};
bool swallowEnterRelease = false;  // the Enter of an Alt+Enter does not reach the game
// SDL user events: a wake-up from another thread, and a presented frame.
std::atomic<uint32_t> userEventBase{0};
std::atomic<bool> framePending{false};
std::atomic<bool> wholeFramePending{false};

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

// Success leaves the video and event subsystems started, for CloseMainWindow to give back; a
// failure after they start gives them back here.
bool StartVideo() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        return false;
    }
    if (!DriverIsUsable(SDL_GetCurrentVideoDriver())) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    // The two event numbers are registered once and kept when the window is closed and opened
    // again. The first is the wake-up, the next one the frame.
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

// Offset 0 is the wake-up and 1 the frame. Without registered numbers the event is dropped, since
// a base of 0 is no user event.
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

// Only the call that turns the flag from false to true pushes an event, so ten requests before the
// next TakeFrameRequest put one event in the queue, not ten.
void RequestFrame() {
    if (!framePending.exchange(true)) {
        PushUserEvent(1);
    }
}

void RequestWholeFrame() {
    wholeFramePending.store(true);
    RequestFrame();
}

bool TakeWholeFrameRequest() {
    return wholeFramePending.exchange(false);
}

bool TakeFrameRequest() {
    // Reading and clearing are one step: a request that comes just after sets the flag anew and
    // pushes its own event.
    return framePending.exchange(false);
}

bool FrameRequested() {
    return framePending.load();
}

SDL_Window* MainSdlWindow() {
    return mainWindow;
}

namespace {

// The window's new size is kept as its size for the next run, unless it is full screen.
// A window made smaller than the least tarsolan.ini takes (a desktop without a window
// manager does not hold it to its minimum) grows back to that, and only what the file takes
// is kept.
bool RememberWindowSize(WindowEvent* out) {
    if ((SDL_GetWindowFlags(mainWindow) & SDL_WINDOW_FULLSCREEN) != 0 ||
        windowSettings.fullscreen) {
        return false;
    }
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(mainWindow, &w, &h);
    if (w < kMinWindowWidth || h < kMinWindowHeight) {
        SDL_SetWindowSize(mainWindow, std::max(w, kMinWindowWidth), std::max(h, kMinWindowHeight));
    }
    w = std::clamp(w, kMinWindowWidth, kMaxWindowSide);
    h = std::clamp(h, kMinWindowHeight, kMaxWindowSide);
    if (w == windowSettings.width && h == windowSettings.height) {
        return false;
    }
    windowSettings.width = w;
    windowSettings.height = h;
    out->type = WindowEvent::Type::kWindowChanged;
    return true;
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
            windowFocused.store(false);
            out->type = WindowEvent::Type::kActivate;
            out->minimized = (SDL_GetWindowFlags(mainWindow) & SDL_WINDOW_MINIMIZED) != 0;
            return true;
        case SDL_WINDOWEVENT_MINIMIZED:
            out->type = WindowEvent::Type::kActivate;
            out->minimized = true;
            return true;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            windowFocused.store(true);
            out->type = WindowEvent::Type::kActivate;
            out->minimized = false;
            return true;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            out->type = WindowEvent::Type::kActivate;
            out->minimized = false;
            return true;
        case SDL_WINDOWEVENT_EXPOSED:
            RequestWholeFrame();
            return false;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            RequestWholeFrame();
            return RememberWindowSize(out);
        default:
            return false;
    }
}

// SDL gives the mouse in window units while drawing is in pixels, and on a high-density display
// the two differ. The conversion is therefore given both sizes, along with the scaling setting.
void MouseToScreen(int32_t windowX, int32_t windowY, WindowEvent* out) {
    int32_t w = 0;
    int32_t h = 0;
    MainWindowSize(&w, &h);
    int32_t pw = 0;
    int32_t ph = 0;
    MainWindowPixelSize(&pw, &ph);
    WindowPointToScreen(windowX, windowY, w, h, pw, ph, windowSettings.scaling, &out->x, &out->y);
}

bool IsEnter(const SDL_KeyboardEvent& key) {
    return key.keysym.scancode == SDL_SCANCODE_RETURN ||
           key.keysym.scancode == SDL_SCANCODE_KP_ENTER;
}

// Alt+Enter switches between full screen and the window, whatever the game is doing; its
// Enter and its Alt (held back by the keyboard until now) are the switch's alone. True when
// the key was that.
bool TakeAltEnter(const SDL_KeyboardEvent& key, WindowEvent* out) {
    if (!IsEnter(key)) {
        return false;
    }
    if (key.state == SDL_RELEASED) {
        bool swallowed = swallowEnterRelease;
        swallowEnterRelease = false;
        return swallowed;
    }
    if ((key.keysym.mod & KMOD_ALT) == 0) {
        return false;
    }
    swallowEnterRelease = true;
    if (Keyboard* keyboard = CurrentKeyboard()) {
        keyboard->TakeAltChord();
    }
    if (key.repeat == 0) {
        SetMainWindowFullscreen(!windowSettings.fullscreen);
        out->type = WindowEvent::Type::kWindowChanged;
    }
    return true;
}

void QueueKey(const SDL_KeyboardEvent& key) {
    // Done before repeats are dropped, so any key event that gets here brings the Caps Lock state
    // up to date.
    SetCapsLockState((key.keysym.mod & KMOD_CAPS) != 0);
    if (key.repeat != 0) {
        return;
    }
    uint8_t code = ScanCodeFromSdl(key.keysym.scancode);
    Keyboard* keyboard = CurrentKeyboard();
    // A code of 0 stands for a key without a scan code here, and no keyboard may exist yet; either
    // way the key is dropped.
    if (code != 0 && keyboard != nullptr) {
        keyboard->QueueKey(code, key.state == SDL_PRESSED);
    }
}

// Turns one SDL event into a window event; false for events the window procedure does
// not see (keys go to the keyboard, frames to the display).
bool Translate(const SDL_Event& e, WindowEvent* out) {
    // The user events' numbers are known only at run time, so they cannot be cases of the switch
    // below. Until they are registered the base is 0 and must match nothing.
    uint32_t base = userEventBase.load();
    if (base != 0 && e.type == base) {
        out->type = WindowEvent::Type::kWake;
        return true;
    }
    if (base != 0 && e.type == base + 1) {
        // The frame event has done its work by ending the wait: WaitWindowEvent goes round again
        // and calls ShowPendingFrame.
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
                // Set before the event is handed on, so other threads can see the new state before
                // the window procedure has dealt with it.
                SetWindowActive(!out->minimized);
            }
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (TakeAltEnter(e.key, out)) {
                // The type tells the press that switched the screen from a swallowed repeat or
                // release, for which TakeAltEnter leaves it as it was.
                return out->type == WindowEvent::Type::kWindowChanged;
            }
            QueueKey(e.key);
            return false;
        case SDL_MOUSEMOTION:
            out->type = WindowEvent::Type::kMouseMove;
            MouseToScreen(e.motion.x, e.motion.y, out);
            SetPointerPosition(out->x, out->y);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT) {
                return false;
            }
            out->type = WindowEvent::Type::kMouseButton;
            out->down = e.type == SDL_MOUSEBUTTONDOWN;
            MouseToScreen(e.button.x, e.button.y, out);
            SetPointerPosition(out->x, out->y);
            return true;
        default:
            return TranslateGamepadEvent(e, out);
    }
}

}  // namespace

namespace {

// The first display's mode, or the game's own screen size when SDL cannot tell or gives an empty
// one, so callers can count on a usable size.
SDL_DisplayMode DesktopMode() {
    SDL_DisplayMode desktop{};
    if (SDL_GetDesktopDisplayMode(0, &desktop) != 0 || desktop.w <= 0 || desktop.h <= 0) {
        desktop.w = kScreenWidth;
        desktop.h = kScreenHeight;
    }
    return desktop;
}

}  // namespace

bool OpenMainWindow(const char* title, const WindowSettings& settings) {
    if (mainWindow != nullptr) {
        return true;
    }
    if (FaultFires(Fault::kOpenWindow) || !StartVideo()) {
        return false;
    }
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    windowSettings = settings;
    const uint32_t flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) {
        // As large as the desktop from the start: without a window manager the full-screen
        // request alone would leave it at its first size. Without one, that window is all
        // full screen is, and the request is not made: SDL would wait a tenth of a second
        // for an answer nobody gives.
        SDL_DisplayMode desktop = DesktopMode();
        mainWindow = SDL_CreateWindow(title, 0, 0, desktop.w, desktop.h,
                                      flags | SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN);
        if (mainWindow != nullptr) {
            if (!NoWindowManager(mainWindow)) {
                SDL_SetWindowFullscreen(mainWindow, SDL_WINDOW_FULLSCREEN_DESKTOP);
            }
            SDL_ShowWindow(mainWindow);
        }
    } else {
        // A size kept from a larger display shrinks to this one.
        SDL_DisplayMode desktop = DesktopMode();
        windowSettings.width = std::max(kMinWindowWidth, std::min(settings.width, desktop.w));
        windowSettings.height = std::max(kMinWindowHeight, std::min(settings.height, desktop.h));
        mainWindow = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      windowSettings.width, windowSettings.height, flags);
    }
    if (mainWindow == nullptr) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    SDL_SetWindowMinimumSize(mainWindow, kMinWindowWidth, kMinWindowHeight);
    StartGamepads();
    SDL_ShowCursor(SDL_DISABLE);
    SDL_RaiseWindow(mainWindow);
    windowOpen.store(true);
    windowActive.store(true);
    windowFocused.store(true);
    swallowEnterRelease = false;
    return true;
}

const WindowSettings& MainWindowSettings() {
    return windowSettings;
}

void SetMainWindowFullscreen(bool fullscreen) {
    windowSettings.fullscreen = fullscreen;
    if (mainWindow == nullptr) {
        return;
    }
    if (fullscreen) {
        // Over the whole desktop first: without a window manager the full-screen request
        // alone would leave the window at its size.
        SDL_DisplayMode desktop = DesktopMode();
        SDL_Rect bounds{0, 0, desktop.w, desktop.h};
        SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(mainWindow), 0), &bounds);
        SDL_SetWindowBordered(mainWindow, SDL_FALSE);
        SDL_SetWindowPosition(mainWindow, bounds.x, bounds.y);
        SDL_SetWindowSize(mainWindow, bounds.w, bounds.h);
        if (!NoWindowManager(mainWindow)) {
            SDL_SetWindowFullscreen(mainWindow, SDL_WINDOW_FULLSCREEN_DESKTOP);
        }
    } else {
        SDL_SetWindowFullscreen(mainWindow, 0);
        SDL_SetWindowBordered(mainWindow, SDL_TRUE);
        SDL_SetWindowSize(mainWindow, windowSettings.width, windowSettings.height);
        SDL_SetWindowPosition(mainWindow, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    RequestWholeFrame();
}

void CloseMainWindow() {
    if (mainWindow == nullptr) {
        return;
    }
    // Other threads asking MainWindowOpen get false before the window is destroyed. The gamepads
    // are stopped while SDL's event subsystem is still running.
    windowOpen.store(false);
    StopGamepads();
    SDL_DestroyWindow(mainWindow);
    mainWindow = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    // The last subsystem gone: let SDL release what it holds for the whole process.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
        // Not reached while another subsystem, such as audio, is still in use, as SDL_Quit would
        // shut that down as well.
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

bool WindowFocused() {
    return windowFocused.load();
}

// With the focus each frame is wanted; without it, only once kUnfocusedFrameMs or more have passed
// since the last.
bool FrameWanted(uint32_t sinceLastMs) {
    return WindowFocused() || sinceLastMs >= kUnfocusedFrameMs;
}

// In window units, the ones mouse events use. Without a window the game's screen size is given, so
// the answer is not empty.
void MainWindowSize(int32_t* width, int32_t* height) {
    int w = kScreenWidth;
    int h = kScreenHeight;
    if (mainWindow != nullptr) {
        SDL_GetWindowSize(mainWindow, &w, &h);
    }
    *width = w;
    *height = h;
}

// In real pixels, which can outnumber the window units because the window is opened with
// high-density drawing allowed.
void MainWindowPixelSize(int32_t* width, int32_t* height) {
    int w = kScreenWidth;
    int h = kScreenHeight;
    if (mainWindow != nullptr) {
        SDL_GetWindowSizeInPixels(mainWindow, &w, &h);
    }
    *width = w;
    *height = h;
}

void SetWindowIcon(const uint16_t* pixels, int32_t width, int32_t height) {
    if (mainWindow == nullptr || pixels == nullptr || width <= 0 || height <= 0) {
        return;
    }
    // The SDL surface borrows the caller's pixels instead of copying them, so they must stay in
    // place until it is freed below. The pitch of width * 2 means rows without padding.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint16_t*>(pixels), width, height, 16, width * 2, SDL_PIXELFORMAT_RGB565);
    if (icon != nullptr) {
        SDL_SetColorKey(icon, SDL_TRUE, 0);  // black is the icon's transparent colour
        SDL_SetWindowIcon(mainWindow, icon);
        SDL_FreeSurface(icon);
    }
}

// Waits for an event the window procedure should see, showing due frames and moving the gamepad's
// pointer meanwhile. False means the timeout passed. The queue is read in one place, so keys and
// frame events are also dealt with here without being returned.
bool WaitWindowEvent(WindowEvent* event, uint32_t timeoutMs) {
    const uint32_t start = GetTickCount();
    for (;;) {
        int32_t frameDue = -1;
        if (Display* display = Display::Current()) {
            frameDue = display->ShowPendingFrame();
        }
        int32_t pointerDue = -1;
        *event = WindowEvent{};
        if (StepGamepadPointer(event, &pointerDue)) {
            return true;
        }
        // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10
        // is 32 ms.
        uint32_t waited = GetTickCount() - start;
        int32_t wait = waited >= timeoutMs ? 0 : static_cast<int32_t>(timeoutMs - waited);
        // The sleep ends at whichever comes first; -1 means nothing is due. With a timeout of 100,
        // 30 ms gone and a frame due in 5, it sleeps 5 ms and goes round again instead of
        // returning.
        for (int32_t due : {frameDue, pointerDue}) {
            if (due >= 0) {
                wait = std::min(wait, due);
            }
        }
        SDL_Event e;
        // With no time left the queue is only polled, so a timeout of 0 still takes an event
        // already waiting.
        bool got = wait > 0 ? SDL_WaitEventTimeout(&e, wait) != 0 : SDL_PollEvent(&e) != 0;
        if (got) {
            *event = WindowEvent{};
            // An event that yields nothing for the window procedure starts another round. The
            // timeout is looked at only when no event came, so queued events are worked through
            // even after it has passed.
            if (Translate(e, event)) {
                return true;
            }
        } else if (GetTickCount() - start >= timeoutMs) {
            return false;
        }
    }
}

void WakeMainThread() {
    // Comes out of WaitWindowEvent as kWake, ending a wait early.
    PushUserEvent(0);
}

}  // namespace platform
