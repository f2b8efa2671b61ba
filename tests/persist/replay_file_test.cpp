/*
 * Tests the replay format by coding games in memory and reading them back. A sample game goes
 * through the encoder, whose items are sealed into checksummed chunks behind a header chunk, and
 * the reader must return the same header, levels, ticks and end. Other tests cut the bytes at
 * every length or build faulty items by hand. A file is either refused, with a one-line problem,
 * or read as a replay, with a stop reason when it is incomplete. Ticks are not stored in the
 * replay's levels as a list; a separate reader steps through them.
 */
#include "persist/replay_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

// A small game as the recorder codes it: level 1 lost after a pause, played again and
// landed, then the game over is not reached: the player leaves during level 2.
struct Sample {
    ReplayHeader header;
    std::vector<ReplayLevelStart> starts;
    std::vector<std::vector<ReplayTick>> ticks;
    // Matched to the starts by index. It is one shorter when the player leaves inside the last
    // level, which then has no end.
    std::vector<ReplayLevelEnd> ends;
    ReplayEnd end;
};

// Only generated parameters carry a generator state; for kept and custom ones it stays 0. The
// times count from `at`, with the loading stages 40 apart and the start 2300 after it.
ReplayLevelStart Start(int32_t level, ReplayParams params, uint32_t at) {
    ReplayLevelStart start;
    start.level = level;
    start.lives = 3;
    start.params = params;
    start.generatorState = params == ReplayParams::kGenerated ? 0xDEADBEEF : 0;
    start.levelParams = {1, -2, 300000, 0x3C23D70A};
    start.seed = 1767300000;
    start.options = kReplayOptionAltimeter | kReplayOptionShieldBounce;
    for (int stage = 0; stage < kReplayLoadingStages; ++stage) {
        start.stageTimes[stage] = at + 40 * stage;
    }
    start.startTime = at + 2300;
    return start;
}

// The generator's sequence is fixed by the C++ standard, so a seed gives the same ticks on every
// platform. The count must be at least 1, because the special ticks are set by index after the
// loop: with 900 ticks they are numbers 450, 300 and 225.
std::vector<ReplayTick> Ticks(uint32_t count, uint32_t seed) {
    std::mt19937 draw(seed);
    std::vector<ReplayTick> ticks;
    uint8_t keys = 0;
    for (uint32_t i = 0; i < count; ++i) {
        ReplayTick tick;
        // The first step is 1; after it steps are 7, with about one in ten an 8. The keys change
        // about once in 60 ticks, which leaves runs of equal ticks for the encoder to shorten.
        tick.step = i == 0 ? 1 : 7 + (draw() % 10 == 0 ? 1 : 0);
        if (draw() % 60 == 0) {
            keys = static_cast<uint8_t>(draw() & kReplayKeys);
        }
        tick.keys = keys;
        ticks.push_back(tick);
    }
    ticks[count / 2].shift = 12345;  // a pause
    // The step counts the whole time passed and the shift the part of it that was paused, so 12352
    // less 12345 leaves an ordinary step of 7. The hidden tick below leaves 8 in the same way.
    ticks[count / 2].step = 12345 + 7;
    ticks[count / 3].step = 4000000;  // a long time hidden
    ticks[count / 3].shift = 4000000 - 8;
    ticks[count / 4].step = 11;  // past the short steps
    return ticks;
}

Sample MakeSample() {
    Sample game;
    game.header.version = "1.0";
    game.header.date = 1767300000;
    game.header.name = "Pilot";
    game.header.cheats = kReplayCheatAllPowerups;
    game.header.options = kReplayOptionAltimeter;
    // The first level starts 4096 below the top of the 32-bit range, so times that large have to
    // survive the coding.
    game.starts = {Start(1, ReplayParams::kGenerated, 0xFFFFF000),
                   Start(1, ReplayParams::kKept, 50000), Start(2, ReplayParams::kGenerated, 90000)};
    game.starts[1].lives = 2;
    game.starts[2].lives = 2;
    game.starts[2].score = 37;
    game.ticks = {Ticks(900, 1), Ticks(3300, 2), Ticks(200, 3)};
    ReplayLevelEnd lost;
    lost.landed = false;
    lost.hull = -4;
    lost.timeMs = 6300;
    lost.lives = 2;
    ReplayLevelEnd landed;
    landed.landed = true;
    landed.hull = 94;
    landed.timeMs = 23100;
    landed.levelScore = 37;
    landed.score = 37;
    landed.lives = 2;
    game.ends = {lost, landed};
    game.end.ending = ReplayEnding::kLeftInLevel;
    // Counts the level starts, the lost first try included, and not the levels landed. The reader
    // refuses a file whose count differs from the levels it holds.
    game.end.levels = 3;
    game.end.hull = 88;
    game.end.score = 37;
    return game;
}

// The file the game writes: a chunk each `ticksAChunk` ticks and at each level's start and
// end, as the recorder seals them.
std::vector<uint8_t> Coded(const Sample& game, size_t ticksAChunk = 70) {
    // The header is a chunk of its own, so it is chunk 1 in the reader's messages and the first
    // level's start is in chunk 2.
    std::vector<uint8_t> file = ReplayFileStart(game.header);
    ReplayEncoder encoder;
    auto seal = [&] { AppendReplayChunk(&file, encoder.Take()); };
    for (size_t level = 0; level < game.starts.size(); ++level) {
        encoder.LevelStart(game.starts[level]);
        seal();
        for (size_t i = 0; i < game.ticks[level].size(); ++i) {
            const ReplayTick& tick = game.ticks[level][i];
            if (tick.shift != 0) {
                // The shift goes in just before the tick it belongs to, with no seal between them:
                // the reader refuses a shift that ends its chunk.
                encoder.Shift(tick.shift);
            }
            encoder.Tick(tick.step, tick.keys);
            if ((i + 1) % ticksAChunk == 0) {
                seal();
            }
        }
        if (level < game.ends.size()) {
            // Ticks left over from the last full chunk are still in the encoder here and share a
            // chunk with the level's end: 900 ticks make twelve chunks of 70, and the last 60 go
            // with the end.
            encoder.LevelEnd(game.ends[level]);
            seal();
        }
    }
    encoder.End(game.end);
    seal();
    return file;
}

std::vector<ReplayTick> TicksOf(const Replay& replay, size_t level) {
    std::vector<ReplayTick> ticks;
    ReplayTicks reader(replay, replay.levels[level]);
    // Next fills the tick and returns false when the level has no more, so the loop also ends at
    // once for a level cut off before its first tick.
    for (ReplayTick tick; reader.Next(&tick);) {
        ticks.push_back(tick);
    }
    return ticks;
}

TEST(ReplayFile, AGameReadsBackAsItWasCoded) {
    const Sample game = MakeSample();
    const std::vector<uint8_t> file = Coded(game);
    const ReplayRead read = ReadReplay(file);
    ASSERT_TRUE(read.replay.has_value()) << read.problem;
    const Replay& replay = *read.replay;
    EXPECT_EQ(replay.header, game.header);
    ASSERT_EQ(replay.levels.size(), game.starts.size());
    for (size_t level = 0; level < game.starts.size(); ++level) {
        EXPECT_EQ(replay.levels[level].start, game.starts[level]) << "level " << level;
        EXPECT_EQ(replay.levels[level].ticks, game.ticks[level].size());
        EXPECT_EQ(TicksOf(replay, level), game.ticks[level]) << "level " << level;
        if (level < game.ends.size()) {
            EXPECT_EQ(replay.levels[level].end, game.ends[level]);
        } else {
            EXPECT_FALSE(replay.levels[level].end.has_value());
        }
    }
    EXPECT_EQ(replay.end, game.end);
    // An empty stop means the file was read to its end; a file that breaks off gives the reason
    // there.
    EXPECT_TRUE(replay.stop.empty());

    // A custom level's header keeps its nine settings and its random state.
    Sample custom;
    custom.header.custom = true;
    // 600 is the top of the third setting's range, so the limit itself must be accepted; 601 is
    // refused in a later test.
    const int32_t settings[kReplayCustomSettings] = {5, 5, 600, 50, 200, 10, 25, 25, 25};
    std::memcpy(custom.header.customSettings, settings, sizeof settings);
    custom.header.customRandomState = 0x80000001;
    custom.starts = {Start(0, ReplayParams::kCustom, 1000)};
    custom.starts[0].lives = 1;
    custom.ticks = {Ticks(10, 4)};
    custom.ends = {ReplayLevelEnd{true, 100, 24000, 150, 150, 1}};
    custom.end = ReplayEnd{ReplayEnding::kCustomOver, 1, 0, 0, 0};
    const ReplayRead customRead = ReadReplay(Coded(custom));
    ASSERT_TRUE(customRead.replay.has_value()) << customRead.problem;
    EXPECT_EQ(customRead.replay->header, custom.header);
}

// Runs of ticks alike cost a byte or two: a ten-minute career of a tick every 7 or 8 ms
// (some 85,000 ticks, one in ten late), its keys changing twice a second, in the half-second
// chunks a recording writes, fits in a small file.
TEST(ReplayFile, TheTicksAreCodedSmall) {
    Sample game = MakeSample();
    // 85,000 ticks in 100 KB leaves about 1.2 bytes a tick, chunk lengths and checksums included.
    // At 70 ticks of 7 or 8 ms, a chunk covers about half a second.
    game.ticks = {Ticks(30000, 5), Ticks(30000, 6), Ticks(25000, 7)};
    const size_t bytes = Coded(game).size();
    std::printf("a ten-minute game of %d ticks: %zu bytes\n", 85000, bytes);
    EXPECT_LT(bytes, 100u * 1024);

    // The chunk size is above the tick count, so no seal breaks the run and it can be coded as one
    // tick and a repeat count. The 300 bytes also have to cover the header and the three levels'
    // starts.
    game.ticks = {std::vector<ReplayTick>(50000, ReplayTick{0, 7, 3}), Ticks(2, 8), Ticks(2, 9)};
    EXPECT_LT(Coded(game, 1000000).size(), 300u) << "one run of 50,000 ticks alike, in a chunk";
}

// A file cut anywhere, as a kill or a short copy leaves it: cut in its header it cannot be
// read; cut after it, it reads back, incomplete, every chunk before the cut as it was coded.
TEST(ReplayFile, ACutFileReadsBackWhatWasWholeBeforeTheCut) {
    const Sample game = MakeSample();
    const std::vector<uint8_t> file = Coded(game, 400);
    const size_t headerBytes = ReplayFileStart(game.header).size();
    // Tries each length short of the whole file, so cuts fall inside chunk lengths, items and
    // checksums as well as between chunks.
    for (size_t length = 0; length < file.size(); ++length) {
        const std::vector<uint8_t> cut(file.begin(), file.begin() + static_cast<long>(length));
        const ReplayRead read = ReadReplay(cut);
        if (length < headerBytes) {
            EXPECT_FALSE(read.replay.has_value()) << length;
            EXPECT_FALSE(read.problem.empty()) << length;
            continue;
        }
        ASSERT_TRUE(read.replay.has_value()) << length << ": " << read.problem;
        const Replay& replay = *read.replay;
        // The game's end is in the last chunk, so even a file one byte short has lost it.
        EXPECT_FALSE(replay.end.has_value()) << length;
        EXPECT_FALSE(replay.stop.empty()) << length;
        for (size_t level = 0; level < replay.levels.size(); ++level) {
            EXPECT_EQ(replay.levels[level].start, game.starts[level]);
            const std::vector<ReplayTick> ticks = TicksOf(replay, level);
            // Has to stop the test when it fails: the comparison below reads as many of the game's
            // ticks as were read back, and would run past their end.
            ASSERT_LE(ticks.size(), game.ticks[level].size());
            EXPECT_TRUE(std::equal(ticks.begin(), ticks.end(), game.ticks[level].begin()))
                << "cut at " << length << ", level " << level;
            // If a later level has started, the chunks before it were whole, so this level must
            // have all its ticks. Only the last level read may be short.
            if (level + 1 < replay.levels.size()) {
                EXPECT_EQ(ticks.size(), game.ticks[level].size()) << "a whole level before";
            }
        }
    }
    const ReplayRead whole = ReadReplay(file);
    ASSERT_TRUE(whole.replay.has_value());
    EXPECT_TRUE(whole.replay->end.has_value());

    // Level 2's last 60 ticks share the last chunk with the game's end.
    const std::vector<uint8_t> chunked = Coded(game, 70);
    // Three bytes less spoil the last chunk, and it is dropped whole. Level 2 has 200 ticks in
    // chunks of 70, 70 and 60, so 140 remain.
    const std::vector<uint8_t> inChunk(chunked.begin(), chunked.end() - 3);
    const ReplayRead cut = ReadReplay(inChunk);
    ASSERT_TRUE(cut.replay.has_value());
    EXPECT_EQ(cut.replay->stop.rfind("cut inside chunk", 0), 0u) << cut.replay->stop;
    EXPECT_NE(cut.replay->stop.find("in level 2 after 140 ticks"), std::string::npos)
        << cut.replay->stop;
}

// A header, then one chunk of these items: each with a good checksum, so that the reader
// finds the fault by what the items say.
std::vector<uint8_t> WithItems(const std::vector<uint8_t>& items) {
    std::vector<uint8_t> file = ReplayFileStart(MakeSample().header);
    AppendReplayChunk(&file, items);
    return file;
}

std::vector<uint8_t> LevelStartItems(const ReplayLevelStart& start) {
    ReplayEncoder encoder;
    encoder.LevelStart(start);
    return encoder.Take();
}

TEST(ReplayFile, AFileThatCannotBeReadSaysWhyInALine) {
    const Sample game = MakeSample();
    const std::vector<uint8_t> good = Coded(game);
    const std::vector<uint8_t> level = LevelStartItems(game.starts[0]);
    auto with = [&](std::vector<uint8_t> items) { return WithItems(items); };
    // Puts a valid level start before the items, so that the reader gets past its check for being
    // inside a level and meets the fault meant for it.
    auto levelThen = [&](std::vector<uint8_t> more) {
        std::vector<uint8_t> items = level;
        items.insert(items.end(), more.begin(), more.end());
        return WithItems(items);
    };
    ReplayHeader customHeader = game.header;
    customHeader.custom = true;
    customHeader.customSettings[0] = 1;
    customHeader.customSettings[1] = 1;
    // The message counts settings from 1, so index 2 is reported as setting 3.
    customHeader.customSettings[2] = 601;  // more debris than the slider goes to

    struct Case {
        const char* what;
        // A function and not bytes, so each file is built when its case runs, from data the
        // lambdas share and do not change.
        std::function<std::vector<uint8_t>()> file;
        const char* says;
    };
    const Case cases[] = {
        {"an empty file", [] { return std::vector<uint8_t>{}; }, "not a Tarsolan replay"},
        {"another file",
         [] {
             const char text[] = "Tarsolan options\n....";
             return std::vector<uint8_t>(text, text + sizeof text);
         },
         "not a Tarsolan replay"},
        {"a newer format",
         [&] {
             std::vector<uint8_t> file = good;
             // The format number takes two bytes after the magic, the low one first: changing this
             // one from 1 to 2 makes format 2. That is why the cases below cut one byte after the
             // magic for a missing format and two for a missing header.
             file[kReplayMagicBytes] = 2;
             return file;
         },
         "replay format 2, where this game reads format 1"},
        {"the magic alone",
         [&] { return std::vector<uint8_t>(good.begin(), good.begin() + kReplayMagicBytes + 1); },
         "cut short before its format"},
        {"no header",
         [&] { return std::vector<uint8_t>(good.begin(), good.begin() + kReplayMagicBytes + 2); },
         "no header"},
        {"a header cut short",
         [&] { return std::vector<uint8_t>(good.begin(), good.begin() + kReplayMagicBytes + 6); },
         "cut short inside its header"},
        {"a damaged byte",
         [&] {
             std::vector<uint8_t> file = good;
             // The last byte of the header's chunk, so the damage is reported for chunk 1.
             file[ReplayFileStart(game.header).size() - 1] ^= 0x10;
             return file;
         },
         "chunk 1 is damaged (its checksum differs)"},
        {"an absurd chunk length",
         [&] {
             std::vector<uint8_t> file = ReplayFileStart(game.header);
             // Numbers are coded seven bits to a byte, lowest first, with the top bit set when
             // more follow. Four bytes of 0xFF give 28 ones and 0x0F four more, which makes
             // 4294967295. The reader must refuse such a length and not try to read or reserve it.
             for (uint8_t byte : {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}) {
                 file.push_back(byte);
             }
             return file;
         },
         "chunk 2 claims 4294967295 bytes"},
        {"a chunk of nothing",
         [&] {
             std::vector<uint8_t> file = ReplayFileStart(game.header);
             file.insert(file.end(), {0, 0, 0, 0, 0});
             return file;
         },
         "chunk 2 claims 0 bytes"},
        {"a custom setting beyond its slider", [&] { return ReplayFileStart(customHeader); },
         "custom setting 3 is 601, beyond its slider's 0 to 600"},
        {"cheat bits out of range",
         [&] {
             ReplayHeader header = game.header;
             header.cheats = 8;
             return ReplayFileStart(header);
         },
         "the cheat bits 8 are out of range"},
        {"key bits out of range",
         [&] {
             // A tick coded in full is 0x85, a byte of keys, then the step. Here the keys are
             // 0x20, which is 32 and outside the known key bits.
             return levelThen({0x85, 0x20, 0x07});
         },
         "key bits 32 out of range"},
        {"an unknown item", [&] { return levelThen({0x9A}); }, "unknown item 154"},
        {"a tick outside a level", [&] { return with({0x07}); }, "a tick outside a level"},
        {"a repeat of nothing",
         [&] {
             return levelThen({0x80, 0x05});
         },
         "a repeat with no tick before it"},
        {"a repeat of no ticks",
         [&] {
             // 0x00 is a tick, so the repeat has something to repeat, and only its count of 0 is
             // at fault.
             return levelThen({0x00, 0x80, 0x00});
         },
         "a repeat of no ticks"},
        {"a repeat count beyond 32 bits",
         [&] {
             // Five bytes of seven ones each make 2^35 - 1, or 34359738367: a well-formed number,
             // but too large for a 32-bit count.
             return levelThen({0x00, 0x80, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F});
         },
         "the repeat count 34359738367 is beyond 4294967295"},
        {"a number of more than 64 bits",
         [&] {
             // Nine bytes of 0xFF fill 63 bits, which leaves room for one more. The 2 in the tenth
             // byte would set a bit past the 64th, so the number itself is refused before its
             // range is looked at.
             return levelThen(
                 {0x00, 0x80, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x02});
         },
         "the repeat count is cut short or too long a number"},
        {"a shift with no tick after it",
         [&] {
             return levelThen({0x82, 0x05});
         },
         "a shift of the timers ends chunk 2"},
        {"a level list longer than the file holds",
         [&] {
             // 0x83 ends the level with its six values, the last being 2 lives. 0x84 then ends the
             // game, with 0 for how it ended and a count of 7 levels where one was started.
             return levelThen({0x83, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x84, 0x00, 0x07});
         },
         "the game's end counts 7 levels, the file holds 1"},
        {"an item cut at its chunk's end",
         [&] {
             // 0x85 and a byte of keys with no step after them: an item must end within its own
             // chunk.
             return levelThen({0x85, 0x01});
         },
         "the tick's step is cut short or too long a number"},
        {"items after the game's end",
         [&] {
             // The same two ends with the right count of 1, so the fault is the tick 0x07 that
             // follows them.
             return levelThen({0x83, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x84, 0x00, 0x01, 0x07});
         },
         "items follow the game's end"},
        {"a level's end with no level",
         [&] {
             return with({0x83, 0x00});
         },
         "a level's end outside a level"},
        {"an absurd count of parameters",
         [&] {
             ReplayLevelStart start = game.starts[0];
             // One more than the limit of 64, so the case keeps testing the limit itself.
             start.levelParams.assign(kMaxReplayLevelParams + 1, 0);
             return WithItems(LevelStartItems(start));
         },
         "the count of a level's parameters 65 is beyond 64"},
        {"lives a game never has",
         [&] {
             ReplayLevelStart start = game.starts[0];
             start.lives = 4;
             return WithItems(LevelStartItems(start));
         },
         "the lives 4 is beyond 3"},
        {"a retry as the first level",
         [&] { return WithItems(LevelStartItems(Start(1, ReplayParams::kKept, 0))); },
         "level 1's parameters cannot come from where it says"},
        {"a custom level in a career",
         [&] { return WithItems(LevelStartItems(Start(0, ReplayParams::kCustom, 0))); },
         "level 0's parameters cannot come from where it says"},
        {"a level starting inside another",
         [&] {
             std::vector<uint8_t> items = level;
             items.insert(items.end(), level.begin(), level.end());
             return WithItems(items);
         },
         "a level starts before the last one ended"},
    };
    for (const Case& c : cases) {
        const ReplayRead read = ReadReplay(c.file());
        EXPECT_FALSE(read.replay.has_value()) << c.what;
        // Compares only the start of the message, since some go on with more detail. It uses rfind
        // from position 0, which matches at the very beginning or not at all.
        EXPECT_EQ(read.problem.rfind(c.says, 0), 0u) << c.what << ": " << read.problem;
        EXPECT_EQ(read.problem.find('\n'), std::string::npos) << c.what;
    }
}

// The kind of object has to be checked before its content is read: /dev/zero gives bytes without
// end, so reading it whole would not finish.
TEST(ReplayFile, AFileThatIsNoRegularFileIsNotRead) {
    const ReplayRead missing = ReadReplayFile("/nonexistent/replay.tsreplay");
    EXPECT_FALSE(missing.replay.has_value());
    EXPECT_EQ(missing.problem, "cannot be opened: No such file or directory");
    const ReplayRead folder = ReadReplayFile("/tmp");
    EXPECT_EQ(folder.problem, "is not a file");
    const ReplayRead device = ReadReplayFile("/dev/zero");
    EXPECT_EQ(device.problem, "is not a file") << "read without waiting, and never whole";
}

}  // namespace
