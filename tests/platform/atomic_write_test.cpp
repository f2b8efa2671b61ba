#include "platform/atomic_write.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/scratch_dirs.h"
#include "support/unreadable_files.h"

namespace {

namespace fs = std::filesystem;
using platform::PendingFile;

class PendingFileTest : public testing::Test {
protected:
    std::string Read(const fs::path& path) const {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The names in the folder, so a temporary file left behind shows.
    std::vector<std::string> Folder() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(root_)) {
            names.push_back(entry.path().filename().string());
        }
        // Directory order is unspecified, and the tests compare against fixed lists.
        std::sort(names.begin(), names.end());
        return names;
    }

    ScratchDirs dirs_{"pending"};
    // Refers to dirs_, so it has to stay declared after it: members are initialised in that order.
    const fs::path& root_ = dirs_.Root();
};

TEST_F(PendingFileTest, ReplacesItsFileOnlyWhenAskedAndLeavesNothingWhenDropped) {
    const std::string a = (root_ / "a.dat").string();
    const std::string b = (root_ / "b.dat").string();
    ASSERT_TRUE(platform::WriteFileAtomically(a, "old a", 5));
    ASSERT_TRUE(platform::WriteFileAtomically(b, "old b", 5));
    {
        PendingFile newA(a, "new a", 5);
        PendingFile newB(b, "new b", 5);
        EXPECT_EQ(newA.state(), PendingFile::State::kWritten);
        EXPECT_EQ(Read(a), "old a") << "written beside the file, not over it";
        EXPECT_EQ(Folder().size(), 4u) << "the two copies wait beside the two files";
        EXPECT_TRUE(newA.Replace());
        EXPECT_FALSE(newA.Replace()) << "once only";
    }  // newB goes unrenamed
    EXPECT_EQ(Read(a), "new a");
    EXPECT_EQ(Read(b), "old b");
    EXPECT_EQ(Folder(), (std::vector<std::string>{"a.dat", "b.dat"}));
}

// A program killed while it wrote a new version leaves it beside the file; a later write
// of the file takes it away once it is an hour old, and only what such a write of that file
// leaves. A younger one may be another program's, still being written, and stays.
TEST_F(PendingFileTest, ANewVersionLeftByAKilledWriteGoesOnceItIsAnHourOld) {
    const auto now = fs::file_time_type::clock::now();
    struct Left {
        const char* name;
        std::chrono::minutes age;
        bool goes;
    };
    const Left left[] = {
        {"a.dat.tmp-Ab12Cd", std::chrono::minutes(61), true},
        {"a.dat.tmp-zzzzzz", std::chrono::minutes(24 * 60), true},
        {"a.dat.tmp-Young1", std::chrono::minutes(59), false},
        {"a.dat.tmp-Young2", std::chrono::minutes(0), false},
        {"b.dat.tmp-Ab12Cd", std::chrono::minutes(120), false},
        {"a.dat.tmp-short", std::chrono::minutes(120), false},
        {"a.dat.tmp-Ab12Cd.kept", std::chrono::minutes(120), false},
    };
    std::vector<std::string> staying = {"a.dat"};
    for (const Left& l : left) {
        std::ofstream(root_ / l.name) << "half";
        fs::last_write_time(root_ / l.name, now - l.age);
        if (!l.goes) {
            staying.push_back(l.name);
        }
    }
    std::sort(staying.begin(), staying.end());
    ASSERT_TRUE(platform::WriteFileAtomically((root_ / "a.dat").string(), "new", 3));
    EXPECT_EQ(Folder(), staying);
    EXPECT_EQ(Read(root_ / "a.dat"), "new");
}

// Only nothing, or a regular file that reads, is replaced: what else stands under the
// name stays as it was, and the write fails.
TEST_F(PendingFileTest, AFifoAFolderADeviceOrAFileThatCannotBeReadIsNotReplaced) {
    const fs::path path = root_ / "options.dat";
    for (const UnreadableKind& c : kUnreadableKinds) {
        SCOPED_TRACE(c.what);
        fs::remove_all(path);
        c.make(path);
        const fs::file_type before = fs::symlink_status(path).type();
        const fs::path target = fs::is_symlink(path) ? fs::read_symlink(path) : fs::path();
        PendingFile copy(path.string(), "x", 1);
        EXPECT_EQ(copy.state(), PendingFile::State::kCannotOpen);
        EXPECT_FALSE(copy.problem().empty());
        EXPECT_FALSE(copy.Replace());
        EXPECT_EQ(fs::symlink_status(path).type(), before);
        if (!target.empty()) {
            EXPECT_EQ(fs::read_symlink(path), target);
        }
        EXPECT_EQ(Folder(), std::vector<std::string>{"options.dat"}) << "no new version made";
    }
}

// Without a user dir a file's path is empty: nothing is written, least of all into the
// folder the game was started from.
TEST_F(PendingFileTest, AnEmptyPathIsNoPlaceToWrite) {
    const fs::path cwd = fs::current_path();
    fs::current_path(root_);
    PendingFile copy("", "x", 1);
    EXPECT_EQ(copy.state(), PendingFile::State::kCannotOpen);
    EXPECT_FALSE(copy.Replace());
    EXPECT_FALSE(platform::WriteFileAtomically("", "x", 1));
    EXPECT_TRUE(Folder().empty());
    fs::current_path(cwd);
}

TEST_F(PendingFileTest, APlaceThatCannotHoldAFileHasNothingToReplace) {
    std::ofstream(root_ / "blocked") << "a file where a folder should be";
    PendingFile copy((root_ / "blocked" / "c.dat").string(), "x", 1);
    EXPECT_EQ(copy.state(), PendingFile::State::kCannotOpen);
    EXPECT_FALSE(copy.Replace());
    EXPECT_EQ(PendingFile().state(), PendingFile::State::kCannotOpen);
}

TEST_F(PendingFileTest, AMovedCopyIsRenamedOrRemovedOnceOnly) {
    const std::string path = (root_ / "moved.dat").string();
    std::vector<PendingFile> copies;
    // push_back moves from a temporary that is destroyed at once. If the moved-from object still
    // owned the file on disk, its destructor would remove it and the Replace below would fail.
    copies.push_back(PendingFile(path, "moved", 5));
    copies.push_back(PendingFile(path + ".second", "second", 6));
    EXPECT_TRUE(copies[0].Replace());
    // Destroys both: the first must leave the renamed moved.dat alone, the second must remove its
    // temporary file, as it was never renamed.
    copies.clear();
    EXPECT_EQ(Read(path), "moved");
    EXPECT_EQ(Folder(), std::vector<std::string>{"moved.dat"});
}

}  // namespace
