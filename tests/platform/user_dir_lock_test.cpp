/*
 * Checks that one process at a time can hold the lock on a user folder, and that an unusable lock
 * file is reported without stopping the run. Child processes try the lock and hand back the state
 * they found as their exit status.
 */
#include "platform/user_dir_lock.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/scratch_dirs.h"

namespace {

namespace fs = std::filesystem;
using State = platform::UserDirLock::State;

// What a lock taken by another process (a child of this one, as a second copy of the game
// is) finds.
State StateInAnotherProcess() {
    const pid_t child = fork();
    if (child == 0) {
        const platform::UserDirLock lock;
        // _exit ends the child at once, without running the test program's exit handlers or the
        // remaining tests in it. An exit status keeps eight bits, enough only for State values
        // from 0 to 255.
        _exit(static_cast<int>(lock.state()));
    }
    int status = -1;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        ADD_FAILURE() << "the other process did not end by itself";
        return State::kUnavailable;
    }
    return static_cast<State>(WEXITSTATUS(status));
}

class UserDirLockTest : public testing::Test {
protected:
    ScratchDirs dirs_{"lock"};
};

TEST_F(UserDirLockTest, OneProcessAtATimeHoldsAUserDir) {
    const fs::path file = platform::UserDirLock::FilePath();
    EXPECT_EQ(file, fs::path(std::getenv("TARSOLAN_HOME")) / "tarsolan.lock");
    EXPECT_EQ(StateInAnotherProcess(), State::kHeld) << "nobody holds it yet";
    {
        const platform::UserDirLock lock;
        ASSERT_EQ(lock.state(), State::kHeld) << "the folder is made on the way";
        EXPECT_EQ(StateInAnotherProcess(), State::kHeldElsewhere);
        // Asked again because the first child has ended by now: the end of a process that was
        // refused must not free the holder's lock.
        EXPECT_EQ(StateInAnotherProcess(), State::kHeldElsewhere) << "and stays so";
    }
    EXPECT_EQ(StateInAnotherProcess(), State::kHeld) << "let go with its holder";
    EXPECT_TRUE(fs::is_regular_file(file));
    EXPECT_EQ(fs::file_size(file), 0u) << "the lock file holds nothing";
}

TEST_F(UserDirLockTest, ALockFileThatCannotBeUsedLetsTheRunGoOnAndSaysSo) {
    const fs::path file = platform::UserDirLock::FilePath();
    for (const bool folder : {true, false}) {
        SCOPED_TRACE(folder ? "a folder" : "a FIFO");
        fs::remove_all(file);
        fs::create_directories(file.parent_path());
        if (folder) {
            fs::create_directories(file);
        } else {
            // Opening a FIFO can wait for its other end, which nobody opens here, so the lock must
            // give up on it without waiting.
            ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
        }
        testing::internal::CaptureStderr();
        State state;
        {
            const platform::UserDirLock lock;
            state = lock.state();
        }
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(state, State::kUnavailable);
        EXPECT_EQ(said.rfind(file.string() + ": cannot be used as the lock file (", 0), 0u) << said;
    }
}

}  // namespace
