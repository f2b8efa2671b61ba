// The game's saves, step after step (save_steps.h), on the player's files in the user dir,
// until the process is killed. It says "ready" on standard output as the saving begins, and
// appends each whole step's number to <user dir>/steps.done. The first step's number is
// the argument. A save that fails (on a disk that works, only another program's doing) ends
// it at once with status 2.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/file_locations.h"
#include "save_driver/save_steps.h"

int main(int argc, char** argv) {
    int32_t step = argc > 1 ? std::atoi(argv[1]) : 0;
    const std::filesystem::path options = platform::GamePath("options.dat");
    const HighScorePaths scores = PlayerHighScorePaths();
    platform::MakeParentDirs(options.string());
    const std::string done = platform::UserDir() + "/steps.done";
    const int journal = open(done.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (journal < 0) {
        return 1;
    }
    std::puts("ready");
    std::fflush(stdout);
    for (;; ++step) {
        if (!SaveStep(step, options, scores)) {
            std::fprintf(stderr, "save_driver: a save of step %d failed\n", step);
            return 2;
        }
        if (write(journal, &step, sizeof step) != sizeof step) {
            return 1;
        }
    }
}
