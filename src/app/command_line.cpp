/*
 * Turns the arguments into a CommandLine in one pass from left to right, then lays that result
 * over the settings read from the file. An option that was not given stays empty or false in the
 * result, which is how WithOverrides knows to keep the file's value. The usage and version texts
 * are only built here; printing them and exiting are left to the caller.
 */
#include "app/command_line.h"

#include <string_view>

#ifndef TARSOLAN_VERSION
#define TARSOLAN_VERSION "1.0"
#endif

namespace {

constexpr std::string_view kScalePrefix = "--scale=";

}  // namespace

// Help, version and a bad option end the pass at once, so the first of them wins: `--help --bogus`
// asks for help, `--bogus --help` is bad usage. Of opposed options the last one holds.
CommandLine ParseCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            line.action = CommandLine::Action::kHelp;
            return line;
        }
        if (arg == "--version") {
            line.action = CommandLine::Action::kVersion;
            return line;
        }
        if (arg == "--windowed") {
            line.fullscreen = false;
        } else if (arg == "--fullscreen") {
            line.fullscreen = true;
        } else if (arg == "--no-vsync") {
            line.noVsync = true;
        } else if (arg == "--scale=fit") {
            line.scaling = platform::Scaling::kFit;
        } else if (arg == "--scale=integer") {
            line.scaling = platform::Scaling::kInteger;
        } else {
            line.action = CommandLine::Action::kBadUsage;
            // `--scale=2` is answered with the values allowed and the `2` quoted; a bare `--scale`
            // lacks the prefix and counts as an unknown option.
            line.problem = arg.starts_with(kScalePrefix)
                               ? "tarsolan: --scale takes fit or integer, not `" +
                                     std::string(arg.substr(kScalePrefix.size())) + "`"
                               : "tarsolan: unknown option `" + std::string(arg) + "`";
            return line;
        }
    }
    return line;
}

platform::DesktopSettings WithOverrides(platform::DesktopSettings settings,
                                        const CommandLine& commandLine) {
    if (commandLine.fullscreen.has_value()) {
        settings.window.fullscreen = *commandLine.fullscreen;
    }
    if (commandLine.scaling.has_value()) {
        settings.window.scaling = *commandLine.scaling;
    }
    // No option turns vsync on, so false simply means the file decides.
    if (commandLine.noVsync) {
        settings.window.vsync = false;
    }
    return settings;
}

std::string UsageText() {
    return "Usage: tarsolan [OPTION]...\n"
           "Steer your craft down through space and land it gently on the planet.\n"
           "\n"
           "  --windowed        play in a window (for this run)\n"
           "  --fullscreen      play full screen (for this run)\n"
           "  --scale=fit       the largest 4:3 picture the screen holds\n"
           "  --scale=integer   the largest whole multiple of 800x600, for the sharpest pixels\n"
           "  --no-vsync        present frames without waiting for the display\n"
           "  --help            print this help and exit\n"
           "  --version         print the version and exit\n"
           "\n"
           "Alt+Enter switches between full screen and a window at any time.\n"
           "Settings are kept in tarsolan.ini in the user dir (~/.local/share/tarsolan).\n";
}

std::string VersionText() {
    // The literals are joined at compile time, so a version set by the build must be a quoted
    // string.
    return "Tarsolan " TARSOLAN_VERSION "\n";
}
