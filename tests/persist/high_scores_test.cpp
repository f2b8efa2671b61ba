/*
 * Tests a high-score table kept as three copies on disk and as the highScores array in memory. The
 * fixture gives a test its own folder and three paths; the tests write, spoil or remove copies,
 * call the load or add code, then compare the files byte for byte and look entries up by rank. A
 * load returns 1 when it takes the table from agreeing copies and 0 when it falls back to the
 * defaults. An add returns 0 when its result could not be saved. The array is global, so what it
 * holds depends on the latest load or add.
 */
#include "persist/high_scores.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_locations.h"
#include "support/standard_error.h"
#include "support/unreadable_files.h"

namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<uint8_t>;

// A file that is missing or cannot be opened reads as an empty vector, not an error, so a check
// that a copy was not written can compare the size with 0.
Bytes ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Replaces the whole file and makes it if it is missing, but does not make its folder. A failed
// write goes unreported here, so the folder has to exist first.
void WriteBytes(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// Reads four bytes, lowest first: E4 57 00 00 gives 0x57E4, which is 22500. The top byte is made
// unsigned before its shift, since a byte of 0x80 or more moved up 24 places does not fit a signed
// int.
int32_t IntAt(const Bytes& bytes, size_t offset) {
    return static_cast<int32_t>(bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 |
                                static_cast<uint32_t>(bytes[offset + 3]) << 24);
}

// A record is 24 bytes: the name in bytes 0 to 9, two ignored bytes, then rank, score and level at
// 12, 16 and 20. strnlen stops at ten, so a name that fills its field does not run on into the
// bytes after it.
std::string NameAt(const Bytes& bytes, size_t record) {
    const char* name = reinterpret_cast<const char*>(&bytes[record * 24]);
    return std::string(name, strnlen(name, 10));
}

// Searches by rank because a record's place in the array does not tell its rank: a new result can
// sit in the last record with rank 5. Gives null when no record has the rank, so a test that is
// unsure asserts on it before reading through it.
const HighScoreEntry* FindByRank(int32_t rank) {
    for (const HighScoreEntry& entry : highScores) {
        if (entry.rank == rank) {
            return &entry;
        }
    }
    return nullptr;
}

// The folder's name holds the process id and the test's name, so tests running at once in several
// processes do not touch each other's copies.
class HighScoresTest : public testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("high-scores-" + std::to_string(getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        // Only the windows folder is made. The first copy's drive_c folder is left out, so a save
        // has to make it before that copy can appear.
        fs::create_directories(dir_ / "windows");
        paths_.first = dir_ / "drive_c" / "zotqe.dat";
        paths_.second = dir_ / "hs.dat";
        paths_.third = dir_ / "windows" / "hbrk.dat";
        // The array outlives a test; without this a table left by the test before could pass for
        // one just loaded.
        std::memset(highScores, 0, sizeof highScores);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Cases pick a copy by its index here: 0 is the first path, 1 the second, 2 the third. The
    // third path must have a value, so a test that resets it cannot call this.
    std::vector<fs::path> Copies() const { return {paths_.first, paths_.second, *paths_.third}; }

    void WriteEveryCopy(const Bytes& bytes) const {
        for (const fs::path& copy : Copies()) {
            WriteBytes(copy, bytes);
        }
    }

    // Loads the defaults onto disk and returns one copy's bytes.
    Bytes DefaultBytes() {
        // The defaults come only when the copies are missing, disagree or hold a damaged table.
        // Copies that agree on a table in good order are kept, and their bytes are what is
        // returned.
        LoadHighScoresFrom(paths_);
        return ReadBytes(paths_.second);
    }

    fs::path dir_;
    // The third path is optional; resetting it stands for a machine with no Windows directory.
    HighScorePaths paths_;
};

// The first load finds nothing, returns 0 and writes the defaults; the second finds three agreeing
// copies and returns 1. Record 9 shows the layout: it starts at byte 216, with rank 10 at 228,
// score 1000 at 232 and level 12 at 236.
TEST_F(HighScoresTest, AllCopiesMissingGiveTheDefaultsWrittenInRankOrder) {
    EXPECT_EQ(LoadHighScoresFrom(paths_), 0);
    const char* names[] = {"Vok",        "Dobek",      "Varlen", "Gray Tusk", "MornaQuill",
                           "OskTavrell", "Hollick",    "Brisko", "Wendlegap", "Ferrowhist",
                           "Dusk Heron", "Sir_Pocket", "Elbo",   "Nebula_Qo", "Tremor"};
    const int32_t scores[] = {22500, 17000, 10300, 5900, 5300, 5100, 3100, 2900,
                              2300,  1000,  800,   600,  400,  200,  100};
    const int32_t levels[] = {23, 21, 20, 18, 18, 17, 15, 13, 12, 12, 11, 8, 7, 5, 5};
    for (const fs::path& copy : Copies()) {
        Bytes bytes = ReadBytes(copy);
        ASSERT_EQ(bytes.size(), 360u) << copy;
        for (size_t i = 0; i < 15; ++i) {
            EXPECT_EQ(NameAt(bytes, i), names[i]);
            // Names such as "MornaQuill" fill all ten bytes, so these two zeros are what ends them
            // when the record is read as a C string.
            EXPECT_EQ(bytes[i * 24 + 10], 0);
            EXPECT_EQ(bytes[i * 24 + 11], 0);
            EXPECT_EQ(IntAt(bytes, i * 24 + 12), static_cast<int32_t>(i + 1));
            EXPECT_EQ(IntAt(bytes, i * 24 + 16), scores[i]);
            EXPECT_EQ(IntAt(bytes, i * 24 + 20), levels[i]);
        }
    }
    EXPECT_STREQ(highScores[9].name, "Ferrowhist");
    EXPECT_EQ(LoadHighScoresFrom(paths_), 1);
}

// The edits keep the table in order: 22329 is still above the second score of 17000. Had the new
// score fallen below it, the load would have turned the table down and the test would show nothing
// about edited copies.
TEST_F(HighScoresTest, AgreeingCopiesAreTakenAsTheyStand) {
    Bytes bytes = DefaultBytes();
    bytes[0] = 'Z';   // "Zok"
    bytes[10] = 'x';  // the two ignored name bytes
    bytes[11] = 'y';
    bytes[16] = 0x39;  // 22500 -> 22329
    WriteEveryCopy(bytes);
    EXPECT_EQ(LoadHighScoresFrom(paths_), 1);
    EXPECT_STREQ(highScores[0].name, "Zok");
    // The files hold 'x' here, yet memory holds 0: the load clears the two ignored bytes, so a
    // ten-character name still ends.
    EXPECT_EQ(highScores[0].name[10], 0);
    EXPECT_EQ(highScores[0].score, 22329);
}

// Two copies that agree do not outvote the third. Any single difference brings back the defaults
// on all three, and the played result is lost with them.
TEST_F(HighScoresTest, OneDisagreeingCopyResetsAllThree) {
    struct Case {
        const char* what;
        int copy;
        // The bytes come by value, so a case edits its own copy and the caller's stay as they
        // were.
        void (*spoil)(const fs::path&, Bytes);
    };
    const Case cases[] = {
        {"deleted", 1, [](const fs::path& p, Bytes) { fs::remove(p); }},
        {"emptied", 2, [](const fs::path& p, Bytes) { WriteBytes(p, {}); }},
        {"short", 0,
         [](const fs::path& p, Bytes b) {
             b.pop_back();
             WriteBytes(p, b);
         }},
        {"score edited", 1,
         [](const fs::path& p, Bytes b) {
             // Byte 40 is the low byte of record 1's score (24 + 16), so 17000 becomes 17001: a
             // table still in order, turned down only because the other copies differ.
             b[40] ^= 1;
             WriteBytes(p, b);
         }},
        {"name edited", 2,
         [](const fs::path& p, Bytes b) {
             // Byte 24 starts record 1's name, so "Dobek" becomes "Qobek".
             b[24] = 'Q';
             WriteBytes(p, b);
         }},
        {"rank edited", 0,
         [](const fs::path& p, Bytes b) {
             // Byte 36 is record 1's rank (24 + 12), so rank 2 becomes 9.
             b[36] = 9;
             WriteBytes(p, b);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes defaults = DefaultBytes();
        // A played result makes the saved table differ from the defaults. Otherwise a load that
        // left the copies alone could not be told from one that reset them.
        ASSERT_EQ(AddHighScoreTo(paths_, "Pilot", 9000, 30), 1);
        Bytes played = ReadBytes(paths_.second);
        ASSERT_NE(played, defaults);
        c.spoil(Copies()[c.copy], played);
        EXPECT_EQ(LoadHighScoresFrom(paths_), 0);
        for (const fs::path& copy : Copies()) {
            EXPECT_EQ(ReadBytes(copy), defaults);
        }
        EXPECT_STREQ(highScores[0].name, "Vok");
    }
}

// The reverse of IntAt. The value is made unsigned before the shifts, so negative numbers split
// into their two's complement bytes: -5 is written as FB FF FF FF.
void PutIntAt(Bytes& bytes, size_t offset, int32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[offset + i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
    }
}

// Where record i keeps its rank, score and level. The defaults are written in rank order,
// so record i holds rank i + 1.
size_t RankAt(size_t record) {
    // For the last record, 14, the rank is at byte 348, the score at 352 and the level at 356.
    return record * 24 + 12;
}
size_t ScoreAt(size_t record) {
    return record * 24 + 16;
}
size_t LevelAt(size_t record) {
    return record * 24 + 20;
}

// A hand edit, one flipped bit, or one copy pasted over the other two: the three agree on a
// table that cannot be. It counts as copies that disagree, and a result entered next takes
// its place among the defaults' ranks.
TEST_F(HighScoresTest, AgreeingCopiesOfADamagedTableAreReplacedByTheDefaults) {
    struct Case {
        const char* what;
        void (*damage)(Bytes&);
    };
    // Each case breaks one of two rules: the ranks are 1 to 15, each used once, and a better
    // result has the better rank, by score first and by level when scores are equal. The flipped
    // bit is worth 0x100000, so it turns the last score of 100 into 1048676, far above the first
    // rank's 22500.
    const Case cases[] = {
        {"a rank twice", [](Bytes& b) { PutIntAt(b, RankAt(1), 1); }},
        {"a rank of 0", [](Bytes& b) { PutIntAt(b, RankAt(14), 0); }},
        {"a rank of 16", [](Bytes& b) { PutIntAt(b, RankAt(14), 16); }},
        {"a rank of the largest int", [](Bytes& b) { PutIntAt(b, RankAt(14), INT32_MAX); }},
        {"a rank of the lowest int", [](Bytes& b) { PutIntAt(b, RankAt(0), INT32_MIN); }},
        {"the first two ranks swapped",
         [](Bytes& b) {
             PutIntAt(b, RankAt(0), 2);
             PutIntAt(b, RankAt(1), 1);
         }},
        {"a flipped bit makes the last score the best",
         [](Bytes& b) { b[ScoreAt(14) + 2] ^= 0x10; }},
        {"the largest int as the last score",
         [](Bytes& b) { PutIntAt(b, ScoreAt(14), INT32_MAX); }},
        {"an equal score with a higher level ranked below",
         [](Bytes& b) {
             PutIntAt(b, ScoreAt(5), 5300);  // rank 6 takes rank 5's score, one level higher
             PutIntAt(b, LevelAt(5), 19);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before ended with a saved table in good order, which a load would keep. Without
        // the copies, DefaultBytes has to write the defaults again.
        for (const fs::path& copy : Copies()) {
            fs::remove(copy);
        }
        const Bytes defaults = DefaultBytes();
        Bytes damaged = defaults;
        c.damage(damaged);
        WriteEveryCopy(damaged);
        EXPECT_EQ(LoadHighScoresFrom(paths_), 0);
        for (const fs::path& copy : Copies()) {
            EXPECT_EQ(ReadBytes(copy), defaults);
        }
        // The load above repaired the files, so the damage is written again: now the add has to
        // find and replace it by itself before it ranks the new result.
        WriteEveryCopy(damaged);
        ASSERT_EQ(AddHighScoreTo(paths_, "Pilot", 9000, 30), 1);
        const Bytes saved = ReadBytes(paths_.second);
        std::vector<int32_t> ranks;
        for (size_t i = 0; i < 15; ++i) {
            ranks.push_back(IntAt(saved, RankAt(i)));
        }
        // The new result takes over a record, so the saved ranks do not run in record order.
        // Sorted, they must be exactly 1 to 15, which shows none missing and none doubled.
        std::sort(ranks.begin(), ranks.end());
        for (int32_t i = 0; i < 15; ++i) {
            EXPECT_EQ(ranks[i], i + 1);
        }
        ASSERT_NE(FindByRank(4), nullptr);
        EXPECT_STREQ(FindByRank(4)->name, "Pilot") << "below 10300, above 5900";
    }
}

// Ties and odd but ordered values are a table that can be: it is taken as it stands.
TEST_F(HighScoresTest, AgreeingCopiesOfAnOrderedTableAreTaken) {
    struct Case {
        const char* what;
        void (*edit)(Bytes&);
    };
    // Order is judged by rank and not by place in the file: swapping the whole of records 0 and 14
    // moves each rank along with its score, so the table still holds. There is no lower limit on a
    // score either, so -5 may stand last.
    const Case cases[] = {
        {"an equal score and level below",
         [](Bytes& b) {
             PutIntAt(b, ScoreAt(5), 5300);
             PutIntAt(b, LevelAt(5), 18);
         }},
        {"an equal score with a lower level below",
         [](Bytes& b) { PutIntAt(b, ScoreAt(5), 5300); }},
        {"a negative score last", [](Bytes& b) { PutIntAt(b, ScoreAt(14), -5); }},
        {"the largest int first", [](Bytes& b) { PutIntAt(b, ScoreAt(0), INT32_MAX); }},
        {"the records in another order",
         [](Bytes& b) { std::swap_ranges(b.begin(), b.begin() + 24, b.begin() + 24 * 14); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes edited = DefaultBytes();
        c.edit(edited);
        WriteEveryCopy(edited);
        // A result of 1 and unchanged files together show that the load neither replaced nor
        // rewrote the table.
        EXPECT_EQ(LoadHighScoresFrom(paths_), 1);
        for (const fs::path& copy : Copies()) {
            EXPECT_EQ(ReadBytes(copy), edited);
        }
    }
}

// 5300 at level 19 ties with the score at rank 5 but beats its level 18, so it enters above it.
// The old ranks 5 to 14 become 6 to 15, the old rank 15 drops out, and its record, the last, takes
// the new entry. No other record moves.
TEST_F(HighScoresTest, WorkedExampleEntersAtRankFiveInTheLastSlot) {
    DefaultBytes();
    EXPECT_EQ(AddHighScoreTo(paths_, "Nova", 5300, 19), 1);
    // The defaults are stored in rank order, so record i held rank i + 1.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(highScores[i].rank, i + 1);
    }
    for (int i = 4; i < 14; ++i) {
        EXPECT_EQ(highScores[i].rank, i + 2);
    }
    EXPECT_STREQ(highScores[14].name, "Nova");
    EXPECT_EQ(highScores[14].rank, 5);
    EXPECT_EQ(highScores[14].score, 5300);
    EXPECT_EQ(highScores[14].level, 19);
    Bytes saved = ReadBytes(paths_.first);
    for (const fs::path& copy : Copies()) {
        EXPECT_EQ(ReadBytes(copy), saved);
    }
    EXPECT_EQ(NameAt(saved, 14), "Nova");
    EXPECT_EQ(IntAt(saved, 14 * 24 + 12), 5);
    EXPECT_EQ(LoadHighScoresFrom(paths_), 1);
}

// The score decides first and the level breaks ties, while a full tie goes to the older entry. So
// 100 at level 6 beats the last entry's 100 at level 5, 100 at level 5 would come sixteenth and is
// left out, and 50 is left out even at level 40.
TEST_F(HighScoresTest, RankingOfANewResultAgainstTheDefaults) {
    struct Case {
        int32_t score;
        int32_t level;
        int32_t rank;  // 0: not entered
    };
    const Case cases[] = {
        {5300, 18, 6},  // equal score and level: below the old entry
        {5300, 19, 5},  // equal score, higher level: above it
        {99999, 1, 1}, {101, 1, 15}, {100, 6, 15}, {100, 5, 0}, {50, 40, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.score << " at level " << c.level);
        // Takes the last case's table away, so that every result is ranked against the defaults
        // alone.
        fs::remove_all(dir_);
        Bytes defaults = DefaultBytes();
        EXPECT_EQ(AddHighScoreTo(paths_, "Pilot", c.score, c.level), 1);
        const HighScoreEntry* entry = FindByRank(c.rank);
        // An add that enters nothing still returns 1, as no save failed; what shows that nothing
        // was entered is that the file is unchanged.
        if (c.rank == 0) {
            EXPECT_EQ(ReadBytes(paths_.second), defaults);
            continue;
        }
        ASSERT_NE(entry, nullptr);
        EXPECT_STREQ(entry->name, "Pilot");
        EXPECT_EQ(entry->score, c.score);
        for (int32_t rank = 1; rank <= 15; ++rank) {
            EXPECT_NE(FindByRank(rank), nullptr) << "rank " << rank;
        }
    }
}

TEST_F(HighScoresTest, ZeroScoreEntersNothingButTheLoadStillRepairs) {
    Bytes defaults = DefaultBytes();
    AddHighScoreTo(paths_, "Pilot", 9000, 30);
    fs::remove(paths_.second);
    // The add loads first. That load finds the second copy gone and resets all three to the
    // defaults, so the 9000 from before is lost even though a score of 0 adds nothing.
    EXPECT_EQ(AddHighScoreTo(paths_, "Pilot", 0, 12), 1);
    for (const fs::path& copy : Copies()) {
        EXPECT_EQ(ReadBytes(copy), defaults);
    }
}

TEST_F(HighScoresTest, NamesAreStoredCutToTenCharacters) {
    struct Case {
        const char* name;
        const char* stored;
    };
    const Case cases[] = {
        {"TwelveLetter", "TwelveLett"}, {"TenLetters", "TenLetters"}, {"Al", "Al"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 30000 beats the best default, so the entry gets rank 1. Were the table kept between
        // cases, the next 30000 at level 40 would tie with the first and come below it.
        fs::remove_all(dir_);
        AddHighScoreTo(paths_, c.name, 30000, 40);
        Bytes bytes = ReadBytes(paths_.third.value());
        ASSERT_EQ(bytes.size(), 360u);
        EXPECT_EQ(NameAt(bytes, 14), c.stored);
        EXPECT_EQ(bytes[14 * 24 + 10], 0);
        EXPECT_EQ(bytes[14 * 24 + 11], 0);
        EXPECT_EQ(IntAt(bytes, 14 * 24 + 12), 1);
        EXPECT_EQ(IntAt(bytes, 14 * 24 + 16), 30000);
        EXPECT_EQ(IntAt(bytes, 14 * 24 + 20), 40);
    }
}

// A file needs the table's full 360 bytes. One byte less counts as no table, while bytes after the
// 360th are ignored.
TEST_F(HighScoresTest, ReadingAFile) {
    Bytes whole = DefaultBytes();
    Bytes longer = whole;
    longer.push_back(7);
    struct Case {
        const char* what;
        std::optional<Bytes> content;  // none: no file
        int result;
    };
    const Case cases[] = {
        {"missing", std::nullopt, 0},
        {"empty", Bytes{}, 0},
        {"one byte short", Bytes(whole.begin(), whole.end() - 1), 0},
        {"whole", whole, 1},
        {"longer", longer, 1},
    };
    fs::path path = dir_ / "read.dat";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(path);
        if (c.content) {
            WriteBytes(path, *c.content);
        }
        HighScoreEntry records[15] = {};
        EXPECT_EQ(ReadHighScoreFile(path, records), c.result);
        EXPECT_EQ(fs::exists(path), c.content.has_value()) << "a read makes no file";
        if (c.result == 1) {
            EXPECT_STREQ(records[0].name, "Vok");
            EXPECT_EQ(records[14].score, 100);
        }
    }
}

// A copy is only read, so read-only copies (a read-only user dir) still show their table;
// only a save needs to write, and it fails with a line naming the copy, replacing none.
TEST_F(HighScoresTest, ReadOnlyCopiesAreReadAndOnlyASaveNeedsToWrite) {
    DefaultBytes();
    ASSERT_EQ(AddHighScoreTo(paths_, "Pilot", 9000, 30), 1);
    const Bytes saved = ReadBytes(paths_.second);
    for (const bool all : {true, false}) {
        SCOPED_TRACE(all ? "all three read-only" : "the second alone read-only");
        for (const fs::path& copy : Copies()) {
            // Sets the mode of every copy on both rounds, so the second round makes the first and
            // third writable again after the round in which all were read-only.
            fs::permissions(copy, all || copy == paths_.second
                                      ? fs::perms::owner_read | fs::perms::group_read
                                      : fs::perms::owner_read | fs::perms::owner_write);
        }
        HighScoreEntry records[15];
        EXPECT_EQ(ReadHighScoreFile(paths_.second, records), 1);
        EXPECT_EQ(LoadHighScoresFrom(paths_), 1);
        EXPECT_EQ(FindByRank(4)->score, 9000);

        const std::string said =
            ErrorOutput([&] { EXPECT_EQ(AddHighScoreTo(paths_, "Pilot", 12000, 31), 0); });
        // The message names the first copy that cannot be written and no other, so with all three
        // read-only there is still just one line.
        const fs::path named = all ? paths_.first : paths_.second;
        EXPECT_EQ(said, named.string() +
                            ": cannot be written (read-only); the high scores are not saved\n");
        for (const fs::path& copy : Copies()) {
            EXPECT_EQ(ReadBytes(copy), saved) << copy << " is as it was";
        }
        // The failed add left 12000 in play only in memory. Loading again brings back the table on
        // disk, with 9000 at rank 4.
        EXPECT_EQ(LoadHighScoresFrom(paths_), 1) << "the three still agree";
        EXPECT_EQ(FindByRank(4)->score, 9000);
    }
    for (const fs::path& copy : Copies()) {
        fs::permissions(copy, fs::perms::owner_all);
    }
}

// A copy that is not a file (a FIFO, a folder, a device) or fails to read counts as a
// missing one: the table in memory is the defaults. It is not written over (what it holds
// is not known), and so neither are the other two, which keep the player's table until the
// copy reads again.
TEST_F(HighScoresTest, ACopyThatCannotBeReadNeitherHangsNorCostsTheOthersTheirTable) {
    DefaultBytes();
    ASSERT_EQ(AddHighScoreTo(paths_, "Pilot", 9000, 30), 1);
    const Bytes saved = ReadBytes(paths_.first);
    for (const UnreadableKind& c : kUnreadableKinds) {
        SCOPED_TRACE(c.what);
        fs::remove(paths_.second);
        c.make(paths_.second);
        HighScoreEntry records[15];
        const std::string said = ErrorOutput([&] {
            EXPECT_EQ(ReadHighScoreFile(paths_.second, records), 0);
            EXPECT_EQ(LoadHighScoresFrom(paths_), 0);
            // With 12000 the result ranks third among the defaults, below 17000 and above 10300.
            // The 9000 on the other two copies takes no part, as the load has put the defaults in
            // memory.
            EXPECT_EQ(AddHighScoreTo(paths_, "Next", 12000, 31), 0);
        });
        EXPECT_NE(said.find(paths_.second.string() + ": cannot be read ("), std::string::npos)
            << said;
        EXPECT_NE(said.find(paths_.second.string() + ": cannot be written ("), std::string::npos)
            << said;
        EXPECT_STREQ(highScores[0].name, "Vok") << "the defaults, shown";
        EXPECT_EQ(FindByRank(3)->score, 12000) << "with the result, from memory";
        EXPECT_EQ(ReadBytes(paths_.first), saved);
        EXPECT_EQ(ReadBytes(*paths_.third), saved);
        // Some kinds may be folders, so this removes whatever was made, contents included, before
        // the saved bytes go back.
        fs::remove_all(paths_.second);
        WriteBytes(paths_.second, saved);
        EXPECT_EQ(LoadHighScoresFrom(paths_), 1) << "the copy back, the table is back";
        EXPECT_EQ(FindByRank(4)->score, 9000);
    }
}

TEST_F(HighScoresTest, UnwritablePlaceFailsTheSaveButShowsTheDefaults) {
    // The first copy's folder cannot be made: a file stands in its way.
    WriteBytes(dir_ / "blocked", {});
    paths_.first = dir_ / "blocked" / "zotqe.dat";
    EXPECT_EQ(LoadHighScoresFrom(paths_), 0);
    EXPECT_STREQ(highScores[0].name, "Vok");
    // No copy is written while one cannot be: the others would disagree with it anyway.
    EXPECT_FALSE(fs::exists(paths_.second));
    EXPECT_FALSE(fs::exists(*paths_.third));
    EXPECT_EQ(AddHighScoreTo(paths_, "Pilot", 9000, 30), 0);
    EXPECT_EQ(FindByRank(4)->score, 9000);     // shown from memory
    // The load replaces the table in memory as well, so the 9000 that was shown is gone again.
    EXPECT_EQ(LoadHighScoresFrom(paths_), 0);  // the copies can never agree
    EXPECT_STREQ(highScores[0].name, "Vok");
}

TEST_F(HighScoresTest, WriteFailureMidSaveKeepsTheOldTableOnEveryCopy) {
    DefaultBytes();
    ASSERT_EQ(AddHighScoreTo(paths_, "Pilot", 9000, 30), 1);
    Bytes before = ReadBytes(paths_.first);
    // Files may grow to 100 bytes only: every new copy fails to be written, as on a full disk.
    struct rlimit old;
    getrlimit(RLIMIT_FSIZE, &old);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write fail with an error that the save can report.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // Only the soft limit is lowered, so the process can raise it again without special rights. A
    // table takes 360 bytes, so no copy can be written whole under 100.
    small.rlim_cur = 100;
    setrlimit(RLIMIT_FSIZE, &small);
    // The result is kept and checked after the limit is lifted, so that nothing the test framework
    // writes falls under it.
    int result = AddHighScoreTo(paths_, "Pilot", 12000, 31);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(result, 0);
    for (const fs::path& copy : Copies()) {
        EXPECT_EQ(ReadBytes(copy), before);
    }
    // The third copy is the one entry in its folder: the failed save left no temporary file beside
    // it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "windows"), fs::directory_iterator()), 1);
    EXPECT_EQ(LoadHighScoresFrom(paths_), 1);
    EXPECT_EQ(FindByRank(4)->score, 9000);
}

TEST_F(HighScoresTest, WithoutTheWindowsDirectoryNothingIsWritten) {
    // With no third place the three copies can't agree, so loads give the defaults and saves fail,
    // though the first two places could be written.
    paths_.third.reset();
    EXPECT_EQ(LoadHighScoresFrom(paths_), 0);
    EXPECT_STREQ(highScores[0].name, "Vok");
    EXPECT_EQ(AddHighScoreTo(paths_, "Pilot", 30000, 40), 0);
    EXPECT_EQ(FindByRank(1)->score, 30000);  // kept in memory
    EXPECT_EQ(ReadBytes(paths_.second).size(), 0u);
}

TEST_F(HighScoresTest, PlayerCopiesLieInTheirThreeMappedPlaces) {
    HighScorePaths paths = PlayerHighScorePaths();
    EXPECT_EQ(paths.first, fs::path(platform::GamePath("C:\\zotqe.dat")));
    EXPECT_EQ(paths.second, fs::path(platform::GamePath("hs.dat")));
    ASSERT_TRUE(paths.third.has_value());
    EXPECT_EQ(paths.third->filename(), "hbrk.dat");
    // This runs on the player's mapped places, not in the fixture's folder, and expects 0: they
    // must not hold an agreed table beforehand.
    EXPECT_EQ(LoadHighScores(), 0);
    EXPECT_EQ(AddHighScore("Pilot", 5300, 19), 1);
    EXPECT_EQ(LoadHighScores(), 1);
    EXPECT_EQ(highScores[14].score, 5300);
}

}  // namespace
