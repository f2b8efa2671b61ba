/*
 * Turns the argument list into a CommandLine and builds the usage and version texts, with the
 * table kFlags behind both the parsing and the help. ParseCommandLine looks an argument up with
 * FindFlag and lets the matching row's function write into the record. WithOverrides later lays
 * that record over settings loaded elsewhere. Bad usage comes back in the record as an action and
 * a message, so printing and exiting are left to the caller.
 */
#include "app/command_line.h"

#include <algorithm>

#include "platform/printable.h"

#ifndef TARSOLAN_VERSION
#error "TARSOLAN_VERSION comes from the project's version in CMakeLists.txt"
#endif

namespace {

using Action = CommandLine::Action;

// Picks the error message only: the valid scales are whole names in the table, so `--scale=big`
// finds no row and gets the hint.
constexpr std::string_view kScalePrefix = "--scale=";
// Where the summaries start in --help's lines; two spaces at least after a longer flag.
constexpr size_t kSummaryColumn = 20;
constexpr size_t kSummaryGap = 2;

// A non-empty third column makes the parser consume the next argument as well as naming it in the
// help. Rows overwrite earlier ones, so `--windowed --fullscreen` ends up full screen.
constexpr Flag kFlags[] = {
    {"--windowed", "", "", "play in a window (for this run)",
     [](CommandLine* line, std::string_view) { line->fullscreen = false; }},
    {"--fullscreen", "", "", "play full screen (for this run)",
     [](CommandLine* line, std::string_view) { line->fullscreen = true; }},
    {"--scale=fit", "", "", "the largest 4:3 picture the screen holds",
     [](CommandLine* line, std::string_view) { line->scaling = platform::Scaling::kFit; }},
    {"--scale=integer", "", "", "the largest whole multiple of 800x600, for the sharpest pixels",
     [](CommandLine* line, std::string_view) { line->scaling = platform::Scaling::kInteger; }},
    {"--no-vsync", "", "", "present frames without waiting for the display",
     [](CommandLine* line, std::string_view) { line->noVsync = true; }},
    {"--replay", "", "FILE", "watch a recorded game: Space pauses, Right and Left change its speed",
     [](CommandLine* line, std::string_view file) { line->replayFile = file; }},
    {"--verify", "", "FILE",
     "play a recorded game again, unseen, and check that every level ends as it did",
     [](CommandLine* line, std::string_view file) {
         line->action = Action::kVerify;
         line->replayFile = file;
     }},
    {"--help", "-h", "", "print this help and exit",
     [](CommandLine* line, std::string_view) { line->action = Action::kHelp; }},
    {"--version", "", "", "print the version and exit",
     [](CommandLine* line, std::string_view) { line->action = Action::kVersion; }},
};

const Flag* FindFlag(std::string_view arg) {
    for (const Flag& flag : kFlags) {
        // Without the test for an empty alias, an empty argument would match the first row and
        // pass as --windowed.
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
    std::string shown(flag.name);
    if (!flag.alias.empty()) {
        shown = std::string(flag.alias) + ", " + shown;
    }
    if (!flag.value.empty()) {
        shown.append(" ").append(flag.value);
    }
    return shown;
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
        std::string_view value;
        if (!flag->value.empty()) {
            // The next argument is taken whatever it looks like: `--replay --windowed` names a
            // file called `--windowed`.
            if (i + 1 >= argc) {
                line.action = Action::kBadUsage;
                line.problem = std::string("tarsolan: ").append(arg).append(" takes a ");
                line.problem.append(flag->value);
                return line;
            }
            value = argv[++i];
        }
        flag->apply(&line, value);
        // Arguments after such a flag are not even checked: `--help --bogus` still gives kHelp.
        if (line.action != Action::kRun) {
            return line;
        }
    }
    return line;
}

platform::DesktopSettings WithOverrides(platform::DesktopSettings settings,
                                        const CommandLine& commandLine) {
    // An unset optional means the flag was not given, which keeps the stored value; a plain bool
    // could not tell that from --windowed.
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
        // The larger width wins, so resize only ever pads: `  --windowed` is 12 characters and
        // grows to 20, while a 25-character entry would grow to 27.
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
    // The literals are joined at compile time, so TARSOLAN_VERSION must be defined as a quoted
    // string.
    return "Tarsolan " TARSOLAN_VERSION "\n";
}
