#include "app/main_loop.h"

#include "app/desktop_config.h"
#include "app/devices.h"
#include "audio/ogg_sound.h"
#include "audio/sound_catalogue.h"
#include "frontend/mouse_input.h"
#include "game/briefing.h"
#include "game/flow.h"
#include "game/game_loop.h"
#include "game/level_generator.h"
#include "game/random.h"
#include "game/records.h"
#include "game/replay_recorder.h"
#include "game/shell_flags.h"
#include "platform/message_box.h"

namespace {

// The longest the main thread waits for an event before it looks at the flags again.
constexpr uint32_t kMainLoopWakeMs = 7;

// The flags say a game thread runs before it starts, so even a thread that ended at once
// could not leave them saying otherwise. On failure they are put back.
bool StartGameThread(bool custom) {
    StopLoadingMusic();
    PlayEffect(loadSound);
    gameThread.reset();  // the previous level's thread has finished
    ShellFlags.gameThreadIdle = 0;
    LevelStarting(custom);
    gameThread = platform::Thread::Start(GameThreadProc);
    if (gameThread == nullptr) {
        LevelStartFailed();
        ShellFlags.gameThreadIdle = 1;
        platform::ShowError("Couldn't create game thread.");
        return false;
    }
    return true;
}

bool StartCareerLevel() {
    MakeLevelParams();
    if (ShellFlags.planetIntro) {
        if (!ShellFlags.keyPressed) {
            StartLoadingMusicOnce();
            DrawNewPlanetPicture();
            return true;
        }
        PlanetIntroSeen();
        ShellFlags.keyPressed = 0;
    }
    if (!ShellFlags.keyPressed) {
        DrawBriefing();
        return true;
    }
    return StartGameThread(false);
}

bool StartCustomLevel() {
    if (!ShellFlags.keyPressed) {
        DrawBriefing();
        return true;
    }
    return StartGameThread(true);
}

}  // namespace

void MakeLevelParams() {
    if (!ShellFlags.paramsRequested) {
        return;
    }
    RecordLevelParams(ShellFlags.retryLevel != 0, GameRandState());
    MakeCareerLevelParams(ShellFlags.retryLevel != 0);
    LevelParamsMade();
}

void MainWndProc(const platform::WindowEvent& event) {
    switch (event.type) {
        case platform::WindowEvent::Type::kActivate:
            ClearKeys();
            break;
        case platform::WindowEvent::Type::kClose:
            WindowClosed();
            break;
        case platform::WindowEvent::Type::kMouseMove:
            SetMousePosition(event.x, event.y);
            break;
        case platform::WindowEvent::Type::kMouseButton:
            MouseButton(event.down ? 1 : 0);
            break;
        case platform::WindowEvent::Type::kWindowChanged:
            RememberWindowSettings(platform::MainWindowSettings());
            break;
        case platform::WindowEvent::Type::kWake:
            break;
    }
}

bool StartRequestedLevel() {
    if (ShellFlags.levelRequested && ShellFlags.gameThreadIdle) {
        return StartCareerLevel();
    }
    if (ShellFlags.customRequested && ShellFlags.gameThreadIdle) {
        return StartCustomLevel();
    }
    return true;
}

int RunMainLoop() {
    while (!ShellFlags.quitRequested) {
        platform::WindowEvent event;
        // Unfocused, the picture and the briefing are drawn again at the low rate only.
        uint32_t wake = platform::WindowFocused() ? kMainLoopWakeMs : platform::kUnfocusedFrameMs;
        if (platform::WaitWindowEvent(&event, wake)) {
            MainWndProc(event);
        }
        if (ShellFlags.quitRequested) {
            break;
        }
        if (!StartRequestedLevel()) {
            return 0;
        }
    }
    return 0;
}
