#include "app/main_loop.h"

#include "app/mouse_input.h"
#include "app/shell_flags.h"
#include "game/records.h"

namespace {

// The longest the main thread waits for an event before it looks at the flags again.
constexpr uint32_t kMainLoopWakeMs = 7;

void ClearHeldKeys() {
    Keys.booster = 0;
    Keys.left = 0;
    Keys.right = 0;
    Keys.shield = 0;
    Keys.powerup = 0;
}

}  // namespace

void MainWndProc(const platform::WindowEvent& event) {
    switch (event.type) {
        case platform::WindowEvent::Type::kActivate:
            ShellFlags.appActive = event.minimized ? 0 : 1;
            ClearHeldKeys();
            break;
        case platform::WindowEvent::Type::kClose:
            ShellFlags.quitRequested = 1;
            break;
        case platform::WindowEvent::Type::kMouseMove:
            SetMousePosition(event.x, event.y);
            break;
        case platform::WindowEvent::Type::kMouseButton:
            MouseButton(event.down ? 1 : 0);
            break;
        case platform::WindowEvent::Type::kWake:
            break;
    }
}

int RunMainLoop() {
    while (!ShellFlags.quitRequested) {
        platform::WindowEvent event;
        if (platform::WaitWindowEvent(&event, kMainLoopWakeMs)) {
            MainWndProc(event);
        }
    }
    return 0;
}
