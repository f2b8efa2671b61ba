// The game's saves killed (SIGKILL) at random moments, hundreds of times, and two programs
// saving side by side (at the end). A driver program
// (save_driver/) saves the options and enters high scores with the game's own code, step
// after step, until the kill; the test takes the same steps on copies of the files, so it
// knows each file's old content (after the last whole step) and its new one (after the step
// the kill cut short; for the high-score copies also the defaults that entering a result
// saves first where the copies disagree). After every kill each file is one of those, byte
// for byte, never empty, short or mixed, and the three high-score copies agree, or, killed
// between their renames, give the defaults at the next load.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/file_locations.h"
#include "save_driver/save_steps.h"
#include "support/scratch_dirs.h"

namespace {

namespace fs = std::filesystem;

constexpr int kKills = 300;
constexpr int kLongestRunUs = 20000;  // how long a run saves before its kill, at most
constexpr int kReadyWaitMs = 60000;   // a guard: the driver starts in well under a second

using Contents = std::optional<std::vector<uint8_t>>;  // none: no such file

Contents Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), {});
}

// The four files the saves write, in one user dir.
struct SavedFiles {
    fs::path options;
    HighScorePaths scores;

    std::vector<fs::path> All() const {
        return {options, scores.first, scores.second, *scores.third};
    }
    std::vector<Contents> Read() const {
        std::vector<Contents> contents;
        for (const fs::path& path : All()) {
            contents.push_back(::Read(path));
        }
        return contents;
    }
    // Makes these files hold what `from`'s hold (none where `from` has none).
    void CopyFrom(const SavedFiles& from) const {
        const std::vector<fs::path> sources = from.All();
        const std::vector<fs::path> targets = All();
        for (size_t i = 0; i < targets.size(); ++i) {
            fs::remove(targets[i]);
            if (fs::exists(sources[i])) {
                fs::create_directories(targets[i].parent_path());
                fs::copy_file(sources[i], targets[i]);
            }
        }
    }
};

SavedFiles FilesUnder(const fs::path& home) {
    SavedFiles files;
    files.options = home / "options.dat";
    files.scores.first = home / "drive_c" / "zotqe.dat";
    files.scores.second = home / "hs.dat";
    files.scores.third = home / "windows" / "hbrk.dat";
    return files;
}

// The driver started at `firstStep`, its standard output on a pipe; waits for its "ready".
pid_t StartDriver(int32_t firstStep) {
    int out[2];
    if (pipe(out) != 0) {
        return -1;
    }
    const std::string first = std::to_string(firstStep);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execl(TARSOLAN_SAVE_DRIVER, "save_driver", first.c_str(), nullptr);
        _exit(127);
    }
    close(out[1]);
    pollfd ready{out[0], POLLIN, 0};
    char word[6] = {};
    const bool up = pid > 0 && poll(&ready, 1, kReadyWaitMs) == 1 && read(out[0], word, 5) == 5;
    close(out[0]);
    return up && std::string(word) == "ready" ? pid : -1;
}

// The steps the driver finished, from its journal (a step cut short in its number is not).
std::vector<int32_t> StepsDone(const fs::path& journal) {
    std::vector<int32_t> steps;
    const Contents bytes = Read(journal);
    for (size_t at = 0; bytes && at + sizeof(int32_t) <= bytes->size(); at += sizeof(int32_t)) {
        int32_t step = 0;
        std::memcpy(&step, bytes->data() + at, sizeof step);
        steps.push_back(step);
    }
    return steps;
}

std::vector<uint8_t> DefaultTableBytes(const fs::path& scratch) {
    const SavedFiles files = FilesUnder(scratch);
    LoadHighScoresFrom(files.scores);
    return *Read(files.scores.first);
}

// The new versions a kill left beside their files, made an hour and a minute old: as if the
// next run came that much later (a younger one is left alone, as another program's).
void AgeLeftovers(const fs::path& home) {
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::minutes(61);
    for (const auto& entry : fs::recursive_directory_iterator(home)) {
        if (entry.path().filename().string().find(".tmp-") != std::string::npos) {
            fs::last_write_time(entry.path(), longAgo);
        }
    }
}

TEST(SaveUnderKill, EveryFileIsItsOldOrItsNewContentAfterEveryKill) {
    ScratchDirs dirs{"save-under-kill"};
    const fs::path home = platform::UserDir();  // the driver's, through TARSOLAN_HOME
    const SavedFiles real{platform::GamePath("options.dat"), PlayerHighScorePaths()};
    const SavedFiles model = FilesUnder(dirs.Root() / "model");
    const SavedFiles next = FilesUnder(dirs.Root() / "next");
    const std::vector<uint8_t> defaults = DefaultTableBytes(dirs.Root() / "defaults");
    fs::create_directories(home);

    std::mt19937 random(20240611);
    int32_t step = 0;
    int cutBetweenCopies = 0;
    for (int round = 0; round < kKills; ++round) {
        SCOPED_TRACE(testing::Message() << "kill " << round << " at step " << step);
        fs::remove(home / "steps.done");
        const pid_t driver = StartDriver(step);
        ASSERT_GT(driver, 0) << "the driver started";
        std::this_thread::sleep_for(std::chrono::microseconds(random() % kLongestRunUs));
        kill(driver, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(driver, &status, 0), driver);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it was saving";

        // What the files held after the last whole step, and after the step cut short.
        const std::vector<int32_t> done = StepsDone(home / "steps.done");
        for (size_t i = 0; i < done.size(); ++i) {
            ASSERT_EQ(done[i], step + static_cast<int32_t>(i));
            SaveStep(done[i], model.options, model.scores);
        }
        step += static_cast<int32_t>(done.size());
        next.CopyFrom(model);
        SaveStepOptions(step, next.options);
        LoadHighScoresFrom(next.scores);  // the defaults saved where the copies disagree
        const std::vector<Contents> between = next.Read();
        EnterStepResult(step, next.scores);
        const std::vector<Contents> before = model.Read();
        const std::vector<Contents> after = next.Read();

        const std::vector<Contents> found = real.Read();
        const std::vector<fs::path> names = real.All();
        for (size_t i = 0; i < found.size(); ++i) {
            EXPECT_TRUE(found[i] == before[i] || found[i] == between[i] || found[i] == after[i])
                << names[i] << " is neither its old nor its new content";
        }
        const bool agree = found[1] == found[2] && found[1] == found[3];
        if (!agree) {
            // Killed between the renames of the copies: the next load puts the defaults in
            // place, on all three.
            ++cutBetweenCopies;
            EXPECT_EQ(LoadHighScoresFrom(real.scores), 0);
            for (size_t i = 1; i < names.size(); ++i) {
                EXPECT_EQ(Read(names[i]), Contents(defaults)) << names[i];
            }
        }
        if (testing::Test::HasFailure()) {
            return;
        }
        model.CopyFrom(real);
        AgeLeftovers(home);
    }
    // A kill while a new version was being written leaves it beside its file; the file's
    // next write takes it away once it is an hour old (as every run here makes them). What is
    // left is the last kill's: the options and the three copies at most.
    int leftBeside = 0;
    for (const auto& entry : fs::recursive_directory_iterator(home)) {
        leftBeside += entry.path().filename().string().find(".tmp-") != std::string::npos;
    }
    EXPECT_LE(leftBeside, 4);
    std::printf(
        "%d kills at steps 0 to %d; %d between the high-score copies' renames; %d new "
        "versions left beside their files\n",
        kKills, step, cutBetweenCopies, leftBeside);
}

// Two programs saving the same files at once (two copies of the game, which its lock keeps
// apart, or the game and a tool): each save is written beside its file and renamed, so
// neither removes the other's new version while it is being written, and no save of one
// fails through the other. Each driver ends with status 2 at a failing save; both must still
// be saving when they are killed, each with many saves made, and the files whole.
TEST(TwoSavers, NoSaveOfOneFailsThroughTheOther) {
    ScratchDirs dirs{"two-savers"};
    const fs::path home = platform::UserDir();
    fs::create_directories(home);
    constexpr int32_t kSecondFirstStep = 1 << 24;
    const pid_t drivers[] = {StartDriver(0), StartDriver(kSecondFirstStep)};
    ASSERT_GT(drivers[0], 0);
    ASSERT_GT(drivers[1], 0);
    // How long they save side by side; not a limit on anything.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    for (const pid_t driver : drivers) {
        int status = 0;
        EXPECT_EQ(waitpid(driver, &status, WNOHANG), 0)
            << "a driver ended by itself, status " << WEXITSTATUS(status) << ": a save failed";
        kill(driver, SIGKILL);
        waitpid(driver, &status, 0);
    }
    int stepsOfEach[2] = {0, 0};
    for (const int32_t step : StepsDone(home / "steps.done")) {
        ++stepsOfEach[step >= kSecondFirstStep ? 1 : 0];
    }
    EXPECT_GE(stepsOfEach[0], 10) << "the first saved side by side with the second";
    EXPECT_GE(stepsOfEach[1], 10) << "and the second with the first";

    const SavedFiles real{platform::GamePath("options.dat"), PlayerHighScorePaths()};
    const std::vector<Contents> found = real.Read();
    ASSERT_TRUE(found[0].has_value());
    ASSERT_EQ(found[0]->size(), 32u);
    for (size_t field = 1; field < 8; ++field) {
        EXPECT_EQ(std::memcmp(found[0]->data(), found[0]->data() + 4 * field, 4), 0)
            << "options.dat holds one step's eight equal fields";
    }
    for (size_t i = 1; i < found.size(); ++i) {
        ASSERT_TRUE(found[i].has_value());
        EXPECT_EQ(found[i]->size(), 360u) << real.All()[i];
    }
    std::printf("side by side for 2 s: %d and %d steps saved\n", stepsOfEach[0], stepsOfEach[1]);
}

}  // namespace
