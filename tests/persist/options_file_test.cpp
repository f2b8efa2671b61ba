/*
 * Tests the options file, eight 32-bit numbers stored lowest byte first in 32 bytes, and the
 * global Options record it fills. The fixture makes a folder under the user dir and zeroes the
 * record; the tests then put a file, an odd object or nothing at the path, load or save, and
 * compare both the record and what is left on disk. Loading can write too: a missing or empty file
 * is replaced by the defaults, while one that holds bytes is left as it is. Saving returns 1 when
 * the file was replaced and 0 when the old one stays.
 */
#include "persist/options_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/standard_error.h"
#include "support/unreadable_files.h"

namespace fs = std::filesystem;

namespace {

class OptionsFileTest : public testing::Test {
protected:
    // TARSOLAN_HOME must be set: getenv gives null otherwise, and a path cannot be built from
    // null.
    void SetUp() override {
        dir = fs::path(std::getenv("TARSOLAN_HOME")) / "options-test";
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = dir / "options.dat";
        ZeroOptions();
    }
    // As at start-up, before the first read.
    static void ZeroOptions() {
        // Zero differs from the default of every option, so a load that should set the defaults
        // but does nothing is noticed.
        OptionsFromBytes(std::vector<uint8_t>(kOptionsFileSize, 0).data(), kOptionsFileSize);
    }
    void TearDown() override {
        // Gives the owner full rights to the folder first, as its entries cannot be removed
        // without write permission on it.
        fs::permissions(dir, fs::perms::owner_all);
        fs::remove_all(dir);
    }

    // Writes each number lowest byte first whatever the machine's own order, so 0x1E becomes 1E 00
    // 00 00. The extra bytes are 0x7f and not 0, so they would show if they were read as an
    // option.
    void WriteWords(const std::vector<uint32_t>& words, int extraBytes = 0) {
        std::ofstream out(path, std::ios::binary);
        for (uint32_t w : words) {
            for (int i = 0; i < 4; ++i) {
                out.put(static_cast<char>(w >> (8 * i)));
            }
        }
        for (int i = 0; i < extraBytes; ++i) {
            out.put('\x7f');
        }
    }
    std::vector<uint8_t> FileBytes() {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Lists the options in the order the file keeps them, so index i here matches bytes 4i to 4i +
    // 3.
    std::vector<int32_t> Values() {
        return {Options.music,   Options.altimeter, Options.shieldBounce, Options.keyBooster,
                Options.keyLeft, Options.keyRight,  Options.keyShield,    Options.keyPowerup};
    }

    fs::path dir;
    fs::path path;
};

// All defaults are below 256, so in the bytes that follow each number sits in the first byte of
// its four.
const std::vector<int32_t> kDefaults = {1, 1, 1, 200, 203, 205, 31, 30};
const std::vector<uint8_t> kDefaultBytes = {1,   0, 0, 0, 1,   0, 0, 0, 1,  0, 0, 0, 200, 0, 0, 0,
                                            203, 0, 0, 0, 205, 0, 0, 0, 31, 0, 0, 0, 30,  0, 0, 0};

TEST_F(OptionsFileTest, MissingOrEmptyFileGetsTheDefaultsWrittenBack) {
    for (bool empty : {false, true}) {
        if (empty) {
            WriteWords({});
        } else {
            fs::remove(path);
        }
        LoadOptionsFile(path);
        EXPECT_EQ(Values(), kDefaults) << empty;
        EXPECT_EQ(FileBytes(), kDefaultBytes) << empty;
    }
}

TEST_F(OptionsFileTest, ReadsWhatTheFileHolds) {
    struct Case {
        const char* name;
        std::vector<uint32_t> words;
        int extraBytes;
        std::vector<int32_t> expected;
        size_t sizeAfter;
    };
    // Numbers are taken as they come, with no range check: 0xFFFFFFFF reads as -1 and 999 stays
    // 999. Twelve bytes fill only the first three options, and the bytes after the 32nd are
    // ignored.
    const Case cases[] = {
        {"whole",
         {0, 1, 0, 0x39, 0x1E, 0x20, 0x9D, 0xB5},
         0,
         {0, 1, 0, 0x39, 0x1E, 0x20, 0x9D, 0xB5},
         32},
        {"twelve bytes", {0, 0, 0}, 0, {0, 0, 0, 0, 0, 0, 0, 0}, 12},
        {"forty bytes", {1, 0, 1, 2, 3, 4, 5, 6}, 8, {1, 0, 1, 2, 3, 4, 5, 6}, 40},
        {"no range test", {7, 0xFFFFFFFF, 2, 999, 0, 0, 0, 0}, 0, {7, -1, 2, 999, 0, 0, 0, 0}, 32},
    };
    for (const Case& c : cases) {
        // The twelve-byte case leaves five options untouched. Without this they would still hold
        // the keys of the case before, not the expected zeros.
        ZeroOptions();
        WriteWords(c.words, c.extraBytes);
        LoadOptionsFile(path);
        EXPECT_EQ(Values(), c.expected) << c.name;
        EXPECT_EQ(FileBytes().size(), c.sizeAfter) << c.name;  // reading never rewrites
    }
}

TEST_F(OptionsFileTest, ShortFileReplacesOnlyTheBytesItHolds) {
    SetDefaultOptions();
    // Five zero bytes cover the first option and the low byte of the second. That byte held the
    // whole value 1, so the second becomes 0, and the third keeps its default. The length is
    // passed because the text is all zeros and would count as empty.
    std::ofstream(path, std::ios::binary).write("\x00\x00\x00\x00\x00", 5);
    LoadOptionsFile(path);
    EXPECT_EQ(Values(), (std::vector<int32_t>{0, 0, 1, 200, 203, 205, 31, 30}));
}

TEST_F(OptionsFileTest, ReadOnlyFileGivesDefaultsAndStaysUntouched) {
    // The file holds zeros and the defaults start with ones, so the values show which was used: a
    // file that can be read but not written is not taken at all.
    WriteWords({0, 0, 0});
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
    LoadOptionsFile(path);
    EXPECT_EQ(Values(), kDefaults);
    EXPECT_EQ(FileBytes().size(), 12u);
    EXPECT_EQ(SaveOptionsFile(path), 0);
    EXPECT_EQ(FileBytes().size(), 12u);
}

// Before, a FIFO held the start-up before any window, and a failing read threw out of it. A
// file that cannot be read is one that cannot be opened: the defaults, and it stays.
TEST_F(OptionsFileTest, AFileThatCannotBeReadGivesDefaultsAtOnceAndStaysAsItIs) {
    for (const UnreadableKind& c : kUnreadableKinds) {
        SCOPED_TRACE(c.what);
        fs::remove_all(path);
        c.make(path);
        // symlink_status looks at the object itself and does not follow a link, so a link replaced
        // by a plain file would show as a change. It also opens nothing, so a FIFO cannot block
        // it.
        const fs::file_type kind = fs::symlink_status(path).type();
        ZeroOptions();
        const std::string said = ErrorOutput([&] { LoadOptionsFile(path); });
        EXPECT_EQ(Values(), kDefaults);
        EXPECT_EQ(said, path.string() + ": cannot be read (" + c.reason +
                            "); the game goes on without it\n");
        EXPECT_EQ(fs::symlink_status(path).type(), kind) << "left as it was";
        EXPECT_EQ(SaveOptionsFile(path), 0) << "and a save does not replace it";
        EXPECT_EQ(fs::symlink_status(path).type(), kind);
    }
}

TEST_F(OptionsFileTest, SaveWritesThe32BytesAndLeavesNoTemporaryFile) {
    // The old file has 40 bytes. A save that wrote over its start would leave the last eight, so
    // the comparison below also shows that the whole file was replaced.
    WriteWords({1, 1, 1, 2, 3, 4, 5, 6}, 8);
    SetDefaultOptions();
    Options.music = 0;
    EXPECT_EQ(SaveOptionsFile(path), 1);
    std::vector<uint8_t> expected = kDefaultBytes;
    expected[0] = 0;
    EXPECT_EQ(FileBytes(), expected);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(OptionsFileTest, SaveThatCannotWriteReportsFailureAndKeepsWhatWasThere) {
    SetDefaultOptions();
    // The name taken by a folder that holds something: the rename cannot replace it.
    fs::create_directories(path / "inside");
    EXPECT_EQ(SaveOptionsFile(path), 0);
    EXPECT_TRUE(fs::is_directory(path / "inside"));
    // The folder in the way is the only entry left, so the temporary file was removed after the
    // rename failed.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    // A folder that is really a file: no temporary file can be made beside the target.
    fs::remove_all(path);
    WriteWords({0});
    // The target's parent is the four-byte file just written, and that file must come through the
    // failed save unchanged.
    EXPECT_EQ(SaveOptionsFile(path / "options.dat"), 0);
    EXPECT_EQ(FileBytes().size(), 4u);
}

}  // namespace

TEST(OptionsFile, LivesInTheUserDir) {
    fs::path file = fs::path(std::getenv("TARSOLAN_HOME")) / "options.dat";
    fs::remove(file);
    LoadOptions();
    EXPECT_EQ(fs::file_size(file), 32u);
    Options.altimeter = 0;
    EXPECT_EQ(SaveOptions(), 1);
    // Memory is set to the other value before loading, so the 0 that comes back can only be from
    // the file.
    Options.altimeter = 1;
    LoadOptions();
    EXPECT_EQ(Options.altimeter, 0);
}
