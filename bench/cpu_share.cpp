// How much of one core the running game takes, read from /proc over 10 s in each of three
// states: idling on the main menu, with the window unfocused, and flying a level. Run it
// on a real display, e.g. with no GPU on a virtual X server:
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/release/bench/cpu_share
// The whole program runs in this process, as in the scenario tests: the main thread runs
// WinMain and a second thread plays (it sleeps between its few key presses). The window
// is unfocused by the window event the game takes for it (without a window manager no
// other window could take the focus).
#include <SDL.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/win_main.h"
#include "frontend/game_start.h"
#include "game/records.h"
#include "game/shell_flags.h"
#include "persist/high_scores.h"
#include "platform/display.h"
#include "platform/keyboard.h"

namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

constexpr auto kMeasured = 10s;
constexpr auto kSettle = 2s;
constexpr auto kPlayed = 60s;
constexpr int kStartRuns = 3;

// A process's user and system time so far, in seconds, from its /proc stat file; -1 when
// it cannot be read.
double CpuSeconds(const std::string& statPath) {
    std::ifstream stat(statPath);
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    size_t paren = text.rfind(')');
    if (paren == std::string::npos) {
        return -1;
    }
    // The fields after the command's closing parenthesis; utime and stime are the 12th and
    // 13th of them.
    std::istringstream rest(text.substr(paren + 2));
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

// The X server of $DISPLAY, found by its command line (Xvfb or Xorg with ":N"); its stat
// file, or empty when it is not on this machine or cannot be read.
std::string XServerStat() {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || display[0] != ':') {
        return {};
    }
    const std::string number(display, std::strcspn(display, "."));
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        std::ifstream file(entry.path() / "cmdline");
        std::string arg;
        std::vector<std::string> args;
        while (std::getline(file, arg, '\0')) {
            args.push_back(arg);
        }
        if (args.empty()) {
            continue;
        }
        const std::string program = std::filesystem::path(args[0]).filename().string();
        if (program != "Xvfb" && program != "Xorg" && program != "X") {
            continue;
        }
        if (std::find(args.begin(), args.end(), number) != args.end()) {
            return (entry.path() / "stat").string();
        }
    }
    return {};
}

// The largest resident size the process has had, in MiB.
double PeakMemoryMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stod(line.substr(6)) / 1024.0;
        }
    }
    return -1;
}

struct Sample {
    double game;
    double server;
    SteadyClock::time_point at;
};

Sample Now(const std::string& serverStat) {
    return {CpuSeconds("/proc/self/stat"), serverStat.empty() ? -1 : CpuSeconds(serverStat),
            SteadyClock::now()};
}

// The share of one core the game (and its X server) used over the next 10 s, in percent.
void MeasureShare(const char* what, const std::string& serverStat) {
    std::this_thread::sleep_for(kSettle);
    const Sample before = Now(serverStat);
    std::this_thread::sleep_for(kMeasured);
    const Sample after = Now(serverStat);
    const double seconds = std::chrono::duration<double>(after.at - before.at).count();
    std::printf("%-28s %5.1f %% of one core over %.1f s", what,
                100.0 * (after.game - before.game) / seconds, seconds);
    if (before.server >= 0 && after.server >= 0) {
        std::printf(", its X server %.1f %%", 100.0 * (after.server - before.server) / seconds);
    }
    std::printf("\n");
    std::fflush(stdout);
}

bool WaitFor(const std::function<bool()>& condition, std::chrono::seconds limit) {
    auto end = SteadyClock::now() + limit;
    while (!condition()) {
        if (SteadyClock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// Whether any pixel of the screen's middle row is lit.
bool MiddleRowLit(xcb_connection_t* x) {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    xcb_get_image_reply_t* row = xcb_get_image_reply(
        x,
        xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, 0,
                      static_cast<int16_t>(screen->height_in_pixels / 2), screen->width_in_pixels,
                      1, ~0u),
        nullptr);
    if (row == nullptr) {
        return false;
    }
    // 32 bits a pixel at depth 24.
    const uint8_t* bytes = xcb_get_image_data(row);
    const int length = xcb_get_image_data_length(row);
    bool lit = false;
    for (int i = 0; i + 3 < length && !lit; i += 4) {
        lit = bytes[i] != 0 || bytes[i + 1] != 0 || bytes[i + 2] != 0;
    }
    std::free(row);
    return lit;
}

// Milliseconds from starting `program` with `flag` to its first frame on the screen; -1
// when none came within 10 s. The program is ended (as a closed window ends it) after.
double TimeToFirstFrame(xcb_connection_t* x, const std::string& program, const char* flag) {
    const auto start = SteadyClock::now();
    const pid_t child = fork();
    if (child == 0) {
        execl(program.c_str(), program.c_str(), flag, static_cast<char*>(nullptr));
        _exit(127);
    }
    double ms = -1;
    while (SteadyClock::now() - start < 10s) {
        if (MiddleRowLit(x)) {
            ms = std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
            break;
        }
        std::this_thread::sleep_for(1ms);
    }
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    // The screen is black again before the next start.
    WaitFor([x] { return !MiddleRowLit(x); }, 5s);
    return ms;
}

// Starts the real program full screen and in a window: one start first (whatever it
// finds out it keeps for the next), then three timed.
bool MeasureStartUp() {
    const std::filesystem::path program =
        std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "tarsolan";
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x) || !std::filesystem::exists(program)) {
        std::printf("start-up not measured: %s\n",
                    xcb_connection_has_error(x) ? "no X display" : "no program beside bench/");
        xcb_disconnect(x);
        return false;
    }
    bool shown = true;
    for (const char* flag : {"--fullscreen", "--windowed"}) {
        TimeToFirstFrame(x, program.string(), flag);
        std::vector<double> times;
        for (int i = 0; i < kStartRuns; ++i) {
            times.push_back(TimeToFirstFrame(x, program.string(), flag));
        }
        std::sort(times.begin(), times.end());
        shown = shown && times.front() >= 0;
        std::printf("exec to first frame, %-12s min %.0f, median %.0f, max %.0f ms\n", flag + 2,
                    times.front(), times[kStartRuns / 2], times.back());
        std::fflush(stdout);
    }
    xcb_disconnect(x);
    return shown;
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
    const std::string serverStat = XServerStat();
    platform::Display* display = platform::Display::Current();
    std::printf("frames shown by %s%s\n",
                display->UsesGpuRenderer() ? "a GPU renderer" : "our own scaling (software)",
                serverStat.empty() ? "; the X server's share not found" : "");
    MeasureShare("idle on the main menu", serverStat);
    std::printf("peak memory at the menu      %5.1f MiB\n", PeakMemoryMiB());

    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    MeasureShare("unfocused on the main menu", serverStat);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);

    // The other screens idling, put up as their buttons put them up.
    Game.screen = Screen::kHelp;
    MeasureShare("idle on help's first page", serverStat);
    LoadHighScores();
    Game.screen = Screen::kHighScores;
    MeasureShare("idle on the high scores", serverStat);
    Game.screen = Screen::kMainMenu;

    // No hit ends the flight early: the craft is the one of the first cheat code.
    Cheats.noDamage = 1;
    StartCareerGame("Pilot");
    bool playing = HoldUntil(platform::kScanSpace, [] { return ShellFlags.planetIntro == 0; }) &&
                   HoldUntil(platform::kScanSpace, [] { return ShellFlags.levelLoading == 1; }) &&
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
    const auto flightStart = SteadyClock::now();
    // Steering from side to side for the whole minute, a second each way, with the
    // booster held a moment each second so that the craft is still on its way down when
    // the share is measured.
    std::atomic<bool> flying{true};
    std::thread steer([&flying] {
        for (int i = 0; flying; ++i) {
            uint8_t key = i % 2 ? platform::kScanLeft : platform::kScanRight;
            Key(key, true);
            Key(platform::kScanUp, true);
            std::this_thread::sleep_for(150ms);
            Key(platform::kScanUp, false);
            std::this_thread::sleep_for(850ms);
            Key(key, false);
        }
    });
    MeasureShare("flying level 1", serverStat);
    std::printf("after it: %.0f of 10000 pixels down, hull %d%s\n", float(Ship.descent),
                int(Ship.hull), LevelState.resultsShown ? ", the level over" : ", still flying");
    HoldUntil(platform::kScanEscape, [] { return LevelState.paused != 0; });
    MeasureShare("idle on the pause screen", serverStat);
    HoldUntil(platform::kScanEscape, [] { return LevelState.paused == 0; });
    std::this_thread::sleep_until(flightStart + kPlayed);
    flying = false;
    steer.join();
    std::printf("peak memory after a minute of play %.1f MiB\n", PeakMemoryMiB());
}

}  // namespace

int main() {
    std::string home = (std::filesystem::temp_directory_path() / "tarsolan-cpu-XXXXXX").string();
    if (mkdtemp(home.data()) == nullptr) {
        return 1;
    }
    setenv("TARSOLAN_HOME", home.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    int failures = MeasureStartUp() ? 0 : 1;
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
