#include "frontend/screens/credits_screen.h"

#include <iterator>

#include "audio/ogg_sound.h"
#include "audio/sound_catalogue.h"
#include "frontend/front_end_thread.h"
#include "game/flow.h"
#include "game/records.h"
#include "game/shell_flags.h"
#include "persist/options_file.h"
#include "platform/clock.h"
#include "render/fonts.h"

namespace {

// Sections of a heading, the names under it and an empty line; the testers' names start
// after an empty line of their own. The game and everything in it were made by its own
// developers and its generators, on free software that the last section thanks.
constexpr const char* kCreditLines[] = {
    "Project Director",
    "The Tarsolan developers",
    "",
    "Programming",
    "The Tarsolan developers",
    "",
    "Graphics",
    "The picture generator",
    "",
    "Front-End Artwork",
    "The picture generator",
    "",
    "Music/Sound Effects",
    "The sound generator",
    "The Tarsolan developers",
    "",
    "Testing/QA",
    "The Tarsolan developers",
    "",
    "Testers",
    "",
    "SDL2",
    "libogg and libvorbis",
    "cairo",
    "The DejaVu fonts",
    "GCC",
    "Clang and libFuzzer",
    "CMake",
    "GNU Make",
    "pkg-config",
    "GoogleTest",
    "Google Benchmark",
    "AddressSanitizer and UBSan",
    "ThreadSanitizer",
    "Xvfb",
    "xdotool",
    "ImageMagick",
    "SoX",
    "Python",
    "desktop-file-utils and AppStream",
    "Git",
    "Debian GNU/Linux",
};
static_assert(std::size(kCreditLines) == 42);

constexpr int32_t kLineSpacing = 26;
constexpr int32_t kLineHeight = 24;
constexpr uint32_t kStepMs = 40;
// The scroll at which the last line has been gone from the top for a moment: the music
// fades from there on.
constexpr int32_t kFadeScroll = 1718;
// While fading, menuStep is the music's volume in hundredths of a decibel: 0.4 dB softer
// a step, and back to the menu when it would be at -50 dB.
constexpr int32_t kFadeStart = -1;
constexpr int32_t kFadeStep = 40;
constexpr int32_t kFadedOut = -5000;

void BackToTheMainMenu() {
    menuStep = 0;
    menuStepTick = platform::GetTickCount();
    StopSound(creditsMusic);
    StartTitleMusic();
    ShowScreen(Screen::kMainMenu);
}

// Every 40 ms: the lines rise a pixel, or the music fades a step. With the sound off the
// fade's first step ends it.
void Step(uint32_t now) {
    if (now - menuStepTick < kStepMs) {
        return;
    }
    const int32_t step = menuStep;
    if (step >= 0) {
        menuStep = step + 1;
    } else {
        const int32_t volume = step - kFadeStep;
        menuStep = volume;
        OggSound* music = creditsMusic;
        if (volume > kFadedOut && Options.music) {
            if (music != nullptr) {
                music->SetVolume(volume);
            }
        } else {
            BackToTheMainMenu();
        }
    }
    menuStepTick = now;
}

// The lines from the bottom edge up, each centred, while any of it is on the screen.
void DrawLines(int32_t scroll) {
    for (int32_t i = 0; i < static_cast<int32_t>(std::size(kCreditLines)); ++i) {
        const int32_t y = 600 + kLineSpacing * i - scroll;
        if (y >= -kLineHeight && y <= 600) {
            PrintTextCentred(y, kCreditLines[i]);
        }
    }
}

}  // namespace

// The loop has cleared the frame, and drawn nothing on it for this screen: no pointer.
void DrawCredits() {
    Step(platform::GetTickCount());
    if (const int32_t scroll = menuStep; scroll >= 0) {
        DrawLines(scroll);
    }
    // Any key, Esc too; a key held as the credits open ends them at once, as the latch
    // is still set.
    if (ShellFlags.keyPressed) {
        BackToTheMainMenu();
    }
    if (menuStep >= kFadeScroll) {
        menuStep = kFadeStart;
    }
}
