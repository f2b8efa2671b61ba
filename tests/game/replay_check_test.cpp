// A level played as the game thread plays it, drawn and heard, with its keys, its time steps,
// a pause and the window hidden a while, and recorded; then played again from the recording,
// unseen, as the check does: every tick leaves the records as the played one did, to the
// last bit of the craft, the obstacles and the random numbers. A recording that differs from
// its game (a key, a parameter) is found out.
#include "game/replay_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/sound_catalogue.h"
#include "game/game_loop.h"
#include "game/level_generator.h"
#include "game/level_setup.h"
#include "game/obstacles/obstacle_tables.h"
#include "game/pause.h"
#include "game/random.h"
#include "game/records.h"
#include "game/replay_level.h"
#include "game/replay_recorder.h"
#include "game/shell_flags.h"
#include "game/tick_clock.h"
#include "level_fixture.h"
#include "platform/display.h"

namespace {

// Everything a tick may change that the rules go on to read, in a few numbers.
struct Moment {
    uint64_t ship = 0;
    uint64_t obstacles = 0;
    uint32_t random = 0;
    int32_t score = 0;
    int32_t lives = 0;
    uint32_t endTick = 0;
    uint32_t startTick = 0;
    int32_t powerupState = 0;
    bool operator==(const Moment&) const = default;
};

void Mix(uint64_t* hash, uint32_t value) {
    *hash = (*hash ^ value) * 1099511628211u;
}
void Mix(uint64_t* hash, float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    Mix(hash, bits);
}

template <typename Table>
void MixDebris(uint64_t* hash, const Table& table) {
    for (const auto& piece : table) {
        if (piece != nullptr) {
            Mix(hash, piece->x);
            Mix(hash, piece->y);
            Mix(hash, static_cast<uint32_t>(piece->alive));
        }
    }
}

Moment Now() {
    Moment moment;
    uint64_t ship = 14695981039346656037u;
    for (float value : {Ship.x.load(), Ship.y.load(), Ship.descent.load(), Ship.fallSpeed.load(),
                        Ship.climbSpeed.load(), Ship.leftSpeed.load(), Ship.rightSpeed.load(),
                        Ship.energy.load()}) {
        Mix(&ship, value);
    }
    for (int32_t value :
         {Ship.hull.load(), Ship.alive.load(), Ship.landed.load(), Ship.inBlackHole.load(),
          Ship.shieldUp.load(), Ship.gearDown.load(), Ship.wreckCol.load(), Ship.wreckRow.load()}) {
        Mix(&ship, static_cast<uint32_t>(value));
    }
    moment.ship = ship;
    uint64_t obstacles = 14695981039346656037u;
    MixDebris(&obstacles, obstacleTables.largeDebris);
    MixDebris(&obstacles, obstacleTables.mediumDebris);
    MixDebris(&obstacles, obstacleTables.smallDebris);
    MixDebris(&obstacles, obstacleTables.meteors);
    moment.obstacles = obstacles;
    moment.random = GameRandState();
    moment.score = Game.score;
    moment.lives = Game.lives;
    moment.endTick = LevelState.endTick;
    moment.startTick = LevelState.startTick;
    moment.powerupState = LevelState.timeFrozen * 1 + LevelState.powerDescent * 2 +
                          LevelState.noBelts * 4 + LevelState.gravControl * 8 +
                          LevelState.scoreMultiplier * 16 + LevelState.randomActive * 64;
    return moment;
}

class ReplayCheckTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        platform::SetWindowActive(true);
        LevelState = LevelStateRecord{};
        Keys = KeysRecord{};
        Game.screen = Screen::kPlaying;
        std::strcpy(Game.playerName, "Tester");
        SetRecording(true);
    }
    void TearDown() override {
        CleanupLevel();
        FinishRecording();
        LevelFixture::TearDown();
        Cheats = CheatsRecord{};
        platform::SetWindowActive(true);
        FixLevelSeed(std::nullopt);
    }

    // The keys a player holds in tick n: sweeps left and right, the booster now and then,
    // the shield and the powerups in bursts.
    static uint8_t KeysOfTick(uint32_t n) {
        uint8_t keys = (n / 90) % 3 == 0 ? kReplayKeyLeft : (n / 90) % 3 == 1 ? kReplayKeyRight : 0;
        if (n % 50 < 18) {
            keys |= kReplayKeyBooster;
        }
        if (n % 400 > 340) {
            keys |= kReplayKeyShield;
        }
        if (n % 150 < 3) {
            keys |= kReplayKeyPowerup;
        }
        return keys;
    }

    // The level set up (and recorded) and played pass by pass as the game thread does, for at
    // most `ticks` play ticks or to its end: a step of 7 or 8 ms, a pause of 1.5 s, the window
    // hidden for 2 s. The records after each play tick.
    std::vector<Moment> PlayRecorded(uint32_t ticks) {
        SetUpLevel();
        std::vector<Moment> moments;
        uint32_t played = 0;
        for (uint32_t pass = 0; played < ticks && !ShellFlags.paramsRequested; ++pass) {
            clock.Advance(pass % 5 == 0 ? 8 : 7);
            if (played == 300 && !LevelState.paused && LevelState.pauseTick == kTimeNotSet) {
                LevelState.pauseTick = clock.Now();  // as the keyboard's Esc
                LevelState.paused = 1;
            }
            if (LevelState.paused && clock.Now() - LevelState.pauseTick >= 1500) {
                ResumeFromPause(clock.Now() - 3);  // the front end's clock, a little behind
            }
            if (played == 700 && !hidden_) {
                hidden_ = true;
                hiddenFor_ = 2000;  // minimised a while
            }
            platform::SetWindowActive(hiddenFor_ == 0);
            hiddenFor_ -= std::min<uint32_t>(hiddenFor_, 7);
            HoldKeyBits(KeysOfTick(played));
            const uint32_t before = LevelState.playTicks;
            GameLoopPass(clock.Now());
            if (LevelState.playTicks != before && !LevelState.resultsShown) {
                ++played;
                moments.push_back(Now());
            }
        }
        ShellFlags.gameRunning = 0;  // the level left where it stands, unless it ended
        CleanupLevel();
        RecordGameThreadEnd();
        return moments;
    }

    // The recording checked unseen: the status, the records after each tick, the lines.
    int Check(const Replay& replay, std::vector<Moment>* moments) {
        UnseenPlay unseen;
        return CheckReplay(
            replay, [&](const std::string& line) { lines.push_back(line); },
            [&] { moments->push_back(Now()); });
    }

    static Replay Recorded() {
        const ReplayRead read = ReadReplayFile(LastRecordingPath());
        EXPECT_TRUE(read.replay.has_value()) << read.problem;
        return read.replay.value_or(Replay{});
    }

    TickClock clock{90000};
    std::vector<std::string> lines;
    bool hidden_ = false;
    uint32_t hiddenFor_ = 0;
};

// The densest level there is: every slider of the custom screen at its highest, ten of every
// powerup, the shield on collisions bouncing.
TEST_F(ReplayCheckTest, TheDensestLevelPlaysAgainUnseenTickForTick) {
    Cheats.allPowerups = 1;
    const CustomSettings densest{5, 5, 600, 50, 200, 10, 25, 25, 25};
    Game.score = 0;
    Game.lives = 1;
    Game.level = 0;
    ShellFlags.customActive = 1;
    const uint32_t randomState = GameRandState();
    ApplyCustomSettings(densest);
    RecordGameStart(densest, randomState);
    const std::vector<Moment> played = PlayRecorded(2500);
    const Replay replay = Recorded();
    ASSERT_EQ(replay.levels.size(), 1u);
    std::vector<Moment> checked;
    const int status = Check(replay, &checked);
    for (const std::string& line : lines) {
        std::printf("  %s\n", line.c_str());
    }
    EXPECT_EQ(status, kReplayMatches);
    ASSERT_EQ(checked.size(), played.size());
    for (size_t i = 0; i < played.size(); ++i) {
        ASSERT_EQ(checked[i], played[i]) << "tick " << i + 1 << " of " << played.size();
    }
    EXPECT_GT(played.size(), 300u) << "past the pause";
}

// A career level of planet 5, its parameters drawn by the generator.
TEST_F(ReplayCheckTest, AGeneratedPlanetFiveLevelPlaysAgainUnseenTickForTick) {
    Game.score = 1200;
    Game.lives = 2;
    Game.level = 31;
    RecordGameStart();
    RecordLevelParams(false, GameRandState());
    GenerateLevel(31);
    const std::vector<Moment> played = PlayRecorded(1500);
    const Replay replay = Recorded();
    ASSERT_EQ(replay.levels.size(), 1u);
    EXPECT_EQ(replay.levels[0].start.params, ReplayParams::kGenerated);
    std::vector<Moment> checked;
    EXPECT_EQ(Check(replay, &checked), kReplayMatches);
    EXPECT_EQ(checked, played);
}

// The same recording with one key changed, or the level made otherwise, does not check.
// The level's layout is fixed (its seed is the clock's otherwise): in a layout whose debris
// the craft meets neither way, a hundred ticks more of the booster change nothing the
// level's end holds (one in six seeds of the clock's).
TEST_F(ReplayCheckTest, ARecordingThatIsNotItsGameIsFoundOut) {
    FixLevelSeed(1);
    Game.score = 0;
    Game.lives = 3;
    Game.level = 1;
    RecordGameStart();
    RecordLevelParams(false, GameRandState());
    GenerateLevel(1);
    PlayRecorded(600);
    const Replay replay = Recorded();
    ASSERT_EQ(replay.levels.size(), 1u);
    std::vector<Moment> unused;
    ASSERT_EQ(Check(replay, &unused), kReplayMatches);

    // The booster held for a hundred ticks more than it was: re-coded as the recorder would.
    ReplayEncoder encoder;
    encoder.LevelStart(replay.levels[0].start);
    ReplayTicks ticks(replay, replay.levels[0]);
    uint32_t n = 0;
    for (ReplayTick tick; ticks.Next(&tick); ++n) {
        encoder.Shift(tick.shift);
        encoder.Tick(tick.step, n >= 100 && n < 200 ? tick.keys | kReplayKeyBooster : tick.keys);
    }
    encoder.End(*replay.end);
    std::vector<uint8_t> file = ReplayFileStart(replay.header);
    AppendReplayChunk(&file, encoder.Take());
    const ReplayRead changed = ReadReplay(file);
    ASSERT_TRUE(changed.replay.has_value()) << changed.problem;
    lines.clear();
    EXPECT_EQ(Check(*changed.replay, &unused), kReplayDiffers);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("as recorded"), std::string::npos) << lines.back();

    Replay otherMeteors = replay;
    otherMeteors.levels[0].start.levelParams[14] += 1;
    lines.clear();
    EXPECT_EQ(Check(otherMeteors, &unused), kReplayDiffers);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("level 1 is made other than recorded: meteors"), std::string::npos)
        << lines[0];
}

}  // namespace
