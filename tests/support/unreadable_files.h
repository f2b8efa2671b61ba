#pragma once
// What can stand under the name of one of the game's files instead of a file it can read,
// for the tests of every reader and writer: each is made at a path, and the reason the game
// gives for refusing it is named.
#include <sys/stat.h>

#include <filesystem>

struct UnreadableKind {
    const char* what;
    void (*make)(const std::filesystem::path& path);
    const char* reason;  // as the line on standard error gives it
    bool opens;          // it opens as a regular file, and only reading it fails
};

inline const UnreadableKind kUnreadableKinds[] = {
    {"a FIFO nobody writes to", [](const std::filesystem::path& p) { mkfifo(p.c_str(), 0644); },
     "a FIFO, not a file", false},
    {"a folder",
     [](const std::filesystem::path& p) { std::filesystem::create_directories(p / "inside"); },
     "a folder, not a file", false},
    {"a link to /dev/zero, which never ends",
     [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); },
     "a device, not a file", false},
    // Reading the process's own memory at address 0 fails: a file that opens and then fails
    // to read, for any user (root reads every file the permissions keep from others).
    {"a link to /proc/self/mem, whose read fails",
     [](const std::filesystem::path& p) { std::filesystem::create_symlink("/proc/self/mem", p); },
     "Input/output error", true},
};
