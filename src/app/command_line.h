#pragma once
// The program's command line: flags that override tarsolan.ini for one run, and the two
// that only print (--help, --version) and never open a window.
#include <optional>
#include <string>

#include "platform/desktop_settings.h"

struct CommandLine {
    enum class Action {
        kRun,       // play, with the overrides below
        kHelp,      // print the usage on standard output; exit 0
        kVersion,   // print the version on standard output; exit 0
        kBadUsage,  // print `problem` and the usage on standard error; exit 2
    };
    Action action = Action::kRun;
    std::optional<bool> fullscreen;
    std::optional<platform::Scaling> scaling;
    bool noVsync = false;
    std::string problem;
};

CommandLine ParseCommandLine(int argc, const char* const* argv);

// The file's settings with this run's overrides.
platform::DesktopSettings WithOverrides(platform::DesktopSettings settings,
                                        const CommandLine& commandLine);

// What --help and --version print.
std::string UsageText();
std::string VersionText();

// Exit statuses besides the game's own.
constexpr int kExitBadUsage = 2;
