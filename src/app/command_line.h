#pragma once
// The program's command line: flags that override tarsolan.ini for one run, the replay to
// watch, and those that only print (--help, --version, --verify) and never open a window. Every
// flag is one row of the table Flags() returns: the parser reads it, --help prints it, and the
// manual page's OPTIONS are written from it when the program is built (tools/manpage).
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/desktop_settings.h"

struct CommandLine {
    enum class Action {
        kRun,       // play, with the overrides below
        kHelp,      // print the usage on standard output; exit 0
        kVersion,   // print the version on standard output; exit 0
        kVerify,    // check the replay `replayFile` without a window (game/replay_check.h)
        kBadUsage,  // print `problem` and the usage on standard error; exit 2
    };
    Action action = Action::kRun;
    std::optional<bool> fullscreen;
    std::optional<platform::Scaling> scaling;
    bool noVsync = false;
    // The replay to watch (kRun) or to check (kVerify); empty: play.
    std::string replayFile;
    std::string problem;
};

// One flag, as --help and the manual page list it.
struct Flag {
    std::string_view name;     // "--windowed"
    std::string_view alias;    // a short spelling of the same flag ("-h"), or empty
    std::string_view value;    // what the argument after it is ("FILE"), or empty for none
    std::string_view summary;  // what it does, in one line
    void (*apply)(CommandLine* line, std::string_view value);
};

// Every flag, in the order --help lists them.
std::span<const Flag> Flags();
// How --help and the manual page show a flag: "--windowed", "-h, --help", "--replay FILE".
std::string ShownFlag(const Flag& flag);

// Reads the flags in order. A flag that only prints (--help, --version, --verify) ends the
// reading, so does the first one the table does not hold, or one without its value (bad
// usage, with the problem named).
CommandLine ParseCommandLine(int argc, const char* const* argv);

// The file's settings with this run's overrides.
platform::DesktopSettings WithOverrides(platform::DesktopSettings settings,
                                        const CommandLine& commandLine);

// What --help and --version print.
std::string UsageText();
std::string VersionText();

// Exit statuses besides the game's own.
constexpr int kExitBadUsage = 2;
