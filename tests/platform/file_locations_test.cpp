/*
 * Checks where the program's files live and how they are written, read and judged read-only.
 * GamePath turns a Windows-style name into a path under the user dir or the data dir, and the
 * fixture's scratch folders stand in for both. Other tests remove the environment variables one by
 * one to reach the fallbacks: XDG_DATA_HOME, then HOME, then the password database, then no user
 * dir at all. Since the environment belongs to the whole process, those tests have to put back
 * what they change. The write tests pair WriteFileAtomically with ReadWholeFile to see what is
 * really on disk.
 */
#include "platform/file_locations.h"
#include "platform/atomic_write.h"
#include "platform/file_read.h"
#include "support/scratch_dirs.h"

#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class FileLocationsTest : public testing::Test {
protected:
    ScratchDirs dirs_{"locations"};
    // Refers into dirs_, so it has to be declared after it: members are initialised in the order
    // of their declaration.
    const fs::path& root_ = dirs_.Root();
};

TEST_F(FileLocationsTest, DesignedNamesMapToTheUserAndDataDirs) {
    const std::string home = (root_ / "home").string();
    const std::string data = (root_ / "data").string();
    struct Case {
        std::string designed;
        std::string path;
    };
    // Names under music and sounds go to the data dir and the rest to the user dir. A drive letter
    // in either case becomes the folder drive_c, while a path in the Windows directory goes to
    // windows and not into drive_c. Backslashes become slashes, and the case of file names is
    // kept.
    const Case cases[] = {
        {"music\\Loading.ogg", data + "/music/Loading.ogg"},
        {"sounds\\LoadSound.ogg", data + "/sounds/LoadSound.ogg"},
        {"options.dat", home + "/options.dat"},
        {"hs.dat", home + "/hs.dat"},
        {"C:\\zotqe.dat", home + "/drive_c/zotqe.dat"},
        {"c:\\zotqe.dat", home + "/drive_c/zotqe.dat"},
        {platform::WindowsDirectory() + "\\hbrk.dat", home + "/windows/hbrk.dat"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::GamePath(c.designed), c.path) << c.designed;
    }
}

TEST_F(FileLocationsTest, WithoutOverridesTheXdgDataHomeAndHomeAreUsed) {
    // Removed first because it takes precedence; while it is set, neither of the two fallbacks
    // below is reached.
    unsetenv("TARSOLAN_HOME");
    std::string savedXdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    setenv("XDG_DATA_HOME", "/xdg/data", 1);
    EXPECT_EQ(platform::UserDir(), "/xdg/data/tarsolan");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(platform::UserDir(), std::string(std::getenv("HOME")) + "/.local/share/tarsolan");
    if (!savedXdg.empty()) {
        setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    }
    unsetenv("TARSOLAN_DATA");
    // The folder found without the override depends on the machine, so the test asks only that
    // there is one.
    EXPECT_FALSE(platform::DataDir().empty());
}

// An installed program finds its data from the folder it is in: a prefix install's bin/
// beside share/tarsolan, Debian's games/ beside share/games/tarsolan; never one layout's
// data from the other's folder, nor a data dir that is not there.
TEST_F(FileLocationsTest, AnInstalledProgramFindsItsDataBesideItsFolder) {
    // This prefix holds both layouts at once, so an answer taken from the wrong one would name a
    // folder that exists and still be caught.
    const fs::path prefix = root_ / "usr";
    for (const char* dir : {"bin", "games", "share/tarsolan", "share/games/tarsolan"}) {
        fs::create_directories(prefix / dir);
    }
    const fs::path prefixOnly = root_ / "local";  // a prefix install's data, no Debian one
    for (const char* dir : {"bin", "games", "share/tarsolan"}) {
        fs::create_directories(prefixOnly / dir);
    }
    struct Case {
        fs::path exeDir;
        std::string data;
    };
    // The folder may end in a slash or contain a step upwards: bin/../games counts as games. In
    // prefixOnly, games gets nothing although share/tarsolan is there, because that belongs to the
    // other layout. A folder that is neither bin nor games gets an empty string.
    const Case cases[] = {
        {prefix / "bin", (prefix / "share/tarsolan").string()},
        {prefix / "games", (prefix / "share/games/tarsolan").string()},
        {prefix / "games/", (prefix / "share/games/tarsolan").string()},
        {prefix / "bin/../games", (prefix / "share/games/tarsolan").string()},
        {prefixOnly / "bin", (prefixOnly / "share/tarsolan").string()},
        {prefixOnly / "games", ""},
        {prefix, ""},
        {prefix / "share/tarsolan", ""},
        {root_ / "build", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::InstalledDataDir(c.exeDir.string()), c.data) << c.exeDir;
    }
}

// Restores an environment variable as the test found it.
class SavedEnv {
public:
    // Only remembers the value; the test changes it afterwards. The text is copied because the
    // pointer from getenv may stop being valid once the environment changes. The name is kept as a
    // pointer and must outlive the object, as a literal does.
    explicit SavedEnv(const char* name) : name_(name) {
        const char* value = std::getenv(name);
        set_ = value != nullptr;
        value_ = set_ ? value : "";
    }
    ~SavedEnv() {
        if (set_) {
            setenv(name_, value_.c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    // Tells a variable that was unset from one that was set to an empty string, so each is
    // restored as it was.
    bool set_ = false;
    std::string value_;
};

TEST_F(FileLocationsTest, WithoutHomeTheHomeDirectoryComesFromThePasswordDatabase) {
    // Saved before the first unsetenv, and restored when the test ends, also when an assertion
    // returns early.
    SavedEnv home("HOME"), own("TARSOLAN_HOME"), xdg("XDG_DATA_HOME");
    unsetenv("TARSOLAN_HOME");
    unsetenv("XDG_DATA_HOME");
    unsetenv("HOME");
    const passwd* entry = getpwuid(getuid());
    ASSERT_NE(entry, nullptr) << "the user running the tests has an entry";
    const std::string dir = std::string(entry->pw_dir) + "/.local/share/tarsolan";
    EXPECT_EQ(platform::UserDir(), dir);
    EXPECT_EQ(platform::GamePath("options.dat"), dir + "/options.dat");
}

// A user the password database does not know, with no HOME: there is no user dir, every
// file of it maps to nothing, and one line says that nothing will be saved. (Run in a child
// process that becomes such a user, which takes root.)
TEST_F(FileLocationsTest, WithNoHomeAtAllNothingMapsIntoTheWorkingDirectory) {
    constexpr uid_t kUnknownUser = 54321;
    // Only root can change to another user id, and the id must have no entry or the password
    // database would supply a home after all.
    if (geteuid() != 0 || getpwuid(kUnknownUser) != nullptr) {
        GTEST_SKIP() << "needs root, to become a user without an entry";
    }
    SavedEnv home("HOME"), own("TARSOLAN_HOME"), xdg("XDG_DATA_HOME");
    unsetenv("TARSOLAN_HOME");
    unsetenv("XDG_DATA_HOME");
    unsetenv("HOME");
    int errors[2];
    ASSERT_EQ(pipe(errors), 0);
    const pid_t child = fork();
    if (child == 0) {
        // The child's standard error goes into the pipe, so the parent can compare the message
        // word for word.
        dup2(errors[1], STDERR_FILENO);
        close(errors[0]);
        // The group is changed first: once the user is no longer root, setgid would be refused.
        // Status 3 marks a failure here, apart from the 1 for a failed check.
        if (setgid(kUnknownUser) != 0 || setuid(kUnknownUser) != 0) {
            _exit(3);
        }
        // UserDir is asked twice on purpose, so that a message printed on each call would appear
        // more than once. Names in the user dir must map to nothing while the music file, which is
        // in the data dir, still has a path. Writing to the empty path must fail.
        const bool none = platform::UserDir().empty() && platform::UserDir().empty() &&
                          platform::GamePath("options.dat").empty() &&
                          platform::GamePath("C:\\zotqe.dat").empty() &&
                          platform::GamePath(platform::WindowsDirectory() + "\\hbrk.dat").empty() &&
                          !platform::GamePath("music\\Title.ogg").empty() &&
                          !platform::WriteFileAtomically(platform::GamePath("hs.dat"), "x", 1);
        // Leaves at once, without running the exit handlers and buffered output the child
        // inherited from the test program.
        _exit(none ? 0 : 1);
    }
    // The parent's copy of the write end has to be closed, or the read loop would never see the
    // end of the pipe. Reading comes before waitpid so that the child cannot get stuck on a full
    // pipe.
    close(errors[1]);
    std::string said;
    char piece[256];
    for (ssize_t got; (got = read(errors[0], piece, sizeof piece)) > 0;) {
        said.append(piece, static_cast<size_t>(got));
    }
    close(errors[0]);
    int status = -1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_EQ(said,
              "tarsolan: no home directory (HOME is not set, and the password database has "
              "none for user 54321); nothing will be saved\n")
        << "once, however often it is asked";
}

TEST_F(FileLocationsTest, AtomicWriteMakesFoldersAndReplacesTheFile) {
    std::string path = platform::GamePath("C:\\zotqe.dat");
    // The first write has to make the drive_c folder; the second finds a file in place and must
    // replace it.
    ASSERT_TRUE(platform::WriteFileAtomically(path, "first", 5));
    ASSERT_TRUE(platform::WriteFileAtomically(path, "second", 6));
    std::vector<uint8_t> bytes;
    ASSERT_EQ(platform::ReadWholeFile(path, 100, &bytes), platform::FileRead::kRead);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "second");
    // Nothing but the file is left beside it.
    int entries = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path())) {
        (void)entry;
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

TEST_F(FileLocationsTest, AFailedWriteReportsAndKeepsTheOldFile) {
    std::string path = platform::GamePath("hs.dat");
    ASSERT_TRUE(platform::WriteFileAtomically(path, "keep", 4));
    // A folder in the file's place cannot be renamed over.
    std::string blocked = platform::GamePath("blocked.dat");
    // The folder is given something inside it, so a rename cannot replace it as it could an empty
    // folder in some cases.
    fs::create_directories(blocked + "/inside");
    EXPECT_FALSE(platform::WriteFileAtomically(blocked, "x", 1));
    // A file where a folder should be cannot be written into.
    EXPECT_FALSE(platform::WriteFileAtomically(path + "/under.dat", "x", 1));
    // Both failures above must have left the earlier file alone, even the one whose path runs
    // through it.
    std::vector<uint8_t> bytes;
    ASSERT_EQ(platform::ReadWholeFile(path, 100, &bytes), platform::FileRead::kRead);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "keep");
    EXPECT_EQ(platform::ReadWholeFile(platform::GamePath("missing.dat"), 100, &bytes),
              platform::FileRead::kMissing);
}

TEST_F(FileLocationsTest, ReadOnlyMeansNoWriteBitAtAll) {
    struct Case {
        const char* name;
        fs::perms perms;
        bool readOnly;
    };
    // One write bit is enough, whoever it belongs to: with only the group's bit set the file is
    // not read-only, although its owner may not write. The mode decides, not what the calling user
    // could do, so the rows hold for root too.
    const Case cases[] = {
        {"owner may write", fs::perms::owner_read | fs::perms::owner_write, false},
        {"everyone may only read", fs::perms::owner_read | fs::perms::group_read, true},
        {"only the group may write", fs::perms::owner_read | fs::perms::group_write, false},
        {"only others may write", fs::perms::others_write, false},
        {"nothing at all", fs::perms::none, true},
    };
    const fs::path file = root_ / "settings.dat";
    EXPECT_FALSE(platform::IsReadOnly(file.string())) << "a missing file";
    for (const Case& c : cases) {
        // The file is made anew for each row, because one left without write permission could not
        // be opened again for writing by an ordinary user.
        std::ofstream(file) << "x";
        fs::permissions(file, c.perms);
        EXPECT_EQ(platform::IsReadOnly(file.string()), c.readOnly) << c.name;
        fs::permissions(file, fs::perms::owner_all);
        fs::remove(file);
    }
}

}  // namespace
