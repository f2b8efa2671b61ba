/*
 * Translates between the game's live records and the numbers and bits a replay holds. Tables tie
 * keys and cheats to their bits and level parameters to their names, and shared loops walk them,
 * so both directions use one encoding. To play a level again, MakeRecordedLevelParams restores the
 * random state where one was recorded and rebuilds LevelParams, LevelParamsDifference checks the
 * result, and HoldRecordedTick then prepares each tick.
 */
#include "game/replay_level.h"

#include <bit>
#include <cstring>
#include <mutex>

#include "game/pause.h"
#include "game/random.h"
#include "game/records.h"
#include "game/tick_keys.h"
#include "persist/options_file.h"
#include "render/display_surfaces.h"

namespace {

// One number of LevelParams, by its name: a count, a speed (by its bits) or a powerup's
// count.
struct ParamsNumber {
    const char* name;
    // Each row sets one of these three. ValueOf tries count, then speed, and takes the rest as an
    // index into powerups, so a row with none set would read powerups[-1].
    Shared<int32_t> LevelParamsRecord::*count = nullptr;
    Shared<float> LevelParamsRecord::*speed = nullptr;
    int powerup = -1;
};

// The order is part of the recorded data, as the numbers are stored without names. Swapping rows
// would compare old recordings against the wrong parameter; adding or removing one changes the
// count, and LevelParamsDifference then turns them down.
constexpr ParamsNumber kParamsNumbers[] = {
    {"planetscapeHeight", &LevelParamsRecord::planetscapeHeight},
    {"beltDamage", &LevelParamsRecord::beltDamage},
    {"maxFallSpeed", nullptr, &LevelParamsRecord::maxFallSpeed},
    {"maxClimbSpeed", nullptr, &LevelParamsRecord::maxClimbSpeed},
    {"gravity", nullptr, &LevelParamsRecord::gravity},
    {"thrust", nullptr, &LevelParamsRecord::thrust},
    {"minSpeed", nullptr, &LevelParamsRecord::minSpeed},
    {"steerBrake", nullptr, &LevelParamsRecord::steerBrake},
    {"drift", nullptr, &LevelParamsRecord::drift},
    {"largeDebris", &LevelParamsRecord::largeDebris},
    {"mediumDebris", &LevelParamsRecord::mediumDebris},
    {"smallDebris", &LevelParamsRecord::smallDebris},
    {"meteors", &LevelParamsRecord::meteors},
    {"deadmineFields", &LevelParamsRecord::deadmineFields},
    {"photonTurrets", &LevelParamsRecord::photonTurrets},
    {"blackHoles", &LevelParamsRecord::blackHoles},
    {"supernovas", &LevelParamsRecord::supernovas},
    {"storms", &LevelParamsRecord::storms},
    {"stormCapacity", &LevelParamsRecord::stormCapacity},
    {"TimeWarp powerups", nullptr, nullptr, kTimeWarp},
    {"PowerDescent powerups", nullptr, nullptr, kPowerDescent},
    {"NuclearBlast powerups", nullptr, nullptr, kNuclearBlast},
    {"RandomPowerup powerups", nullptr, nullptr, kRandomPowerup},
    {"KillRad powerups", nullptr, nullptr, kKillRad},
    {"GravControl powerups", nullptr, nullptr, kGravControl},
    {"AddHealth powerups", nullptr, nullptr, kAddHealth},
    {"AddEnergy powerups", nullptr, nullptr, kAddEnergy},
    {"ScoreMul powerups", nullptr, nullptr, kScoreMul},
    {"timeBonus", &LevelParamsRecord::timeBonus},
    {"timeLimit", &LevelParamsRecord::timeLimit},
};

// The pictures' names end in the digit of the planet's row they came from ("RAD3",
// "PLANETSCAPE3"): the two numbers before the table's.
constexpr size_t kNameNumbers = 2;
// Two name digits and 30 rows make 32 numbers.
constexpr size_t kLevelParamsNumbers = kNameNumbers + std::size(kParamsNumbers);

// Gives the last character's code, not the digit's value: "RAD3" yields 51 in ASCII. An empty name
// yields 0.
int32_t RowDigit(const char* name) {
    const size_t length = std::strlen(name);
    return length == 0 ? 0 : name[length - 1];
}

int32_t ValueOf(const ParamsNumber& number) {
    if (number.count != nullptr) {
        return LevelParams.*number.count;
    }
    if (number.speed != nullptr) {
        // The float's bits are kept as an integer, so the comparison is exact with no rounding:
        // 3.0f becomes 1077936128, and that is also how a difference prints. The cast first takes
        // the plain float out of its Shared wrapper.
        return std::bit_cast<int32_t>(static_cast<float>(LevelParams.*number.speed));
    }
    return LevelParams.powerups[number.powerup];
}

// Must follow the order LevelParamsNumbers builds: 0 and 1 are the names, and 2 is the table's
// first row, planetscapeHeight.
const char* NameOf(size_t index) {
    return index == 0   ? "beltName"
           : index == 1 ? "planetscapeName"
                        : kParamsNumbers[index - kNameNumbers].name;
}

// A flag of a record (a key held, a cheat in use) as a bit.
template <typename Record>
struct FlagBit {
    Shared<int32_t> Record::*flag;
    uint8_t bit;
};

constexpr FlagBit<KeysRecord> kKeyBits[] = {
    {&KeysRecord::booster, kReplayKeyBooster}, {&KeysRecord::left, kReplayKeyLeft},
    {&KeysRecord::right, kReplayKeyRight},     {&KeysRecord::shield, kReplayKeyShield},
    {&KeysRecord::powerup, kReplayKeyPowerup},
};

constexpr FlagBit<CheatsRecord> kCheatBits[] = {
    {&CheatsRecord::noDamage, kReplayCheatNoDamage},
    {&CheatsRecord::allPowerups, kReplayCheatAllPowerups},
    {&CheatsRecord::altSprites, kReplayCheatAltSprites},
};

// N comes from the table itself, so a new row is picked up here and in SetBits without a count to
// change.
template <typename Record, size_t N>
uint8_t BitsOf(const Record& record, const FlagBit<Record> (&flags)[N]) {
    uint8_t bits = 0;
    for (const FlagBit<Record>& flag : flags) {
        bits |= (record.*flag.flag) ? flag.bit : 0;
    }
    return bits;
}

template <typename Record, size_t N>
void SetBits(Record* record, uint8_t bits, const FlagBit<Record> (&flags)[N]) {
    for (const FlagBit<Record>& flag : flags) {
        // Writes 0 as well as 1, so a key missing from this tick's bits is released instead of
        // staying held from the last. Bits with no row in the table are ignored.
        record->*flag.flag = (bits & flag.bit) ? 1 : 0;
    }
}

// Shared by both OptionBits overloads, so the live options and a level's start are encoded alike;
// any value other than 0 counts as on.
uint8_t OptionBits(int32_t altimeter, int32_t shieldBounce) {
    return static_cast<uint8_t>((altimeter ? kReplayOptionAltimeter : 0) |
                                (shieldBounce ? kReplayOptionShieldBounce : 0));
}

}  // namespace

uint8_t HeldKeyBits() {
    // Reads the keys from TickKeys(), whereas HoldKeyBits writes to Keys.
    return BitsOf(TickKeys(), kKeyBits);
}

void HoldKeyBits(uint8_t bits) {
    SetBits(&Keys, bits, kKeyBits);
}

uint8_t CheatBits() {
    return BitsOf(Cheats, kCheatBits);
}

void SetCheatBits(uint8_t bits) {
    SetBits(&Cheats, bits, kCheatBits);
}

uint8_t OptionBits() {
    return OptionBits(Options.altimeter, Options.shieldBounce);
}

uint8_t OptionBits(const LevelStart& start) {
    return OptionBits(start.altimeter, start.shieldBounce);
}

// Only position links a slot to its setting, so this order and the one in PutCustomSettings must
// change together.
CustomSettings CustomSettingsOf(const ReplayHeader& header) {
    const int32_t* s = header.customSettings;
    return {s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], s[8]};
}

void PutCustomSettings(const CustomSettings& settings, ReplayHeader* header) {
    const int32_t values[kReplayCustomSettings] = {
        settings.radiationBelts, settings.gravity,       settings.debris,
        settings.spaceStorms,    settings.meteors,       settings.deadmineFields,
        settings.blackHoles,     settings.photonTurrets, settings.supernovas,
    };
    std::memcpy(header->customSettings, values, sizeof values);
}

std::vector<int32_t> LevelParamsNumbers() {
    std::vector<int32_t> numbers = {RowDigit(LevelParams.beltName),
                                    RowDigit(LevelParams.planetscapeName)};
    for (const ParamsNumber& number : kParamsNumbers) {
        numbers.push_back(ValueOf(number));
    }
    return numbers;
}

std::string LevelParamsDifference(const std::vector<int32_t>& recorded) {
    // The size is checked first because the loop uses one index for both lists and for NameOf; a
    // longer recording would run past the end of all three.
    if (recorded.size() != kLevelParamsNumbers) {
        return "the recording holds " + std::to_string(recorded.size()) + " of its " +
               std::to_string(kLevelParamsNumbers) + " parameters";
    }
    const std::vector<int32_t> now = LevelParamsNumbers();
    std::string difference;
    for (size_t i = 0; i < recorded.size(); ++i) {
        if (now[i] != recorded[i]) {
            // Lists every parameter that differs, as in "meteors 4, recorded 5, storms 1, recorded
            // 2"; an empty result means they all agree.
            difference += std::string(difference.empty() ? "" : ", ") + NameOf(i) + " " +
                          std::to_string(now[i]) + ", recorded " + std::to_string(recorded[i]);
        }
    }
    return difference;
}

// The reverse of PutLevelStart: the option bits become separate 0 or 1 fields again. A field added
// to one of the two needs its partner in the other.
LevelStart LevelStartOf(const ReplayLevelStart& recorded) {
    LevelStart start;
    start.seed = recorded.seed;
    start.altimeter = (recorded.options & kReplayOptionAltimeter) ? 1 : 0;
    start.shieldBounce = (recorded.options & kReplayOptionShieldBounce) ? 1 : 0;
    std::memcpy(start.stageTimes, recorded.stageTimes, sizeof start.stageTimes);
    start.startTime = recorded.startTime;
    return start;
}

void PutLevelStart(const LevelStart& start, ReplayLevelStart* recorded) {
    recorded->seed = start.seed;
    recorded->options = OptionBits(start);
    std::memcpy(recorded->stageTimes, start.stageTimes, sizeof recorded->stageTimes);
    recorded->startTime = start.startTime;
}

// The random state belongs to the calling thread, so the seeding and the making of the parameters
// must stay on the same one.
void MakeRecordedLevelParams(const ReplayHeader& header, const ReplayLevelStart& level) {
    switch (level.params) {
        case ReplayParams::kGenerated:
            // The state goes in right before the parameters are made; a random number drawn in
            // between would shift all the later ones.
            GameSrand(level.generatorState);
            MakeCareerLevelParams(false);
            break;
        case ReplayParams::kKept:
            MakeCareerLevelParams(true);
            break;
        case ReplayParams::kCustom:
            // A custom level takes its random state from the header, not from the level's own
            // generatorState.
            GameSrand(header.customRandomState);
            ApplyCustomSettings(CustomSettingsOf(header));
            break;
    }
}

void HoldRecordedTick(const ReplayTick& tick) {
    // One lock covers both the shift and the keys, and it is let go on return, before the caller
    // plays the tick.
    std::lock_guard<std::mutex> screen(BackBufferLock());
    // The timers move before the tick is played, so the tick already measures from the shifted
    // times.
    if (tick.shift != 0) {
        ShiftLevelTimers(tick.shift);
    }
    HoldKeyBits(tick.keys);
}
