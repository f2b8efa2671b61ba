/*
 * Plays a recording through the game's own set-up and tick code and compares what comes out with
 * what was recorded. CheckReplay resets the global records once, then runs one LevelCheck after
 * another in recorded order, because level, lives and score carry over in Game. Within a level the
 * parameters are made and compared first; only then is the level set up, ticked and cleaned up.
 * The outcome is read from Ship, Game and LevelState before the clean-up, and the first level that
 * differs stops the check.
 */
#include "game/replay_check.h"

#include <cstdio>

#include "game/flow.h"
#include "game/game_loop.h"
#include "game/level_setup.h"
#include "game/records.h"
#include "game/replay_level.h"
#include "game/replay_recorder.h"
#include "game/shell_flags.h"
#include "game/view.h"
#include "persist/replay_folder.h"
#include "platform/display.h"
#include "platform/printable.h"
#include "render/display_surfaces.h"
#include "render/pixel_format.h"

namespace {

// The 5-6-5 layout's green and blue masks.
constexpr uint32_t kGreenMask = 0x07E0;
constexpr uint32_t kBlueMask = 0x001F;
constexpr double kMsPerSecond = 1000.0;

// For display only: 12345 ms reads "12.3 s". Compare gets the whole milliseconds, so two times
// that print alike can still differ.
std::string Seconds(uint32_t ms) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", ms / kMsPerSecond);
    return text;
}

std::string LevelName(const ReplayHeader& header, int32_t level) {
    return header.custom ? "the custom level" : "level " + std::to_string(level);
}

// What a level came to, as the check found it or the recording holds it.
struct Outcome {
    bool landed = false;
    int32_t hull = 0;
    uint32_t timeMs = 0;
    int32_t levelScore = 0;
    int32_t score = 0;
    int32_t lives = 0;
};

// The values reach Outcome's fields by position, so a change to the order of those fields must be
// made here too.
Outcome Recorded(const ReplayLevelEnd& end) {
    return {end.landed, end.hull, end.timeMs, end.levelScore, end.score, end.lives};
}

// The level as its last tick left it. Its clock stopped at the landing or the loss; a level
// left while it ran has the time of its last tick.
Outcome Found(uint32_t lastTick) {
    Outcome found;
    found.landed = Ship.landed != 0;
    found.hull = Ship.hull;
    const uint32_t end = LevelState.endTick != kTimeNotSet ? LevelState.endTick.load() : lastTick;
    // The unsigned subtraction stays right when the clock wraps past its top. Read as signed, an
    // end before the start comes out negative and counts as 0: start 1000 and end 990 give -10, so
    // 0.
    const int32_t time = static_cast<int32_t>(end - LevelState.startTick);
    found.timeMs = time < 0 ? 0 : static_cast<uint32_t>(time);
    found.levelScore = Game.score - LevelState.startScore;
    found.score = Game.score;
    found.lives = Game.lives;
    return found;
}

std::string Line(const std::string& level, const char* how, const Outcome& outcome) {
    return level + "  " + how + "  hull " + std::to_string(outcome.hull) + "  time " +
           Seconds(outcome.timeMs) + "  score " + std::to_string(outcome.levelScore) + "  total " +
           std::to_string(outcome.score);
}

// Adds nothing when the numbers agree, so an empty string means no difference. Both sides widen to
// int64_t, which holds the unsigned times and the signed scores unchanged. Two differences read
// "hull 40, recorded 55; lives 2, recorded 3".
void Compare(std::string* differences, const char* what, int64_t found, int64_t recorded) {
    if (found != recorded) {
        *differences += std::string(differences->empty() ? "" : "; ") + what + " " +
                        std::to_string(found) + ", recorded " + std::to_string(recorded);
    }
}

std::string Differences(const Outcome& found, const Outcome& recorded) {
    std::string differences;
    // This one assigns instead of appending, so it has to come first; the calls below then see a
    // string that is not empty and put "; " before their own part.
    if (found.landed != recorded.landed) {
        differences = std::string(found.landed ? "landed" : "lost") + ", recorded " +
                      (recorded.landed ? "landed" : "lost");
    }
    Compare(&differences, "hull", found.hull, recorded.hull);
    Compare(&differences, "time (ms)", found.timeMs, recorded.timeMs);
    Compare(&differences, "score", found.levelScore, recorded.levelScore);
    Compare(&differences, "total", found.score, recorded.score);
    Compare(&differences, "lives", found.lives, recorded.lives);
    return differences;
}

// The records as the recorded game began: nothing held, the cheats it was played with.
void StartGame(const ReplayHeader& header) {
    ShowScreen(Screen::kPlaying);
    // Fresh records drop whatever an earlier game left behind. Game is not reset here: Begins
    // fills in its level, lives and score from the first recorded level.
    Keys = KeysRecord{};
    LevelState = LevelStateRecord{};
    SetCheatBits(header.cheats);
}

// One level checked: made, set up and ticked as recorded.
class LevelCheck {
public:
    LevelCheck(const Replay& replay, size_t index,
               const std::function<void(const std::string&)>& say,
               const std::function<void()>& afterTick)
        : replay_(replay),
          level_(replay.levels[index]),
          index_(index),
          say_(say),
          afterTick_(afterTick),
          name_(LevelName(replay.header, level_.start.level)) {}

    int Run() {
        // Nothing has been set up when Begins fails, so this return skips CleanupLevel. After the
        // set-up the clean-up runs whatever Tick returns.
        if (!Begins()) {
            return kReplayDiffers;
        }
        SetUpUnseenLevel(LevelStartOf(level_.start));
        const int status = Tick();
        CleanupLevel();
        return status;
    }

private:
    // The game reaches the level as the recording did: the same level, lives and score, and
    // parameters made the same.
    bool Begins() {
        const ReplayLevelStart& start = level_.start;
        // The first level has no earlier play to follow from, so its recorded start is taken as
        // given. Later levels must arrive at theirs through the levels played before, and a
        // mismatch here means the games have already parted.
        if (index_ == 0) {
            Game.level = start.level;
            Game.lives = start.lives;
            Game.score = start.score;
        } else if (Game.level != start.level || Game.lives != start.lives ||
                   Game.score != start.score) {
            say_("the game goes on to level " + std::to_string(Game.level) + " with " +
                 std::to_string(Game.lives) + " lives and a total of " +
                 std::to_string(Game.score) + ", the recording to level " +
                 std::to_string(start.level) + " with " + std::to_string(start.lives) +
                 " lives and " + std::to_string(start.score));
            return false;
        }
        MakeRecordedLevelParams(replay_.header, start);
        // Compared before the set-up, so a level generated differently is reported by the
        // parameter's name and not as some later difference in hull or score.
        const std::string difference = LevelParamsDifference(start.levelParams);
        if (!difference.empty()) {
            say_(name_ + " is made other than recorded: " + difference);
            return false;
        }
        // The level runs as its thread runs it; its end asks for the next one's parameters.
        LevelParamsMade();
        LevelStarting(replay_.header.custom);
        return true;
    }

    // Rebuilds the clock by adding each recorded step to the start time: a start of 5000 with
    // steps of 16 and 17 plays ticks at 5016 and 5033. No real clock is read here.
    int Tick() {
        ReplayTicks ticks(replay_, level_);
        ReplayTick tick;
        uint32_t now = level_.start.startTime;
        uint64_t done = 0;
        bool ended = false;
        while (ticks.Next(&tick)) {
            // Tested at the top, so it fires only when the recording has a further tick after the
            // end. With 300 ticks recorded, an end in tick 299 is reported here as the 300th is
            // read; an end in tick 300 leaves the loop and goes to Ends.
            if (ended) {
                say_(name_ + " ends in tick " + std::to_string(done) + " of its " +
                     std::to_string(level_.ticks) +
                     " recorded: " + Line(name_, Ship.landed ? "landed" : "lost", Found(now)));
                return kReplayDiffers;
            }
            // Keys and timer shift must be in place before PlayTickAt, since they belong to the
            // tick about to run.
            HoldRecordedTick(tick);
            now += tick.step;
            PlayTickAt(now);
            ++done;
            ended = ShellFlags.paramsRequested != 0;
            // The callback is optional, and calling an empty std::function would throw.
            if (afterTick_) {
                afterTick_();
            }
        }
        return Ends(ended, Found(now));
    }

    // Judges the level by what the recording holds for it: a recorded end is compared in full, a
    // game left during the level by hull and total, and a recording with neither has nothing to
    // compare and matches.
    int Ends(bool ended, const Outcome& found) {
        if (level_.end.has_value()) {
            const Outcome recorded = Recorded(*level_.end);
            if (!ended) {
                say_(name_ + " does not end in its " + std::to_string(level_.ticks) +
                     " recorded ticks, where it did: " +
                     Line(name_, recorded.landed ? "landed" : "lost", recorded));
                return kReplayDiffers;
            }
            say_(Line(name_, found.landed ? "landed" : "lost", found));
            const std::string differences = Differences(found, recorded);
            if (!differences.empty()) {
                say_(name_ + " does not end as recorded: " + differences);
                return kReplayDiffers;
            }
            return kReplayMatches;
        }
        const std::optional<ReplayEnd>& end = replay_.end;
        if (end.has_value() && end->ending == ReplayEnding::kLeftInLevel) {
            say_(Line(name_, "left", found));
            std::string differences;
            // Only these two are checked for a level that was left; the time in the line above is
            // shown but not compared.
            Compare(&differences, "hull", found.hull, end->hull);
            Compare(&differences, "total", found.score, end->score);
            if (!differences.empty()) {
                say_(name_ + " is not left as recorded: " + differences);
                return kReplayDiffers;
            }
            return kReplayMatches;
        }
        // The temporary string lasts until the whole expression is done, so the pointer handed to
        // Line stays valid. If the replay has no end, CheckReplay goes on to report it as
        // incomplete.
        say_(Line(name_, ("cut after tick " + std::to_string(level_.ticks)).c_str(), found));
        return kReplayMatches;
    }

    // References, not copies: the replay and both callbacks must outlive this object. CheckReplay
    // keeps to that by using each LevelCheck within a single statement.
    const Replay& replay_;
    const ReplayLevel& level_;
    size_t index_;
    const std::function<void(const std::string&)>& say_;
    const std::function<void()>& afterTick_;
    std::string name_;
};

// Needs replay.end to be set, which CheckReplay tests first, and at least one level when the game
// was left during one.
std::string HowItEnded(const Replay& replay) {
    const ReplayEnd& end = *replay.end;
    switch (end.ending) {
        case ReplayEnding::kGameOver:
            return "game over";
        case ReplayEnding::kCustomOver:
            return "the custom level over";
        case ReplayEnding::kLeftInLevel:
            return "left during " + LevelName(replay.header, replay.levels.back().start.level);
        case ReplayEnding::kLeftBetweenLevels:
            return "left between levels";
    }
    // Reached only by an ending that the switch does not name.
    return std::string();
}

std::string Described(const ReplayHeader& header) {
    const std::string when = LocalDate(header.date, "%Y-%m-%d %H:%M");
    std::string line = platform::Printable(header.name) +
                       (header.custom ? ", a custom level" : ", a career") + ", played " + when +
                       " on Tarsolan " + platform::Printable(header.version);
    if (header.cheats != 0) {
        line += ", with a cheat code";
    }
    return line;
}

}  // namespace

UnseenPlay::UnseenPlay(bool drawn)
    : backBuffer_(platform::Surface::Create(kScreenWidth, kScreenHeight)),
      before_(backBuffer),
      windowActiveBefore_(platform::WindowActive()) {
    InitPixelFormatFromMasks(kGreenMask, kBlueMask);
    backBuffer = backBuffer_.get();
    platform::SetWindowActive(true);
    SetDrawingOn(drawn);
}

UnseenPlay::~UnseenPlay() {
    // The global pointer goes back before the members are destroyed, which happens after this
    // body, so it never points at the freed surface.
    backBuffer = before_;
    platform::SetWindowActive(windowActiveBefore_);
    // Drawing ends up on whatever it was before; only the back buffer and the window's state are
    // remembered.
    SetDrawingOn(true);
}

int CheckReplay(const Replay& replay, const std::function<void(const std::string&)>& say,
                const std::function<void()>& afterTick) {
    StartGame(replay.header);
    // Order matters: each level starts from the Game values the one before it left.
    for (size_t i = 0; i < replay.levels.size(); ++i) {
        const int status = LevelCheck(replay, i, say, afterTick).Run();
        if (status != kReplayMatches) {
            return status;
        }
    }
    // Reached only when every level matched, so a cut recording that also differs returns
    // kReplayDiffers, not kReplayIncomplete.
    if (!replay.end.has_value()) {
        say("incomplete: " + replay.stop);
        return kReplayIncomplete;
    }
    say("total " + std::to_string(Game.score) + " after " + std::to_string(replay.levels.size()) +
        (replay.levels.size() == 1 ? " level: " : " levels: ") + HowItEnded(replay));
    return kReplayMatches;
}

std::optional<Replay> ReadReplayOrSay(const std::string& path) {
    ReplayRead read = ReadReplayFile(path);
    if (!read.replay.has_value()) {
        std::fprintf(stderr, "tarsolan: %s: %s\n", platform::Printable(path).c_str(),
                     read.problem.c_str());
    }
    // A member of a local object is not moved by itself on return; without std::move the whole
    // replay would be copied.
    return std::move(read.replay);
}

int VerifyReplayFile(const std::string& path) {
    const std::optional<Replay> replay = ReadReplayOrSay(path);
    if (!replay.has_value()) {
        return kReplayUnreadable;
    }
    SetRecording(false);
    // Lives until the function returns, so the drawing state it sets covers the whole check.
    UnseenPlay unseen;
    std::printf("%s\n", Described(replay->header).c_str());
    return CheckReplay(*replay, [](const std::string& line) {
        std::printf("%s\n", line.c_str());
        // Flushed a line at a time, so progress shows as each level ends even when the output goes
        // to a pipe or a file.
        std::fflush(stdout);
    });
}
