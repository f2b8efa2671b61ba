#include "app/command_line.h"

#include <algorithm>

#include "platform/printable.h"

#ifndef TARSOLAN_VERSION
#error "TARSOLAN_VERSION comes from the project's version in CMakeLists.txt"
#endif

namespace {

using Action = CommandLine::Action;

constexpr std::string_view kScalePrefix = "--scale=";
// Where the summaries start in --help's lines; two spaces at least after a longer flag.
constexpr size_t kSummaryColumn = 20;
constexpr size_t kSummaryGap = 2;

constexpr Flag kFlags[] = {
    {"--windowed", "", "play in a window (for this run)",
     [](CommandLine* line) { line->fullscreen = false; }},
    {"--fullscreen", "", "play full screen (for this run)",
     [](CommandLine* line) { line->fullscreen = true; }},
    {"--scale=fit", "", "the largest 4:3 picture the screen holds",
     [](CommandLine* line) { line->scaling = platform::Scaling::kFit; }},
    {"--scale=integer", "", "the largest whole multiple of 800x600, for the sharpest pixels",
     [](CommandLine* line) { line->scaling = platform::Scaling::kInteger; }},
    {"--no-vsync", "", "present frames without waiting for the display",
     [](CommandLine* line) { line->noVsync = true; }},
    {"--help", "-h", "print this help and exit",
     [](CommandLine* line) { line->action = Action::kHelp; }},
    {"--version", "", "print the version and exit",
     [](CommandLine* line) { line->action = Action::kVersion; }},
};

const Flag* FindFlag(std::string_view arg) {
    for (const Flag& flag : kFlags) {
        if (arg == flag.name || (!flag.alias.empty() && arg == flag.alias)) {
            return &flag;
        }
    }
    return nullptr;
}

}  // namespace

std::span<const Flag> Flags() {
    return kFlags;
}

std::string ShownFlag(const Flag& flag) {
    if (flag.alias.empty()) {
        return std::string(flag.name);
    }
    return std::string(flag.alias) + ", " + std::string(flag.name);
}

CommandLine ParseCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        const Flag* flag = FindFlag(arg);
        if (flag == nullptr) {
            line.action = Action::kBadUsage;
            // The argument is quoted escaped: it may hold any bytes, a terminal's own
            // escape sequences among them.
            line.problem = arg.starts_with(kScalePrefix)
                               ? "tarsolan: --scale takes fit or integer, not `" +
                                     platform::Printable(arg.substr(kScalePrefix.size())) + "`"
                               : "tarsolan: unknown option `" + platform::Printable(arg) + "`";
            return line;
        }
        flag->apply(&line);
        if (line.action != Action::kRun) {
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
    if (commandLine.noVsync) {
        settings.window.vsync = false;
    }
    return settings;
}

std::string UsageText() {
    std::string text =
        "Usage: tarsolan [OPTION]...\n"
        "Steer your craft down through space and land it gently on the planet.\n"
        "\n";
    for (const Flag& flag : kFlags) {
        std::string shown = "  " + ShownFlag(flag);
        shown.resize(std::max(shown.size() + kSummaryGap, kSummaryColumn), ' ');
        text += shown + std::string(flag.summary) + "\n";
    }
    text +=
        "\n"
        "Alt+Enter switches between full screen and a window at any time.\n"
        "Settings are kept in tarsolan.ini in the user dir (~/.local/share/tarsolan).\n";
    return text;
}

std::string VersionText() {
    return "Tarsolan " TARSOLAN_VERSION "\n";
}
