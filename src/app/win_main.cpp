#include "app/win_main.h"

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "app/desktop_config.h"
#include "app/devices.h"
#include "app/gamepad_bindings.h"
#include "app/main_loop.h"
#include "app/replay_watch_loop.h"
#include "audio/sound_catalogue.h"
#include "audio/sound_manager.h"
#include "frontend/front_end_thread.h"
#include "game/briefing.h"
#include "game/flow.h"
#include "game/random.h"
#include "game/records.h"
#include "game/replay_check.h"
#include "game/replay_recorder.h"
#include "game/shell_flags.h"
#include "persist/options_file.h"
#include "persist/replay_file.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/faults.h"
#include "platform/file_locations.h"
#include "platform/message_box.h"
#include "platform/printable.h"
#include "platform/user_dir_lock.h"
#include "render/display_surfaces.h"
#include "render/fonts.h"
#include "render/pixel_format.h"
#include "render/window_icon.h"

platform::InputSystem* directInput = nullptr;
platform::Keyboard* keyboardDevice = nullptr;
std::unique_ptr<platform::Thread> frontEndThread;
std::unique_ptr<platform::Thread> gameThread;

namespace {

// Set while the worker threads may be running, from their start to the end of ReleaseAll.
std::atomic<bool> workersMayRun{false};

// Xlib ends the program with exit() when the X server goes away (a closed session), from
// inside a call of the main thread. The workers were never told to stop then, and the
// thread handles' destructors would wait for them for ever: end the process at once
// instead, without the rest of the exit's clean-up, which the workers may still be using.
void EndRunCutShort() {
    if (workersMayRun) {
        std::_Exit(kStartupFailed);
    }
}

void WatchForACutShortRun() {
    static const bool registered = std::atexit(EndRunCutShort) == 0;
    (void)registered;
}

void ReleaseDisplay() {
    delete backBuffer;
    backBuffer = nullptr;
    if (displayDevice != nullptr) {
        displayDevice->ReleasePrimarySurface();
    }
    primarySurface = nullptr;
    delete displayDevice;
    displayDevice = nullptr;
}

void ReleaseInput() {
    delete keyboardDevice;
    keyboardDevice = nullptr;
    delete directInput;
    directInput = nullptr;
}

// A keyboard set-up step: on failure everything is released before the box.
int KeyboardStepFailed(const char* message) {
    ReleaseAll();
    platform::ShowError(message);
    return 0;
}

// Clears both display surfaces; a failure shows its box (and, unlike the device steps,
// releases only after it).
bool ClearDisplaySurfaces() {
    if (ClearSurface(primarySurface) != platform::kOk) {
        platform::ShowError("Couldn't clear the primary surface.");
        return false;
    }
    if (ClearSurface(backBuffer) != platform::kOk) {
        platform::ShowError("Couldn't clear the double buffer.");
        return false;
    }
    return true;
}

// Ends a start-up that failed after its box: what exists goes, and so does the window.
int StartupFailed() {
    ReleaseAll();
    workersMayRun = false;
    platform::CloseMainWindow();
    return kStartupFailed;
}

// The front-end thread; on failure its flags say it is neither running nor owed a finish.
bool StartFrontEndThread() {
    ShellFlags.frontEndDone = 0;
    frontEndThread = platform::Thread::Start(FrontEndThreadProc);
    if (frontEndThread == nullptr) {
        ShellFlags.frontEndDone = 1;
        ShellFlags.frontEndRunning = 0;
        platform::ShowError("Couldn't create GUI thread.");
        return false;
    }
    return true;
}

// The box has no window to be owned by; without a display only standard error gets it.
void SayAlreadyRunning() {
    const std::string text = "Tarsolan is already running with this user dir (" +
                             platform::Printable(platform::UserDir()) + ").";
    platform::ShowMessageBox("Error!", text.c_str(), false);
}

}  // namespace

int CreateMainWindow(const platform::WindowSettings& settings) {
    return platform::OpenMainWindow("Tarsolan!", settings) ? 1 : 0;
}

int InitDirectDraw() {
    displayDevice = platform::Display::Create().release();
    if (displayDevice == nullptr) {
        platform::ShowError("Couldn't create DirectDraw object.");
        return 0;
    }
    RememberRendererFinding(displayDevice->FoundSoftwareOpenGl());
    if (!displayDevice->SetExclusiveMode()) {
        ReleaseAll();
        platform::ShowError("Couldn't set DirectDraw cooperative level.");
        return 0;
    }
    if (!displayDevice->SetVideoMode(platform::kScreenWidth, platform::kScreenHeight, 16)) {
        ReleaseAll();
        platform::ShowError("Couldn't set video mode.");
        return 0;
    }
    primarySurface = displayDevice->CreatePrimarySurface();
    if (primarySurface == nullptr) {
        ReleaseAll();
        platform::ShowError("Couldn't create primary surface.");
        return 0;
    }
    backBuffer = displayDevice->CreateBackBuffer().release();
    if (backBuffer == nullptr) {
        ReleaseAll();
        platform::ShowError("Couldn't create double buffer.");
        return 0;
    }
    return 1;
}

int InitDirectInput() {
    directInput = platform::InputSystem::Create().release();
    if (directInput == nullptr) {
        return KeyboardStepFailed("Couldn't create DirectInput object.");
    }
    keyboardDevice = directInput->CreateKeyboard().release();
    if (keyboardDevice == nullptr) {
        return KeyboardStepFailed("Couldn't create DirectInput keyboard device object.");
    }
    platform::KeyboardCapabilities capabilities;
    if (keyboardDevice->GetCapabilities(&capabilities) != platform::kOk) {
        return KeyboardStepFailed("Error retrieving keyboard capabilities.");
    }
    if (!capabilities.attached) {
        return KeyboardStepFailed(
            "Keyboard does not appear to be plugged in.  Please plug it in and try again.");
    }
    if (keyboardDevice->SetCooperativeLevel() != platform::kOk) {
        return KeyboardStepFailed("Error setting the keyboard cooperative level.");
    }
    if (keyboardDevice->SetDataFormat() != platform::kOk) {
        return KeyboardStepFailed("Error setting keyboard data format.");
    }
    if (keyboardDevice->SetBufferSize(platform::kKeyboardBufferEvents) != platform::kOk) {
        return KeyboardStepFailed("Error setting keyboard buffer size.");
    }
    if (keyboardDevice->Acquire() != platform::kOk) {
        return KeyboardStepFailed("Error acquiring keyboard.");
    }
    return 1;
}

int InitDirectSound() {
    directSound = platform::SoundDevice::Create();
    if (directSound == nullptr) {
        ReleaseAll();
        platform::ShowError("Couldn't create DirectSound object.");
        return 0;
    }
    if (platform::FaultFires(platform::Fault::kSoundCooperativeLevel)) {
        ReleaseAll();
        platform::ShowError("Couldn't set DirectSound cooperative level.");
        return 0;
    }
    directSound->SetMasterVolume(RunSettings().volume);
    return 1;
}

// The workers free their own sprites, sounds and widgets before they raise their flags,
// so once both are up nothing but the start-up's own objects still uses the devices.
void ReleaseAll() {
    while (!ShellFlags.gameThreadIdle || !ShellFlags.frontEndDone) {
        platform::Sleep(1);
    }
    gameThread.reset();
    frontEndThread.reset();
    FreeRunSounds();
    ShutdownSoundManager();
    FreeNewPlanetPictures();
    if (displayDevice != nullptr) {
        FreeFonts();
        ReleaseDisplay();
    }
    if (directInput != nullptr) {
        ReleaseInput();
    }
    if (directSound != nullptr) {
        directSound->Release();
        directSound = nullptr;
    }
}

int WinMain(const CommandLine& commandLine) {
    // A replay to watch is read first: one that cannot be read opens no window. Watching
    // writes nothing: nothing is recorded, and it takes no lock on the user dir, so a game
    // may be played beside it.
    std::optional<Replay> replay;
    if (!commandLine.replayFile.empty()) {
        replay = ReadReplayOrSay(commandLine.replayFile);
        if (!replay.has_value()) {
            return kReplayUnreadable;
        }
        SetRecording(false);
    }
    // Before anything is read or written: a second copy on the same user dir touches nothing.
    std::optional<platform::UserDirLock> userDirLock;
    if (!replay.has_value()) {
        userDirLock.emplace();
        if (userDirLock->state() == platform::UserDirLock::State::kHeldElsewhere) {
            SayAlreadyRunning();
            return kStartupFailed;
        }
    }
    const platform::DesktopSettings& settings = LoadRunSettings(commandLine);
    platform::SetGamepadBindingSource(CurrentGamepadBindings);
    GameSrand(static_cast<uint32_t>(std::time(nullptr)));
    if (!CreateMainWindow(settings.window)) {
        platform::ShowMessageBox("Error!", "Couldn't open window.", false);
        return kStartupFailed;
    }
    LoadWindowIcon();
    if (!InitDirectDraw()) {
        return StartupFailed();
    }
    if (!ClearDisplaySurfaces()) {
        return StartupFailed();
    }
    if (!InitDirectInput() || !InitDirectSound()) {
        return StartupFailed();
    }
    if (replay.has_value()) {
        ReadOptions();
    } else {
        LoadOptions();
    }
    InitPixelFormat();
    LoadFonts();
    WatchForACutShortRun();
    workersMayRun = true;
    InitSoundManager();
    StartAudioThread();
    LoadNewPlanetPictures();
    LoadRunSounds(Options.music != 0);
    ShowScreen(Screen::kMainMenu);
    int status = 0;
    if (replay.has_value()) {
        status = RunReplayWatch(*replay);
    } else {
        if (!StartFrontEndThread()) {
            return StartupFailed();
        }
        status = RunMainLoop();
    }
    StopWorkerThreads();
    ReleaseAll();
    FinishRecording();
    workersMayRun = false;
    platform::CloseMainWindow();
    return status;
}
