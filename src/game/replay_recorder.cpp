/*
 * Turns calls from several threads into one stream of encoded records, one file per game. Begin
 * opens the file and fills `current`; a level start opens a level, ticks and timer shifts are
 * added only while it is open, and its end closes it. Finish writes the game's last record,
 * renames the file and clears `current`. The Record functions do nothing when there is no
 * recording, or when the level is not in the state they need. The helpers in the unnamed namespace
 * expect the caller to hold the mutex.
 */
#include "game/replay_recorder.h"

#include <ctime>
#include <memory>
#include <mutex>
#include <optional>

#include "game/records.h"
#include "game/replay_level.h"
#include "game/shell_flags.h"
#include "game/tick_time.h"
#include "persist/replay_file.h"
#include "persist/replay_folder.h"
#include "persist/replay_writer.h"

#ifndef TARSOLAN_VERSION
#error "TARSOLAN_VERSION comes from the project's version in CMakeLists.txt"
#endif

namespace {

// A chunk goes to the file after this much of the game's time: a kill loses no more.
constexpr uint32_t kChunkMs = 500;
constexpr char kDefaultName[] = "Player";

// The game being recorded.
struct Recording {
    std::unique_ptr<ReplayWriter> writer;
    ReplayEncoder encoder;
    ReplayHeader header;
    // Read once, in Finish, for the file's name, so it has to be set before the game thread's end
    // is recorded.
    bool highScore = false;
    // Where the next level's parameters come from, as the main thread made them.
    ReplayParams params = ReplayParams::kGenerated;
    uint32_t generatorState = 0;
    bool levelOpen = false;
    uint32_t levels = 0;     // begun so far
    uint32_t lastTick = 0;   // the last tick's time, or the level's start
    uint32_t lastChunk = 0;  // when the last chunk went to the file
    std::optional<ReplayLevelEnd> lastEnd;
};

// Not recursive: Seal, Begin and Finish must not lock it again, and no public function here may
// call another.
std::mutex mutex;  // guards what follows; the calls come from several threads
bool recordingOn = true;
std::optional<Recording> current;
std::string lastPath;

// Hands the writer what the encoder has gathered and restarts the chunk interval.
void Seal(Recording& recording) {
    recording.writer->Write(recording.encoder.Take());
    recording.lastChunk = TickNow();
}

// How a game that ended between levels came to its end.
ReplayEnding EndingBetweenLevels(const Recording& recording) {
    const std::optional<ReplayLevelEnd>& last = recording.lastEnd;
    // A custom game is over after its level, landed or not. One left before its level ended has no
    // lastEnd and falls through to kLeftBetweenLevels.
    if (recording.header.custom && last.has_value()) {
        return ReplayEnding::kCustomOver;
    }
    if (last.has_value() && !last->landed && last->lives == 0) {
        return ReplayEnding::kGameOver;
    }
    return ReplayEnding::kLeftBetweenLevels;
}

// The game's end written, the file finished and named for the score, the folder tidied.
void Finish() {
    // The reference is valid only up to current.reset() below.
    Recording& recording = *current;
    ReplayEnd end;
    // A level still open means the game was left in it; otherwise the last level's outcome
    // decides.
    end.ending = recording.levelOpen ? ReplayEnding::kLeftInLevel : EndingBetweenLevels(recording);
    end.levels = recording.levels;
    end.hull = Ship.hull;
    end.score = Game.score;
    recording.encoder.End(end);
    recording.writer->Write(recording.encoder.Take());
    ReplayName name;
    name.date = recording.header.date;
    name.player = recording.header.name;
    name.custom = recording.header.custom;
    name.score = Game.score;
    name.highScore = recording.highScore;
    const std::string folder = ReplayFolder();
    recording.writer->Finish(folder + "/" + ReplayFileName(name));
    // Read before the reset, which destroys the writer.
    lastPath = recording.writer->path();  // its first name, should the rename fail
    current.reset();
    KeepReplays(folder);
}

void Begin(ReplayHeader header) {
    // A game still being recorded is finished first, even if recording has been switched off since
    // it began.
    if (current.has_value()) {
        Finish();
    }
    if (!recordingOn) {
        return;
    }
    header.version = TARSOLAN_VERSION;
    header.date = static_cast<int64_t>(std::time(nullptr));
    header.name = Game.playerName[0] != '\0' ? Game.playerName : kDefaultName;
    header.cheats = CheatBits();
    header.options = OptionBits();
    ReplayName name;
    name.date = header.date;
    name.player = header.name;
    name.custom = header.custom;
    // The header goes into the file's start here, so every field must be set by now. It is moved
    // into `current` only after this use.
    std::unique_ptr<ReplayWriter> writer =
        ReplayWriter::Create(ReplayFolder() + "/" + ReplayFileName(name), ReplayFileStart(header));
    if (writer == nullptr) {
        return;  // recording is silent: a user dir that takes no file records nothing
    }
    current.emplace();
    current->writer = std::move(writer);
    current->header = std::move(header);
    current->params = current->header.custom ? ReplayParams::kCustom : ReplayParams::kGenerated;
}

}  // namespace

void SetRecording(bool on) {
    std::lock_guard<std::mutex> lock(mutex);
    recordingOn = on;
}

void RecordGameStart() {
    std::lock_guard<std::mutex> lock(mutex);
    Begin(ReplayHeader{});
}

void RecordGameStart(const CustomSettings& settings, uint32_t randomState) {
    std::lock_guard<std::mutex> lock(mutex);
    ReplayHeader header;
    header.custom = true;
    PutCustomSettings(settings, &header);
    header.customRandomState = randomState;
    Begin(std::move(header));
}

void RecordLevelParams(bool kept, uint32_t generatorState) {
    std::lock_guard<std::mutex> lock(mutex);
    // A custom level's parameters come from the header's settings and random state, so this call
    // is ignored for one.
    if (current.has_value() && !current->header.custom) {
        current->params = kept ? ReplayParams::kKept : ReplayParams::kGenerated;
        current->generatorState = generatorState;
    }
}

void RecordLevelStart(const LevelStart& start) {
    std::lock_guard<std::mutex> lock(mutex);
    // A second start while a level is open is dropped, so levels in the file never nest.
    if (!current.has_value() || current->levelOpen) {
        return;
    }
    Recording& recording = *current;
    ReplayLevelStart level;
    level.level = Game.level;
    level.lives = Game.lives;
    level.score = Game.score;
    level.params = recording.params;
    level.generatorState = recording.generatorState;
    level.levelParams = LevelParamsNumbers();
    PutLevelStart(start, &level);
    recording.encoder.LevelStart(level);
    recording.levelOpen = true;
    ++recording.levels;
    // The first tick's step is measured from the level's own start time, not from this call.
    recording.lastTick = start.startTime;
    // Sent at once rather than with the first ticks, which also starts the chunk interval afresh.
    Seal(recording);
}

void RecordTick() {
    std::lock_guard<std::mutex> lock(mutex);
    if (!current.has_value() || !current->levelOpen) {
        return;
    }
    Recording& recording = *current;
    const uint32_t now = TickNow();
    // The step is the time since the tick before: 1000 then 1016 gives 16. Being unsigned, the
    // difference stays right when the clock wraps past 32 bits.
    recording.encoder.Tick(now - recording.lastTick, HeldKeyBits());
    recording.lastTick = now;
    // With the last chunk at 1000, a tick at 1490 only gathers, and one at 1506 sends them all.
    if (now - recording.lastChunk >= kChunkMs) {
        Seal(recording);
    }
}

void RecordTimersShifted(uint32_t ms) {
    std::lock_guard<std::mutex> lock(mutex);
    if (current.has_value() && current->levelOpen) {
        // Not sealed here; the shift leaves with the next chunk.
        current->encoder.Shift(ms);
    }
}

void RecordLevelEnd() {
    std::lock_guard<std::mutex> lock(mutex);
    if (!current.has_value() || !current->levelOpen) {
        return;
    }
    Recording& recording = *current;
    ReplayLevelEnd end;
    end.landed = Ship.landed != 0;
    end.hull = Ship.hull;
    end.timeMs = LevelState.endTick - LevelState.startTick;
    end.levelScore = Game.score - LevelState.startScore;
    end.score = Game.score;
    end.lives = Game.lives;
    recording.encoder.LevelEnd(end);
    recording.levelOpen = false;
    // Kept for EndingBetweenLevels, in case no further level starts.
    recording.lastEnd = end;
    recording.params = ReplayParams::kKept;  // unless the main thread makes new ones
    Seal(recording);
}

void RecordHighScore(bool entered) {
    std::lock_guard<std::mutex> lock(mutex);
    if (current.has_value()) {
        current->highScore = entered;
    }
}

void RecordGameThreadEnd() {
    std::lock_guard<std::mutex> lock(mutex);
    if (!current.has_value()) {
        return;
    }
    // Another level follows when one is asked for and the game still runs.
    const bool goesOn =
        ShellFlags.gameRunning && (ShellFlags.levelRequested || ShellFlags.customRequested);
    // A level still open at this point never reached its end, so the game is finished whatever was
    // requested. Between levels the recording stays open for the next one.
    if (current->levelOpen || !goesOn) {
        Finish();
    }
}

void FinishRecording() {
    std::lock_guard<std::mutex> lock(mutex);
    if (current.has_value()) {
        Finish();
    }
}

std::string RecordingPath() {
    std::lock_guard<std::mutex> lock(mutex);
    return current.has_value() ? current->writer->path() : std::string();
}

std::string LastRecordingPath() {
    std::lock_guard<std::mutex> lock(mutex);
    return lastPath;
}
