#pragma once
// A user dir and a data dir of a test's own, under the run's temporary user dir, in force
// for the fixture's life: TARSOLAN_HOME and TARSOLAN_DATA point at root/home and
// root/data, and the old values come back (and the folders go) when it ends.
#include <filesystem>
#include <string>

class ScratchDirs {
public:
    explicit ScratchDirs(const char* name);
    ~ScratchDirs();
    ScratchDirs(const ScratchDirs&) = delete;
    ScratchDirs& operator=(const ScratchDirs&) = delete;

    const std::filesystem::path& Root() const { return root_; }

private:
    std::filesystem::path root_;
    std::string savedHome_;
    std::string savedData_;
};
