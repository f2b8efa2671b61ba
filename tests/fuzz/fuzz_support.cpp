/*
 * The first FuzzHome call makes the temporary dir and puts its path in the environment; later
 * calls return the same path.
 */
#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

fs::path MakeHome() {
    std::string pattern = (fs::temp_directory_path() / "tarsolan-fuzz-XXXXXX").string();
    // mkdtemp writes the real name over the X's in place, so pattern holds the made dir from here
    // on.
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("tarsolan fuzz: no temporary dir");
        std::abort();
    }
    setenv("TARSOLAN_HOME", pattern.c_str(), 1);
    return pattern;
}

}  // namespace

const fs::path& FuzzHome() {
    static const fs::path home = MakeHome();
    // Registered once, after home is built, so it runs before home is destroyed and still has a
    // path to remove. abort skips it, so a broken rule leaves the dir behind.
    static const bool removedAtExit = std::atexit([] {
                                          std::error_code ignored;
                                          fs::remove_all(FuzzHome(), ignored);
                                      }) == 0;
    (void)removedAtExit;
    return home;
}

void WriteFuzzFile(const fs::path& path, const uint8_t* data, size_t size) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void FuzzRuleBroken(const char* rule, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: the rule does not hold: %s\n", file, line, rule);
    std::abort();
}
