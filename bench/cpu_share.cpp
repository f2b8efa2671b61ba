// How much of one core the running game takes, read from /proc over 10 s in each of three
// states: idling on the main menu, with the window unfocused, and flying a level. Run it
// on a real display, e.g. with no GPU on a virtual X server:
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/release/bench/cpu_share
// The whole program runs in this process, as in the scenario tests: the main thread runs
// WinMain and a second thread plays (it sleeps between its few key presses). The window
// is unfocused by the window event the game takes for it (without a window manager no
// other window could take the focus).
#include <SDL.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include "app/win_main.h"
#include "frontend/game_start.h"
#include "game/records.h"
#include "game/shell_flags.h"
#include "platform/display.h"
#include "platform/keyboard.h"

namespace {

using namespace std::chrono_literals;

constexpr auto kMeasured = 10s;
constexpr auto kSettle = 2s;
constexpr uint8_t kScanSpace = 0x39;

// The process's user and system time so far, in seconds.
double ProcessCpuSeconds() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The fields after the command's closing parenthesis; utime and stime are the 12th and
    // 13th of them.
    std::istringstream rest(text.substr(text.rfind(')') + 2));
    std::string field;
    unsigned long long utime = 0;
    unsigned long long stime = 0;
    for (int i = 1; i <= 13 && rest >> field; ++i) {
        if (i == 12) {
            utime = std::stoull(field);
        } else if (i == 13) {
            stime = std::stoull(field);
        }
    }
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The share of one core used over the next 10 s, in percent.
double MeasureShare(const char* what) {
    std::this_thread::sleep_for(kSettle);
    double cpu = ProcessCpuSeconds();
    auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(kMeasured);
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    double share = 100.0 * (ProcessCpuSeconds() - cpu) / seconds;
    std::printf("%-28s %5.1f %% of one core over %.1f s\n", what, share, seconds);
    std::fflush(stdout);
    return share;
}

bool WaitFor(const std::function<bool()>& condition, std::chrono::seconds limit) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

void Key(uint8_t code, bool down) {
    if (platform::Keyboard* keyboard = platform::CurrentKeyboard()) {
        keyboard->QueueKey(code, down);
    }
}

bool HoldUntil(uint8_t code, const std::function<bool()>& condition) {
    Key(code, true);
    bool done = WaitFor(condition, 10s);
    Key(code, false);
    return done;
}

void PushWindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = id;
    SDL_PushEvent(&event);
}

void Play(int* failures) {
    if (!WaitFor([] { return platform::Display::Current() != nullptr && !ShellFlags.frontEndDone; },
                 20s)) {
        std::printf("the game did not come up\n");
        ++*failures;
        return;
    }
    platform::Display* display = platform::Display::Current();
    std::printf("frames shown by %s\n",
                display->UsesGpuRenderer() ? "a GPU renderer" : "our own scaling (software)");
    MeasureShare("idle on the main menu");

    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    MeasureShare("unfocused on the main menu");
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);

    // No hit ends the flight early: the craft is the one of the first cheat code.
    Cheats.noDamage = 1;
    StartCareerGame("Pilot");
    bool playing = HoldUntil(kScanSpace, [] { return ShellFlags.planetIntro == 0; }) &&
                   HoldUntil(kScanSpace, [] { return ShellFlags.levelLoading == 1; }) &&
                   WaitFor(
                       [] {
                           return ShellFlags.pauseAllowed && !ShellFlags.levelLoading &&
                                  !ShellFlags.frontEndParked;
                       },
                       30s);
    if (!playing) {
        std::printf("level 1 did not start\n");
        ++*failures;
        return;
    }
    // Steering from side to side all the way, a second each way, with the booster
    // held a moment each second so that the craft is still on its way down at the end.
    std::thread steer([] {
        for (int i = 0; i < (kSettle + kMeasured) / 1s; ++i) {
            uint8_t key = i % 2 ? platform::kScanLeft : platform::kScanRight;
            Key(key, true);
            Key(platform::kScanUp, true);
            std::this_thread::sleep_for(150ms);
            Key(platform::kScanUp, false);
            std::this_thread::sleep_for(850ms);
            Key(key, false);
        }
    });
    MeasureShare("flying level 1");
    steer.join();
    std::printf("after it: %.0f of 10000 pixels down, hull %d%s\n", float(Ship.descent),
                int(Ship.hull), LevelState.resultsShown ? ", the level over" : ", still flying");
}

}  // namespace

int main() {
    std::string home = (std::filesystem::temp_directory_path() / "tarsolan-cpu-XXXXXX").string();
    if (mkdtemp(home.data()) == nullptr) {
        return 1;
    }
    setenv("TARSOLAN_HOME", home.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    int failures = 0;
    std::thread player([&failures] {
        Play(&failures);
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        SDL_TLSCleanup();
    });
    int status = WinMain();
    player.join();
    std::filesystem::remove_all(home);
    return status != 0 || failures != 0 ? 1 : 0;
}
