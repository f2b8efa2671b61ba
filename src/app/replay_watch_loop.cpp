#include "app/replay_watch_loop.h"

#include <cstdio>

#include "game/replay_watch.h"
#include "game/shell_flags.h"
#include "platform/display.h"
#include "platform/keyboard.h"

namespace {

// The longest the main thread waits for an event before it reads the keys again.
constexpr uint32_t kWakeMs = 7;

void SaySpeed(double speed) {
    if (speed >= 1) {
        std::printf("replay speed %gx\n", speed);
    } else {
        std::printf("replay speed 1/%gx\n", 1 / speed);
    }
    std::fflush(stdout);
}

// The viewer's keys since the last look; false once one of them ends the watch.
bool ReadViewerKeys(ReplayWatch* watch) {
    platform::Keyboard* keyboard = platform::CurrentKeyboard();
    if (keyboard == nullptr) {
        return true;
    }
    platform::KeyEvent events[platform::kKeyboardBufferEvents];
    uint32_t count = platform::kKeyboardBufferEvents;
    const platform::Result result = keyboard->GetDeviceData(events, &count);
    if (result == platform::kInputLost) {
        keyboard->Acquire();
        return true;
    }
    if (result != platform::kOk) {
        return true;
    }
    for (uint32_t i = 0; i < count; ++i) {
        if (!(events[i].data & platform::kKeyPressedBit)) {
            continue;
        }
        const uint32_t scan = events[i].code & 0xFF;
        if (scan == platform::kScanEscape || watch->Over()) {
            return false;
        }
        if (scan == platform::kScanSpace) {
            watch->TogglePause();
        } else if (scan == platform::kScanRight) {
            watch->Faster();
            SaySpeed(watch->Speed());
        } else if (scan == platform::kScanLeft) {
            watch->Slower();
            SaySpeed(watch->Speed());
        }
    }
    return true;
}

}  // namespace

int RunReplayWatch(const Replay& replay) {
    ReplayWatch watch(replay);
    bool saidOver = false;
    for (;;) {
        if (watch.Over() && !saidOver) {
            std::printf("replay over: any key ends it\n");
            std::fflush(stdout);
            saidOver = true;
        }
        platform::WindowEvent event;
        // Resizing and switching the window are this run's alone: nothing is written.
        if (platform::WaitWindowEvent(&event, kWakeMs) &&
            event.type == platform::WindowEvent::Type::kClose) {
            break;
        }
        if (!ReadViewerKeys(&watch)) {
            break;
        }
    }
    watch.End();
    return 0;
}
