#pragma once
// The game's one window and the display behind it. Only the main thread opens, closes
// and pumps the window; any thread may present a frame, which the main thread then shows
// (at most once a display refresh), scaled to the window with 4:3 kept and sharp pixels.
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/frame_scaler.h"
#include "platform/surface.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

constexpr int32_t kScreenWidth = 800;
constexpr int32_t kScreenHeight = 600;

// How the 800x600 picture fills the window: `kFit`, the largest 4:3 rectangle; or
// `kInteger`, the largest whole multiple of 800x600 (every game pixel the same square of
// window pixels, the sharpest picture), or fit where even one times does not fit.
enum class Scaling { kFit, kInteger };

// How frames reach the window: `kAuto`, through a GPU renderer where OpenGL has one, else by
// our own scaling; `kGpu`, through SDL's OpenGL renderer whatever OpenGL it finds; or
// `kSoftware`, our own scaling into the window's framebuffer with no OpenGL loaded at all.
enum class Renderer { kAuto, kGpu, kSoftware };

// How the window shows and presents.
struct WindowSettings {
    bool fullscreen = true;  // desktop-sized, without a video mode change
    int32_t width = 1024;    // the window's size when not full screen
    int32_t height = 768;
    Scaling scaling = Scaling::kFit;
    bool vsync = true;  // with a GPU renderer: at most one frame a display refresh, no tearing
    Renderer renderer = Renderer::kAuto;

    bool operator==(const WindowSettings&) const = default;
};

// The smallest and largest window that can be asked for.
constexpr int32_t kMinWindowWidth = 320;
constexpr int32_t kMinWindowHeight = 240;
constexpr int32_t kMaxWindowSide = 16384;

// The main window, with the system pointer hidden: full screen (a desktop-sized
// borderless window) or a resizable window of the settings' size, high-DPI aware. False
// when no display can be used: no video driver starts, or only SDL's offscreen or dummy
// driver does without having been asked for by name.
bool OpenMainWindow(const char* title, const WindowSettings& settings = WindowSettings{});
void CloseMainWindow();
bool MainWindowOpen();
// The window's size in its own (logical) pixels (800x600 while none is open).
void MainWindowSize(int32_t* width, int32_t* height);
// The window's size in the display's real pixels (larger on a high-DPI display).
void MainWindowPixelSize(int32_t* width, int32_t* height);
// Main thread: the settings the window follows now (full screen, its size, as changed by
// Alt+Enter and resizing).
const WindowSettings& MainWindowSettings();
// Main thread: between full screen and the window (what Alt+Enter does).
void SetMainWindowFullscreen(bool fullscreen);
// The window's icon, from 5-6-5 pixels (width x height, no padding); black pixels are
// transparent.
void SetWindowIcon(const uint16_t* pixels, int32_t width, int32_t height);

// Any thread: whether the window shows (is not minimised). The game draws, tests contacts
// and restores lost surfaces only then. A new window shows; the window's events keep it
// up to date as they are taken (tests set it themselves).
bool WindowActive();
void SetWindowActive(bool active);
// Any thread: whether the window has the keyboard focus. Without it the game draws and
// shows frames at a low rate.
bool WindowFocused();
// How often frames are drawn and shown while the window is unfocused.
constexpr uint32_t kUnfocusedFrameMs = 100;
// For a thread that may draw on every tick: whether a frame is wanted now, `sinceLastMs`
// after the last one it drew (always, while the window has the focus).
bool FrameWanted(uint32_t sinceLastMs);

// What the window procedure is told about. Keys do not arrive here: they go to the
// buffered keyboard (keyboard.h).
struct WindowEvent {
    enum class Type {
        kActivate,       // focus or minimised state changed; `minimized` says which (and
                         // WindowActive() already tells the new state)
        kClose,          // the user asked to close the window
        kMouseMove,      // x, y in the 800x600 screen, clamped to it
        kMouseButton,    // the left button went down (`down`) or up
        kWake,           // another thread asked the main thread to look at its flags
        kWindowChanged,  // Alt+Enter or a resize: MainWindowSettings() tells the new state
    };
    Type type = Type::kWake;
    bool minimized = false;
    bool down = false;
    int32_t x = 0;
    int32_t y = 0;
};

// Main thread: waits up to `timeoutMs` for the next window event, showing presented
// frames while it waits. False when the time ran out with no event.
bool WaitWindowEvent(WindowEvent* event, uint32_t timeoutMs);
// Any thread: wakes the main thread's wait with a kWake event.
void WakeMainThread();

// Where the 800x600 picture lies in an output of this size (in its pixels), centred, the
// rest black bars.
Rect LetterboxRect(int32_t windowWidth, int32_t windowHeight, Scaling scaling = Scaling::kFit);
// An output position mapped into the 800x600 screen, clamped to it (the bars map outside).
void WindowToScreen(int32_t windowX, int32_t windowY, int32_t windowWidth, int32_t windowHeight,
                    int32_t* x, int32_t* y, Scaling scaling = Scaling::kFit);
// A mouse position, which arrives in the window's logical pixels (width x height), mapped
// into the 800x600 screen: the picture is laid out in the window's real pixels (pixelWidth
// x pixelHeight, larger on a high-DPI display), so the position is taken there first.
void WindowPointToScreen(int32_t x, int32_t y, int32_t width, int32_t height, int32_t pixelWidth,
                         int32_t pixelHeight, Scaling scaling, int32_t* screenX, int32_t* screenY);

// Paces a thread that draws a frame on every tick to present at most once a display
// refresh: Due is true on the first tick at or after each refresh of a display of `hz`
// frames a second (every tick when hz is 0: unknown). After a pause of more than a refresh
// the next tick is due at once, and the refreshes count on from it.
class FramePacer {
public:
    bool Due(uint32_t nowMs, uint32_t hz);

private:
    bool started_ = false;
    uint32_t startMs_ = 0;  // when refresh 0 came
    uint32_t refreshes_ = 0;  // how many have come since (less than hz)
};

// The display device: a GPU renderer on the main window with its streaming texture, or
// else the window's own framebuffer that the frames are scaled into; and the primary
// surface. Created and released on the main thread.
class Display {
public:
    // Null without an open window, or when neither a GPU renderer nor the window's own
    // framebuffer can be used.
    static std::unique_ptr<Display> Create();
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // Full screen without a video mode change: the window covers the desktop.
    bool SetExclusiveMode();
    // The size and depth the game draws at; only 800x600 at 16 bits is offered.
    bool SetVideoMode(int32_t width, int32_t height, int32_t bitsPerPixel);
    // The visible surface, owned by the display; null if it cannot be made.
    Surface* CreatePrimarySurface();
    void ReleasePrimarySurface();
    // A separate 800x600 surface (the back buffer); null if it cannot be made.
    std::unique_ptr<Surface> CreateBackBuffer();

    // Any thread: copies the whole of `back` to the primary and asks the main thread to
    // show it. kSurfaceLost when either surface is lost. Only the rows `back` had written
    // since its last present are compared, unless another surface or another hand wrote the
    // primary since.
    Result Present(Surface& back);
    // Copies the primary's pixels out under the present lock (tests read the screen).
    void ReadPrimary(uint16_t* out) const;

    // Main thread: shows the last presented frame if one is waiting and due. Returns the
    // milliseconds until a waiting frame will be due, or -1 when none waits.
    int32_t ShowPendingFrame();
    // Main thread: shows the primary now, due or not (the benchmarks time it).
    void ShowFrameNow();
    // How many frames the window has shown.
    uint32_t FramesShown() const { return framesShown_.load(); }
    // Whether a GPU renderer shows the frames (else our own scaling into the window).
    bool UsesGpuRenderer() const { return renderer_ != nullptr && !softwareRenderer_; }
    // Whether, asked to find out (`Renderer::kAuto`), it found OpenGL to be one of Mesa's
    // software rasterisers, and so shows the frames by our own scaling.
    bool FoundSoftwareOpenGl() const { return foundSoftwareOpenGl_; }

    // The display's refresh rate, frames a second.
    uint32_t RefreshHz() const { return refreshHz_; }

    static Display* Current();

private:
    Display() = default;
    bool UseWindowSurface();
    void Render();
    void RenderToWindowSurface();
    static platform::Scaling CurrentScaling() { return MainWindowSettings().scaling; }

    // A GPU renderer and its texture, or else our own scaling into the window's surface.
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    bool windowSurface_ = false;
    uint32_t windowFormat_ = 0;
    FrameScaler scaler_;
    bool modeSet_ = false;
    std::unique_ptr<Surface> primary_;
    mutable std::mutex presentMutex_;
    // Under the present lock: the primary's rows presented since the window last showed
    // them, or the whole of it.
    std::array<uint8_t, kScreenHeight> changedRows_{};
    bool wholeFrameChanged_ = true;
    std::vector<uint8_t> backRows_;    // the rows of the back buffer written, as it told them
    uint64_t presentedFrom_ = 0;       // the surface the primary was last presented from
    uint64_t primaryVersion_ = 0;      // the primary's version after that present
    uint32_t lastShown_ = 0;
    uint32_t refreshHz_ = 60;
    bool vsync_ = false;
    bool softwareRenderer_ = false;  // SDL's own software renderer, the last resort
    bool foundSoftwareOpenGl_ = false;
    std::atomic<uint32_t> framesShown_{0};
};

}  // namespace platform
