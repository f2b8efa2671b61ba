/*
 * Points the two environment variables into a named folder and undoes it on destruction.
 */
#include "support/scratch_dirs.h"

#include <cstdlib>

// Both variables must already be set; their values are copied before the body overwrites them.
ScratchDirs::ScratchDirs(const char* name)
    : root_(std::filesystem::path(std::getenv("TARSOLAN_HOME")) / name),
      savedHome_(std::getenv("TARSOLAN_HOME")),
      savedData_(std::getenv("TARSOLAN_DATA")) {
    std::filesystem::create_directories(root_);
    setenv("TARSOLAN_HOME", (root_ / "home").c_str(), 1);
    setenv("TARSOLAN_DATA", (root_ / "data").c_str(), 1);
}

ScratchDirs::~ScratchDirs() {
    setenv("TARSOLAN_HOME", savedHome_.c_str(), 1);
    setenv("TARSOLAN_DATA", savedData_.c_str(), 1);
    std::filesystem::remove_all(root_);
}
