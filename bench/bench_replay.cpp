// A planet-5 career level (level 30) recorded as the game thread plays it, set up with its
// loading stages and ticked pass by pass with a pilot's keys until it ends; then checked
// again as `tarsolan --verify` checks it: its parameters made again, its set-up unseen and
// unheard, every tick at its recorded time with its recorded keys, drawing off.
//
// `VerifyPlanetFiveLevel` is one whole check of the level; `SetUpPlanetFiveLevelUnseen` its
// set-up alone (the pictures loaded, the obstacles placed). `times_real_time` is the time the
// level was played (its ticks' steps added up) over the check's own: the check must be at
// least 200 times faster than real time on one core. `ticks` and `played_s` say what it
// checks. The recorded level is left beside this benchmark's program as planet_five.tsreplay
// (build/release/bench/), for timing the real program on it (taskset -c 0 tarsolan --verify
// bench/planet_five.tsreplay in build/release).
//
// `RecordingATick` is the recorder's work on the game thread for one tick: the keys and the
// step coded, and every half second of the tick times a chunk handed to the writer's
// thread. `share_of_tick_period` sets it against the 7 ms between two ticks.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/game_loop.h"
#include "game/level_generator.h"
#include "game/level_setup.h"
#include "game/random.h"
#include "game/records.h"
#include "game/replay_check.h"
#include "game/replay_level.h"
#include "game/replay_recorder.h"
#include "game/shell_flags.h"
#include "game/tick_time.h"
#include "persist/options_file.h"
#include "persist/replay_file.h"
#include "platform/clock.h"

namespace {

namespace fs = std::filesystem;

constexpr int32_t kLevel = 30;
constexpr uint32_t kSeed = 20270101;
constexpr uint32_t kLongestPlayMs = 90000;

// The replays go into a user dir of the benchmark's own.
void UseOwnUserDir() {
    static const std::string home = [] {
        std::string dir = (fs::temp_directory_path() / "tarsolan-bench-XXXXXX").string();
        if (mkdtemp(dir.data()) == nullptr) {
            std::abort();
        }
        return dir;
    }();
    setenv("TARSOLAN_HOME", home.c_str(), 1);
}

// A pilot over planet 5: the booster in bursts against the pull, steering left and right.
uint8_t PilotKeys(uint32_t tick) {
    uint8_t keys = (tick / 120) % 2 == 0 ? kReplayKeyLeft : kReplayKeyRight;
    if (tick % 40 < 22) {
        keys |= kReplayKeyBooster;
    }
    if (tick % 300 > 260) {
        keys |= kReplayKeyShield;
    }
    return keys;
}

struct Recording {
    Replay replay;
    uint64_t ticks = 0;
    double playedMs = 0;
};

Recording RecordPlanetFive() {
    UseOwnUserDir();
    const UnseenPlay screen(/*drawn=*/true);
    platform::ManualClock clock(1000);
    ShellFlags = ShellFlagsRecord{};
    ShellFlags.frontEndDone = 1;
    ShellFlags.gameRunning = 1;
    Game.screen = Screen::kPlaying;
    Game.level = kLevel;
    Game.lives = 3;
    Game.score = 1000;
    FixLevelSeed(kSeed);
    GameSrand(kSeed);
    RecordGameStart();
    RecordLevelParams(false, GameRandState());
    GenerateLevel(kLevel);
    SetUpLevel();
    const uint32_t start = clock.Now();
    for (uint32_t pass = 0; !ShellFlags.paramsRequested && clock.Now() - start < kLongestPlayMs;
         ++pass) {
        clock.Advance(pass % 7 == 0 ? 8 : 7);
        HoldKeyBits(PilotKeys(LevelState.playTicks));
        GameLoopPass(clock.Now());
    }
    ShellFlags.gameRunning = 0;
    CleanupLevel();
    RecordGameThreadEnd();
    FixLevelSeed(std::nullopt);

    Recording recording;
    const std::string path = LastRecordingPath();
    std::error_code error;
    const fs::path beside = fs::read_symlink("/proc/self/exe", error).parent_path();
    fs::copy_file(path, beside / "planet_five.tsreplay", fs::copy_options::overwrite_existing,
                  error);
    ReplayRead read = ReadReplayFile(path);
    if (!read.replay.has_value()) {
        std::abort();
    }
    recording.replay = std::move(*read.replay);
    for (const ReplayLevel& level : recording.replay.levels) {
        ReplayTicks ticks(recording.replay, level);
        for (ReplayTick tick; ticks.Next(&tick);) {
            ++recording.ticks;
            recording.playedMs += tick.step - tick.shift;
        }
    }
    return recording;
}

void VerifyPlanetFiveLevel(benchmark::State& state) {
    const Recording recording = RecordPlanetFive();
    SetRecording(false);
    UnseenPlay unseen;
    int status = kReplayMatches;
    for (auto _ : state) {
        status = CheckReplay(recording.replay, [](const std::string&) {});
    }
    if (status != kReplayMatches) {
        state.SkipWithError("the recorded level does not check");
    }
    state.counters["ticks"] = static_cast<double>(recording.ticks);
    state.counters["played_s"] = recording.playedMs / 1000;
    state.counters["times_real_time"] = benchmark::Counter(
        recording.playedMs / 1000, benchmark::Counter::kIsIterationInvariantRate);
    SetRecording(true);
}

// The check's set-up of the same level alone: its parameters made and the level set up
// unseen, then freed.
void SetUpPlanetFiveLevelUnseen(benchmark::State& state) {
    const Recording recording = RecordPlanetFive();
    UnseenPlay unseen;
    const ReplayLevel& level = recording.replay.levels[0];
    for (auto _ : state) {
        Game.level = level.start.level;
        MakeRecordedLevelParams(recording.replay.header, level.start);
        SetUpUnseenLevel(LevelStartOf(level.start));
        CleanupLevel();
    }
}

void RecordingATick(benchmark::State& state) {
    UseOwnUserDir();
    platform::ManualClock clock(1000);
    Game.level = kLevel;
    RecordGameStart();
    RecordLevelParams(false, 1);
    LevelStart start;
    start.startTime = clock.Now();
    RecordLevelStart(start);
    uint32_t tick = 0;
    uint8_t held = 0;
    for (auto _ : state) {
        clock.Advance(tick % 7 == 0 ? 8 : 7);
        SetTickNow(clock.Now());
        // The keys change as the keyboard changes them, between ticks, now and then.
        if (const uint8_t keys = PilotKeys(tick++); keys != held) {
            HoldKeyBits(keys);
            held = keys;
        }
        RecordTick();
    }
    FinishRecording();
    state.counters["share_of_tick_period"] =
        benchmark::Counter(kTickPeriodMs / 1000.0, benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(VerifyPlanetFiveLevel)->Unit(benchmark::kMillisecond);
BENCHMARK(SetUpPlanetFiveLevelUnseen)->Unit(benchmark::kMillisecond);
BENCHMARK(RecordingATick)->Unit(benchmark::kNanosecond);

BENCHMARK_MAIN();
