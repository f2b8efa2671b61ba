// replay_pilots DIR [NAME...]: the recorded games of the regression suite, each flown by its
// pilot and recorded as the game records any game, then written to DIR as NAME.tsreplay,
// but only when what the file claims to cover happened and the recording checks again
// unseen to the same ends. Without names, every file of the suite (pilots.h). Status 1 when
// any file was refused (it says what did not happen), 2 for bad usage.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/replay_check.h"
#include "game/replay_recorder.h"
#include "persist/replay_file.h"
#include "tools/replay_pilots/pilots.h"

namespace {

namespace fs = std::filesystem;

// The replays go into a user dir of the program's own, gone when it ends.
class OwnUserDir {
public:
    OwnUserDir() {
        std::string dir = (fs::temp_directory_path() / "tarsolan-pilots-XXXXXX").string();
        if (mkdtemp(dir.data()) == nullptr) {
            std::perror("replay_pilots: a user dir");
            std::exit(1);
        }
        dir_ = dir;
        setenv("TARSOLAN_HOME", dir_.c_str(), 1);
    }
    ~OwnUserDir() {
        std::error_code error;
        fs::remove_all(dir_, error);
    }
    OwnUserDir(const OwnUserDir&) = delete;
    OwnUserDir& operator=(const OwnUserDir&) = delete;

private:
    std::string dir_;
};

// The lines the check says, or why the file is refused (empty lines: it checks).
std::vector<std::string> CheckedAgain(const Replay& replay, bool* matches) {
    std::vector<std::string> lines;
    SetRecording(false);
    {
        UnseenPlay unseen;
        *matches = CheckReplay(replay, [&](const std::string& line) { lines.push_back(line); }) ==
                   kReplayMatches;
    }
    SetRecording(true);
    return lines;
}

bool Record(const SuiteFile& file, const fs::path& dir) {
    std::printf("%s: %s\n", file.name.c_str(), file.covers.c_str());
    std::unique_ptr<ClaimingPilot> pilot = file.pilot();
    const std::string path = Fly(file.start, file.seed, *pilot);
    const ReplayRead read = path.empty() ? ReplayRead{} : ReadReplayFile(path);
    if (!read.replay.has_value()) {
        std::printf("  refused: no recording (%s)\n", read.problem.c_str());
        return false;
    }
    pilot->Recorded(*read.replay, path);
    bool matches = false;
    for (const std::string& line : CheckedAgain(*read.replay, &matches)) {
        std::printf("  %s\n", line.c_str());
    }
    const std::string unmet = pilot->claims.Unmet();
    if (!unmet.empty() || !matches) {
        std::printf("%s  refused%s\n", unmet.c_str(), matches ? "" : ": it does not check again");
        return false;
    }
    const fs::path target = dir / (file.name + ".tsreplay");
    std::error_code error;
    fs::copy_file(path, target, fs::copy_options::overwrite_existing, error);
    if (error) {
        std::printf("  refused: %s: %s\n", target.c_str(), error.message().c_str());
        return false;
    }
    std::printf("  written: %s (%ju bytes)\n", target.c_str(),
                static_cast<uintmax_t>(fs::file_size(target)));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: replay_pilots DIR [NAME...]\n");
        return 2;
    }
    const fs::path dir = argv[1];
    std::error_code error;
    fs::create_directories(dir, error);
    std::vector<std::string> names(argv + 2, argv + argc);
    const OwnUserDir home;
    bool all = true;
    size_t recorded = 0;
    for (const SuiteFile& file : SuiteFiles()) {
        if (!names.empty() && std::find(names.begin(), names.end(), file.name) == names.end()) {
            continue;
        }
        all = Record(file, dir) && all;
        ++recorded;
    }
    if (recorded == 0) {
        std::fprintf(stderr, "replay_pilots: no file of the suite by those names\n");
        return 2;
    }
    return all ? 0 : 1;
}
