/*
 * Checks how replay files are named, thinned out and written, against real files in a folder that
 * the fixture makes anew for each test. Naming is tested as a plain function of its fields.
 * Thinning is tested by filling the folder with files of chosen names and sizes, running
 * KeepReplays and comparing the names that are left. The writer is followed from an unfinished
 * file, read back while still open, to its finished name, with both names also tried when taken.
 */
#include "persist/replay_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>

#include "persist/replay_file.h"
#include "persist/replay_writer.h"

namespace fs = std::filesystem;

namespace {

class ReplayFolderTest : public testing::Test {
protected:
    // TARSOLAN_HOME has to be set before the tests run. The expected names spell their times in
    // UTC, and tzset makes the C library take up the changed TZ.
    void SetUp() override {
        folder = fs::path(std::getenv("TARSOLAN_HOME")) / "replays-test";
        fs::remove_all(folder);
        fs::create_directories(folder);
        setenv("TZ", "UTC", 1);
        tzset();
    }
    void TearDown() override {
        // One test takes away the folder's write permission; without it back, entries in the
        // folder could not be removed.
        fs::permissions(folder, fs::perms::owner_all);
        fs::remove_all(folder);
    }

    // The stream is a temporary, closed at the end of its statement, so the resize works on a
    // finished file. Growing it fills the rest with zeros, which gives large files without writing
    // their bytes here.
    void Make(const std::string& name, uintmax_t bytes = 100) {
        std::ofstream(folder / name).put('R');
        fs::resize_file(folder / name, bytes);
    }
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    fs::path folder;
};

TEST_F(ReplayFolderTest, ANameSaysWhenWhoAndWhatScore) {
    struct Case {
        ReplayName name;
        const char* file;
    };
    const int64_t date = 1767995205;  // 2026-01-09 21:46:45 UTC
    // An absent score gives "unfinished", while 0 is a score like another. Replacement goes byte
    // by byte: "../" and the two bytes of the first accented letter give five underscores, then
    // comes "t", then two more for the last letter. The separators on either side make that six
    // and three.
    const Case cases[] = {
        {{date, "Pilot", false, 1234, false}, "2026-01-09_21-46-45_Pilot_1234.tsreplay"},
        {{date, "Pilot", false, 1234, true}, "2026-01-09_21-46-45_Pilot_1234_high-score.tsreplay"},
        {{date, "Pilot", true, 187, false}, "2026-01-09_21-46-45_Pilot_custom_187.tsreplay"},
        {{date, "Pilot", false, {}, false}, "2026-01-09_21-46-45_Pilot_unfinished.tsreplay"},
        {{date, "Gray Tusk", false, 0, false}, "2026-01-09_21-46-45_Gray_Tusk_0.tsreplay"},
        {{date, "../\xC3\xA9t\xC3\xA9", false, 5, false},
         "2026-01-09_21-46-45______t___5.tsreplay"},
        {{date, "", false, 5, false}, "2026-01-09_21-46-45_Player_5.tsreplay"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReplayFileName(c.name), c.file);
    }
}

// The newest thirty stay, and every career that entered the high-score table; so do the
// files the game did not name. Past 50 MB even those kept go, oldest first, those of no high
// score before the others.
TEST_F(ReplayFolderTest, TheNewestThirtyAndTheHighScoresStay) {
    auto name = [](int day, const char* rest) {
        char text[80];
        std::snprintf(text, sizeof text, "2026-01-%02d_10-00-00_Pilot_%s.tsreplay", day, rest);
        return std::string(text);
    };
    std::set<std::string> kept;
    // Of 31 replays only day 1 goes: the high scores of days 2 and 30 count among the newest
    // thirty.
    for (int day = 1; day <= 31; ++day) {
        const bool highScore = day == 2 || day == 30;
        const std::string file = name(day, highScore ? "50_high-score" : "10");
        Make(file);
        if (day > 1 || highScore) {
            kept.insert(file);
        }
    }
    Make("from a friend.tsreplay");
    // Sorts before every replay here, so it would be among the first to go if names were compared
    // without checking their form.
    Make("2026-01-00_notes.txt");
    kept.insert("from a friend.tsreplay");
    kept.insert("2026-01-00_notes.txt");
    KeepReplays(folder.string());
    EXPECT_EQ(Names(), kept);

    fs::remove_all(folder);
    fs::create_directories(folder);
    const uintmax_t megabyte = 1u << 20;
    // These add up to 79 MB. Day 2 goes (64 left), then day 4 (50 left), and there it stops:
    // exactly 50 MB is allowed.
    Make(name(1, "10_high-score"), 20 * megabyte);
    Make(name(2, "10"), 15 * megabyte);
    Make(name(3, "10_high-score"), 20 * megabyte);
    Make(name(4, "10"), 14 * megabyte);
    Make(name(5, "10"), 10 * megabyte);
    KeepReplays(folder.string());
    EXPECT_EQ(Names(), (std::set<std::string>{name(1, "10_high-score"), name(3, "10_high-score"),
                                              name(5, "10")}))
        << "the oldest of no high score go first, until 50 MB are left";
    // Now 80 MB: day 5 goes (70 left). Day 6 is the newest and stays although it has no high
    // score, so day 1 goes instead (50 left).
    Make(name(6, "10"), 30 * megabyte);
    KeepReplays(folder.string());
    EXPECT_EQ(Names(), (std::set<std::string>{name(3, "10_high-score"), name(6, "10")}))
        << "then the oldest high score";
}

// The writer appends each chunk as it is given: the file reads back, incomplete, what was
// written so far; finished, it goes under its final name (or one beside it) whole.
TEST_F(ReplayFolderTest, AReplayIsWrittenAsItGoesAndFinishedUnderItsName) {
    ReplayHeader header;
    header.version = "1.0";
    header.name = "Pilot";
    const std::string path = (folder / "game_unfinished.tsreplay").string();
    std::unique_ptr<ReplayWriter> writer = ReplayWriter::Create(path, ReplayFileStart(header));
    ASSERT_NE(writer, nullptr);
    EXPECT_EQ(writer->path(), path);
    ReplayEncoder encoder;
    ReplayLevelStart start;
    start.level = 1;
    start.lives = 3;
    encoder.LevelStart(start);
    for (int i = 0; i < 100; ++i) {
        encoder.Tick(7, 1);
    }
    writer->Write(encoder.Take());
    const uint64_t wanted = fs::file_size(path) + 1;  // a chunk more than the header's
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Written may lag behind Write, hence the polling; the deadline keeps a stalled writer from
    // hanging the test, and the checks below then fail.
    while (writer->Written() < wanted && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const ReplayRead sofar = ReadReplayFile(path);
    ASSERT_TRUE(sofar.replay.has_value()) << sofar.problem;
    ASSERT_EQ(sofar.replay->levels.size(), 1u);
    EXPECT_EQ(sofar.replay->levels[0].ticks, 100u) << "read while the game goes on";
    EXPECT_FALSE(sofar.replay->end.has_value());

    // The same encoder carries on, since this chunk is appended to the one already in the file.
    encoder.End(ReplayEnd{ReplayEnding::kLeftInLevel, 1, 100, 0, 0});
    writer->Write(encoder.Take());
    const std::string finished = (folder / "game_0.tsreplay").string();
    Make("game_0.tsreplay");  // another game's, ended in the same second
    // A taken name is not overwritten: "-2" goes before the extension, and the caller learns the
    // real path from the result.
    EXPECT_EQ(writer->Finish(finished), (folder / "game_0-2.tsreplay").string());
    EXPECT_FALSE(fs::exists(path));
    const ReplayRead whole = ReadReplayFile((folder / "game_0-2.tsreplay").string());
    ASSERT_TRUE(whole.replay.has_value()) << whole.problem;
    EXPECT_TRUE(whole.replay->end.has_value());

    // Finish has freed this path, so it can be used again; the third writer then finds it
    // occupied.
    std::unique_ptr<ReplayWriter> again = ReplayWriter::Create(path, ReplayFileStart(header));
    ASSERT_NE(again, nullptr);
    std::unique_ptr<ReplayWriter> third = ReplayWriter::Create(path, ReplayFileStart(header));
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->path(), (folder / "game_unfinished-2.tsreplay").string())
        << "two games begun in one second";
}

TEST_F(ReplayFolderTest, NoReplayIsWrittenWhereNoFileCanBeMade) {
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    // Permissions do not hold root back, so a probe that opens means the case cannot be set up.
    if (std::ofstream(folder / "probe")) {
        GTEST_SKIP() << "this user writes into a read-only folder (root)";
    }
    EXPECT_EQ(
        ReplayWriter::Create((folder / "game.tsreplay").string(), ReplayFileStart(ReplayHeader{})),
        nullptr);
}

}  // namespace
