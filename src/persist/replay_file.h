#pragma once
// A recorded game (a replay): what starts it, and then, level by level, how the level was
// set up, every tick's time step with the five game keys held in it, and how the level
// ended. A game is its start and its keys: played again from them, every level ends as it
// did (game/replay_check.h).
//
// The file, little-endian throughout:
//
//   magic       16 bytes  "Tarsolan replay\n"
//   format       2 bytes  kReplayFormat
//   chunks      ...       each: length (varint, 1 to kMaxReplayChunk), that many bytes of
//                         items, their CRC-32 (4 bytes)
//
// The first chunk holds the header; the others, joined, the items of the game, in order:
//
//   tick        0SSKKKKK  keys K (kReplayKey bits), a step of 7 + S ms since the last tick
//   long tick   0x85 keys step     any step (varint); keys > 31 is out of range
//   repeat      0x80 n             the last tick n times more
//   shift       0x82 d             the level's timers moved on by d ms before the next tick
//                                  (a pause ended, or the window came back)
//   level start 0x81 ...           ReplayLevelStart; the level's first tick steps from its
//                                  start time
//   level end   0x83 ...           ReplayLevelEnd, after the tick that ended the level
//   game end    0x84 ...           ReplayEnd, the last item
//
// Numbers are varints (seven bits a byte, lowest first); signed ones are zigzagged. The
// game writes a chunk every half second of play, so a killed game loses at most that, and a
// file cut anywhere reads back whole up to its last whole chunk. Such a file, or one that
// ends without the game's end, is incomplete; one that cannot be read says why, in a line.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "persist/custom_ranges.h"

constexpr char kReplayMagic[] = "Tarsolan replay\n";
constexpr size_t kReplayMagicBytes = sizeof kReplayMagic - 1;
constexpr uint16_t kReplayFormat = 1;
// No chunk the game writes comes near this: it holds half a second of play.
constexpr uint32_t kMaxReplayChunk = 1 << 20;
// Nor does any replay: a ten-minute career takes some tens of kilobytes.
constexpr size_t kMaxReplayBytes = 64u << 20;

// The five game keys, as a tick's bits.
constexpr uint8_t kReplayKeyBooster = 1;
constexpr uint8_t kReplayKeyLeft = 2;
constexpr uint8_t kReplayKeyRight = 4;
constexpr uint8_t kReplayKeyShield = 8;
constexpr uint8_t kReplayKeyPowerup = 16;
constexpr uint8_t kReplayKeys = 31;

// The cheats in use, and the options that change play or scoring, as bits.
constexpr uint8_t kReplayCheatNoDamage = 1;
constexpr uint8_t kReplayCheatAllPowerups = 2;
constexpr uint8_t kReplayCheatAltSprites = 4;
constexpr uint8_t kReplayCheats = 7;
constexpr uint8_t kReplayOptionAltimeter = 1;
constexpr uint8_t kReplayOptionShieldBounce = 2;
constexpr uint8_t kReplayOptions = 3;

constexpr int kReplayCustomSettings = kCustomSettingCount;
constexpr int kReplayLoadingStages = 5;
// The level's parameters, as the set-up read them: at most this many numbers.
constexpr size_t kMaxReplayLevelParams = 64;

struct ReplayHeader {
    std::string version;  // the game's, as --version prints it
    int64_t date = 0;     // when the game began, in seconds since 1970
    std::string name;     // the player's, up to 10 characters
    bool custom = false;  // a custom level; else a career
    // A custom level's nine settings, in the custom screen's order, and the state of the
    // random numbers its parameters were drawn from.
    int32_t customSettings[kReplayCustomSettings] = {};
    uint32_t customRandomState = 0;
    uint8_t cheats = 0;   // kReplayCheat bits: in use when the game began
    uint8_t options = 0;  // kReplayOption bits, when the game began
    bool operator==(const ReplayHeader&) const = default;
};

// Where a level's parameters came from.
enum class ReplayParams : uint8_t {
    kGenerated = 0,  // the level generator, from `generatorState`
    kKept = 1,       // the level before's, played again after a lost life
    kCustom = 2,     // the header's custom settings
};

struct ReplayLevelStart {
    int32_t level = 0;  // the game's, as the level began
    int32_t lives = 0;
    int32_t score = 0;
    ReplayParams params = ReplayParams::kGenerated;
    uint32_t generatorState = 0;
    // The parameters as the set-up read them (game/replay_level.h says which is which).
    std::vector<int32_t> levelParams;
    uint32_t seed = 0;    // the set-up's random numbers
    uint8_t options = 0;  // kReplayOption bits, as the set-up read them
    // The moments (on the game's clock) the five loading stages began, and the level began.
    uint32_t stageTimes[kReplayLoadingStages] = {};
    uint32_t startTime = 0;
    bool operator==(const ReplayLevelStart&) const = default;
};

// One tick as it was played: the timers' shift before it, its step and its keys.
struct ReplayTick {
    uint32_t shift = 0;
    uint32_t step = 0;
    uint8_t keys = 0;
    bool operator==(const ReplayTick&) const = default;
};

struct ReplayLevelEnd {
    bool landed = false;
    int32_t hull = 0;
    uint32_t timeMs = 0;  // the level's clock, as the time bonus reads it
    int32_t levelScore = 0;
    int32_t score = 0;  // the game's total
    int32_t lives = 0;
    bool operator==(const ReplayLevelEnd&) const = default;
};

enum class ReplayEnding : uint8_t {
    kGameOver = 0,           // a career's last life lost
    kCustomOver = 1,         // a custom level lost, or landed and its results seen
    kLeftInLevel = 2,        // the player quit, or closed the window, during a level
    kLeftBetweenLevels = 3,  // the same, between two levels
};

struct ReplayEnd {
    ReplayEnding ending = ReplayEnding::kGameOver;
    uint32_t levels = 0;  // how many levels the file holds
    // Left during a level: the craft's hull, the level's clock and the total after its
    // last tick.
    int32_t hull = 0;
    uint32_t timeMs = 0;
    int32_t score = 0;
    bool operator==(const ReplayEnd&) const = default;
};

// A whole replay as read: its levels, each with where its ticks lie among the items.
struct ReplayLevel {
    ReplayLevelStart start;
    size_t ticksFrom = 0;  // offsets into Replay::items
    size_t ticksTo = 0;
    uint64_t ticks = 0;
    std::optional<ReplayLevelEnd> end;
};

struct Replay {
    ReplayHeader header;
    std::vector<uint8_t> items;  // the chunks after the header, joined
    std::vector<ReplayLevel> levels;
    std::optional<ReplayEnd> end;  // absent: the file stops before the game's end
    // Where it stops early when it does, and how: "the recording stops in level 3 after 812
    // ticks" (a kill), "cut inside chunk 12, in level 3 after 812 ticks" (a copy cut short).
    std::string stop;
};

// The bytes of a replay, or why they are not one: one line, for the player.
struct ReplayRead {
    std::optional<Replay> replay;
    std::string problem;
};
ReplayRead ReadReplay(std::span<const uint8_t> bytes);
// The same for a file (a regular one, of at most kMaxReplayBytes).
ReplayRead ReadReplayFile(const std::string& path);

// A level's ticks, one at a time, from the items the reader checked.
class ReplayTicks {
public:
    ReplayTicks(const Replay& replay, const ReplayLevel& level);
    // The next tick; false after the last.
    bool Next(ReplayTick* tick);

private:
    std::span<const uint8_t> items_;
    size_t at_;
    uint64_t repeats_ = 0;
    ReplayTick last_;
};

// The items of a game as it goes, coded small: runs of equal ticks become one tick and a
// repeat. Take() hands over what is coded so far, as the next chunk.
class ReplayEncoder {
public:
    void LevelStart(const ReplayLevelStart& start);
    // The level's timers moved on (a pause ended): written with the next tick.
    void Shift(uint32_t ms);
    void Tick(uint32_t step, uint8_t keys);
    void LevelEnd(const ReplayLevelEnd& end);
    void End(const ReplayEnd& end);
    std::vector<uint8_t> Take();

private:
    void CloseRun();
    std::vector<uint8_t> items_;
    std::optional<ReplayTick> last_;  // the tick a repeat would repeat
    uint64_t repeats_ = 0;
    uint32_t pendingShift_ = 0;
};

// The file's first bytes: the magic, the format and the header's chunk.
std::vector<uint8_t> ReplayFileStart(const ReplayHeader& header);
// One chunk of items as the file holds it.
void AppendReplayChunk(std::vector<uint8_t>* file, std::span<const uint8_t> items);
