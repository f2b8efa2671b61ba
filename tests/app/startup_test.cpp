#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <thread>

#include "app/devices.h"
#include "app/win_main.h"
#include "audio/sound_catalogue.h"
#include "audio/sound_manager.h"
#include "game/briefing.h"
#include "game/shell_flags.h"
#include "platform/display.h"
#include "platform/faults.h"
#include "platform/message_box.h"
#include "platform/sound_device.h"
#include "platform/surface.h"
#include "platform/user_dir_lock.h"
#include "render/display_surfaces.h"
#include "render/fonts.h"

namespace {

using platform::Fault;

// How the last box was shown: whether the display still existed, its caption, and
// whether it was owned by the main window.
std::atomic<bool> displayAtBox{false};
std::string captionAtBox;
std::atomic<bool> boxOwned{false};

// The display has to be sampled here, while the box is being shown, because it is gone by the time
// WinMain returns.
void NoteBox(const char* caption, const char*, bool owned) {
    displayAtBox = displayDevice != nullptr;
    captionAtBox = caption;
    boxOwned = owned;
}

class StartupTest : public testing::Test {
protected:
    void SetUp() override {
        platform::ClearFaults();
        // Taken and thrown away: boxes left by an earlier test would upset the exact comparisons.
        platform::TakeRecordedMessageBoxes();
        platform::SetMessageBoxObserver(NoteBox);
        ShellFlags.quitRequested = 0;
    }
    void TearDown() override {
        platform::SetMessageBoxObserver(nullptr);
        platform::ClearFaults();
        ShellFlags.quitRequested = 0;
        // A run ended by closing the window leaves this at 0, so it is put back for the next test.
        ShellFlags.frontEndRunning = 1;
    }

    // Everything the start-up makes is gone again.
    void ExpectAllReleased() {
        EXPECT_FALSE(platform::MainWindowOpen());
        EXPECT_EQ(displayDevice, nullptr);
        EXPECT_EQ(platform::Display::Current(), nullptr);
        EXPECT_EQ(primarySurface, nullptr);
        EXPECT_EQ(backBuffer, nullptr);
        EXPECT_EQ(directInput, nullptr);
        EXPECT_EQ(keyboardDevice, nullptr);
        EXPECT_EQ(platform::CurrentKeyboard(), nullptr);
        EXPECT_EQ(directSound, nullptr);
        EXPECT_EQ(textFont, nullptr);
        for (const std::unique_ptr<Sprite>& picture : newPlanetPictures) {
            EXPECT_EQ(picture, nullptr);
        }
        EXPECT_EQ(frontEndThread, nullptr);
        EXPECT_EQ(gameThread, nullptr);
        EXPECT_EQ(loadingMusic.get(), nullptr);
        EXPECT_EQ(loadSound.get(), nullptr);
        EXPECT_EQ(soundManagerReady, 0);
        EXPECT_EQ(audioThreadRunning, 0);
        EXPECT_TRUE(soundList.empty());
        EXPECT_EQ(ShellFlags.frontEndDone, 1);
    }
};

struct FailureCase {
    Fault fault;
    // How many times the step succeeds before it fails: kSurfaceFill with 0 hits the primary
    // surface, with 1 the double buffer.
    int32_t skip;
    const char* message;
    bool displayShownAtBox;  // the box comes before the display is released
};

// The display still exists at the box for the two fills and the GUI thread; in the other rows
// displayDevice is already or still null by then.
const FailureCase kFailures[] = {
    {Fault::kOpenWindow, 0, "Couldn't open window.", false},
    {Fault::kCreateDisplay, 0, "Couldn't create DirectDraw object.", false},
    {Fault::kSetExclusiveMode, 0, "Couldn't set DirectDraw cooperative level.", false},
    {Fault::kSetVideoMode, 0, "Couldn't set video mode.", false},
    {Fault::kCreatePrimarySurface, 0, "Couldn't create primary surface.", false},
    {Fault::kCreateBackBuffer, 0, "Couldn't create double buffer.", false},
    {Fault::kSurfaceFill, 0, "Couldn't clear the primary surface.", true},
    {Fault::kSurfaceFill, 1, "Couldn't clear the double buffer.", true},
    {Fault::kCreateInput, 0, "Couldn't create DirectInput object.", false},
    {Fault::kCreateKeyboard, 0, "Couldn't create DirectInput keyboard device object.", false},
    {Fault::kKeyboardCapabilities, 0, "Error retrieving keyboard capabilities.", false},
    {Fault::kKeyboardDetached, 0,
     "Keyboard does not appear to be plugged in.  Please plug it in and try again.", false},
    {Fault::kKeyboardCooperativeLevel, 0, "Error setting the keyboard cooperative level.", false},
    {Fault::kKeyboardDataFormat, 0, "Error setting keyboard data format.", false},
    {Fault::kKeyboardBufferSize, 0, "Error setting keyboard buffer size.", false},
    {Fault::kKeyboardAcquire, 0, "Error acquiring keyboard.", false},
    {Fault::kSoundCooperativeLevel, 0, "Couldn't set DirectSound cooperative level.", false},
    {Fault::kStartThread, 1, "Couldn't create GUI thread.", true},  // after the audio thread
};

TEST_F(StartupTest, EachFailingStepShowsItsMessageReleasesAllAndFails) {
    for (const FailureCase& c : kFailures) {
        SCOPED_TRACE(c.message);
        platform::ArmFault(c.fault, c.skip);
        EXPECT_EQ(WinMain(), kStartupFailed);
        // Equality with a one-element list also rules out a second box during the clean-up.
        EXPECT_EQ(platform::TakeRecordedMessageBoxes(), std::vector<std::string>{c.message});
        EXPECT_EQ(displayAtBox.load(), c.displayShownAtBox);
        EXPECT_EQ(captionAtBox, "Error!");
        // Only the window's own failure has no window to own its box.
        EXPECT_EQ(boxOwned.load(), c.fault != Fault::kOpenWindow);
        ExpectAllReleased();
        // Keeps a fault from reaching into the next row, which arms its own.
        platform::ClearFaults();
    }
}

TEST_F(StartupTest, NoSoundOutputAtAllShowsTheSoundDeviceMessage) {
    platform::SoundDevice::FailNextOpens(2);  // neither the output nor the silent driver
    EXPECT_EQ(WinMain(), kStartupFailed);
    EXPECT_EQ(platform::TakeRecordedMessageBoxes(),
              std::vector<std::string>{"Couldn't create DirectSound object."});
    EXPECT_FALSE(displayAtBox.load());
    ExpectAllReleased();
}

// Closes the window from another thread once the display exists.
void CloseWhenShown() {
    // For runs that get as far as making the display: without one the loop goes on, and the
    // caller's join waits with it.
    while (platform::Display::Current() == nullptr) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    SDL_Event close{};
    close.type = SDL_QUIT;
    // SDL copies the event into its queue, so the local may go out of scope.
    SDL_PushEvent(&close);
}

// Ends the process from another thread while the game runs, as Xlib does from inside the
// main thread's calls when the X server goes away.
void ExitWhenShown() {
    // A display alone is not enough: frontEndDone has to be 0 as well, so that the exit comes once
    // the front end is at work.
    while (platform::Display::Current() == nullptr || ShellFlags.frontEndDone) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::exit(0);
}

TEST_F(StartupTest, AnExitFromOutsideTheShutdownEndsTheProcessAtOnce) {
    // This style runs the test binary afresh for the child process instead of carrying on from a
    // bare fork, which suits code that starts threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // ExitWhenShown asks for status 0 but kStartupFailed is expected, so an exit in the middle of
    // a run does not pass for a normal end. The thread is detached because the process ends under
    // it.
    EXPECT_EXIT(
        {
            std::thread exiter(ExitWhenShown);
            exiter.detach();
            WinMain();
        },
        testing::ExitedWithCode(kStartupFailed), "");
}

TEST_F(StartupTest, ClosingTheWindowEndsTheRunWithStatusZero) {
    std::thread closer(CloseWhenShown);
    // Blocks until the close event arrives. The closer is joined afterwards, since destroying a
    // joinable std::thread terminates the program.
    int status = WinMain();
    closer.join();
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(platform::TakeRecordedMessageBoxes().empty());
    EXPECT_EQ(ShellFlags.frontEndRunning, 0);
    ExpectAllReleased();
}

// The game plays silent, and says once where it looked for its sounds.
TEST_F(StartupTest, MissingMusicAndSoundsDoNotStopTheStartUp) {
    std::string saved = std::getenv("TARSOLAN_DATA");
    std::string empty = std::string(std::getenv("TARSOLAN_HOME")) + "/no-data";
    setenv("TARSOLAN_DATA", empty.c_str(), 1);
    testing::internal::CaptureStderr();
    std::thread closer(CloseWhenShown);
    int status = WinMain();
    closer.join();
    const std::string said = testing::internal::GetCapturedStderr();
    setenv("TARSOLAN_DATA", saved.c_str(), 1);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(platform::TakeRecordedMessageBoxes().empty());
    ExpectAllReleased();
    EXPECT_EQ(said, "tarsolan: 37 of the 37 sound files are missing from " + empty +
                        " (music/ and sounds/); those sounds stay silent\n");
}

// Everything in a user dir: each name with its bytes.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().string()] =
            entry.is_regular_file() ? std::string(std::istreambuf_iterator<char>(in), {}) : "/";
    }
    return files;
}

// Another game holds the user dir (a lock of its own, as another process has it): this one
// says so in its box and on standard error, and ends before it opens a window or reads
// or writes a file.
TEST_F(StartupTest, ASecondGameOnTheSameUserDirIsRefusedAndTouchesNothing) {
    const std::string home = std::getenv("TARSOLAN_HOME");
    std::optional<platform::UserDirLock> first;
    first.emplace();
    ASSERT_EQ(first->state(), platform::UserDirLock::State::kHeld);
    std::ofstream(home + "/tarsolan.ini") << "volume = 5x\n";  // would be complained of
    const auto before = Snapshot(home);
    // Should the game start all the same, its window is closed, and the test fails on the
    // status rather than waiting for ever.
    std::atomic<bool> returned{false};
    std::thread guard([&returned] {
        while (!returned && platform::Display::Current() == nullptr) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (!returned) {
            SDL_Event close{};
            close.type = SDL_QUIT;
            SDL_PushEvent(&close);
        }
    });
    testing::internal::CaptureStderr();
    EXPECT_EQ(WinMain(), kStartupFailed);
    const std::string said = testing::internal::GetCapturedStderr();
    returned = true;
    guard.join();
    const std::string text = "Tarsolan is already running with this user dir (" + home + ").";
    EXPECT_EQ(platform::TakeRecordedMessageBoxes(), std::vector<std::string>{text});
    EXPECT_EQ(captionAtBox, "Error!");
    EXPECT_FALSE(boxOwned.load());
    EXPECT_EQ(said, text + "\n") << "the one line, nothing else read";
    EXPECT_EQ(Snapshot(home), before);
    ExpectAllReleased();

    first.reset();  // the first game ended: the next one starts
    std::thread closer(CloseWhenShown);
    EXPECT_EQ(WinMain(), 0);
    closer.join();
}

TEST_F(StartupTest, WithoutASoundOutputTheGameStartsSilent) {
    platform::SoundDevice::FailNextOpens(1);  // the output fails; the silent driver opens
    std::thread closer(CloseWhenShown);
    int status = WinMain();
    closer.join();
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(platform::TakeRecordedMessageBoxes().empty());
    ExpectAllReleased();
}

TEST_F(StartupTest, ReleaseAllWaitsForTheWorkersToFinish) {
    // Both flags say that work is still going on, which gives ReleaseAll something to wait for.
    ShellFlags.gameThreadIdle = 0;
    ShellFlags.frontEndDone = 0;
    std::atomic<bool> finished{false};
    std::thread workers([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        ShellFlags.gameThreadIdle = 1;
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        // Set after gameThreadIdle and before frontEndDone: if ReleaseAll waited for the first
        // flag only, it would return about 30 ms early and finished would still be false.
        finished = true;
        ShellFlags.frontEndDone = 1;
    });
    ReleaseAll();
    EXPECT_TRUE(finished);
    // The thread uses finished by reference, so it has to end before that local does.
    workers.join();
}

TEST_F(StartupTest, ReleaseAllIsSafeBeforeAnythingExists) {
    ReleaseAll();
    // The second call runs over what the first has already cleared.
    ReleaseAll();
    ExpectAllReleased();
}

}  // namespace
