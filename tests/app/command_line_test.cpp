#include "app/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <vector>

namespace {

using Action = CommandLine::Action;
using platform::Scaling;

// Takes the list by value, so putting the program name in front, where argv has it, leaves the
// caller's case unchanged.
CommandLine Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "tarsolan");
    return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, EachFlagAloneAndCombined) {
    struct Case {
        std::vector<const char*> args;
        // Empty means that no flag spoke of it, which differs from false: --windowed gives false,
        // an empty command line gives no value.
        std::optional<bool> fullscreen;
        std::optional<Scaling> scaling;
        bool noVsync;
    };
    const Case cases[] = {
        {{}, {}, {}, false},
        {{"--windowed"}, false, {}, false},
        {{"--fullscreen"}, true, {}, false},
        {{"--scale=fit"}, {}, Scaling::kFit, false},
        {{"--scale=integer"}, {}, Scaling::kInteger, false},
        {{"--no-vsync"}, {}, {}, true},
        {{"--windowed", "--scale=integer", "--no-vsync"}, false, Scaling::kInteger, true},
        {{"--fullscreen", "--windowed"}, false, {}, false},  // the last one counts
        {{"--scale=integer", "--scale=fit"}, {}, Scaling::kFit, false},
    };
    for (const Case& c : cases) {
        CommandLine line = Parse(c.args);
        // An empty list has no first element to read.
        std::string shown = c.args.empty() ? "(none)" : c.args[0];
        EXPECT_EQ(line.action, Action::kRun) << shown;
        EXPECT_EQ(line.fullscreen, c.fullscreen) << shown;
        EXPECT_EQ(line.scaling, c.scaling) << shown;
        EXPECT_EQ(line.noVsync, c.noVsync) << shown;
    }
}

TEST(CommandLine, HelpAndVersionOnlyPrint) {
    EXPECT_EQ(Parse({"--help"}).action, Action::kHelp);
    EXPECT_EQ(Parse({"-h"}).action, Action::kHelp);
    EXPECT_EQ(Parse({"--windowed", "--help"}).action, Action::kHelp);
    EXPECT_EQ(Parse({"--version"}).action, Action::kVersion);
    EXPECT_EQ(Parse({"--version", "--bogus"}).action, Action::kVersion) << "it stops there";
    // The number itself is the project's version (command_line.sh checks it against it).
    EXPECT_TRUE(std::regex_match(VersionText(), std::regex("Tarsolan [0-9]+(\\.[0-9]+)+\n")))
        << VersionText();
    for (const char* flag : {"--windowed", "--fullscreen", "--scale=fit|integer", "--no-vsync",
                             "--help", "--version", "Alt+Enter", "tarsolan.ini"}) {
        std::string usage = UsageText();
        if (std::string(flag) == "--scale=fit|integer") {
            EXPECT_NE(usage.find("--scale=fit"), std::string::npos);
            EXPECT_NE(usage.find("--scale=integer"), std::string::npos);
        } else {
            EXPECT_NE(usage.find(flag), std::string::npos) << flag;
        }
    }
}

// The table is the one list of flags: each row, by its name and its alias (with its value,
// when it takes one), is read as a flag, and --help shows each row, in the table's order, on
// a line of its own: the flag and its value's name, two spaces at least, the summary (as the
// manual page's test reads them back).
TEST(CommandLine, EveryFlagOfTheTableIsReadAndListed) {
    std::vector<std::string> listed;
    std::istringstream usage(UsageText());
    const std::regex flagLine("  (-\\S*(, -\\S+)*( [A-Z]+)?)  +(\\S.*)");
    for (std::string line; std::getline(usage, line);) {
        std::smatch match;
        if (std::regex_match(line, match, flagLine)) {
            listed.push_back(match[1].str() + " | " + match[4].str());
        }
    }
    std::vector<std::string> table;
    for (const Flag& flag : Flags()) {
        std::string name(flag.name);
        std::vector<const char*> args = {name.c_str()};
        if (!flag.value.empty()) {
            args.push_back("some.tsreplay");
        }
        EXPECT_NE(Parse(args).action, Action::kBadUsage) << name;
        if (!flag.alias.empty()) {
            std::string alias(flag.alias);
            EXPECT_EQ(Parse({alias.c_str()}).action, Parse({name.c_str()}).action) << alias;
        }
        table.push_back(ShownFlag(flag) + " | " + std::string(flag.summary));
    }
    EXPECT_EQ(listed, table);
    EXPECT_EQ(ShownFlag(Flags()[0]), "--windowed");
    auto help = std::find_if(Flags().begin(), Flags().end(),
                             [](const Flag& flag) { return flag.name == "--help"; });
    ASSERT_NE(help, Flags().end());
    EXPECT_EQ(ShownFlag(*help), "-h, --help");
}

// A replay to watch is one more thing to do in the window; one to check only prints, as
// --help does. Either takes the next argument as its file, whatever it looks like.
TEST(CommandLine, ReplayAndVerifyTakeTheFileAfterThem) {
    CommandLine watch = Parse({"--windowed", "--replay", "game.tsreplay"});
    EXPECT_EQ(watch.action, Action::kRun);
    EXPECT_EQ(watch.replayFile, "game.tsreplay");
    EXPECT_EQ(watch.fullscreen, false);
    CommandLine verify = Parse({"--verify", "--windowed", "--bogus"});
    EXPECT_EQ(verify.action, Action::kVerify);
    EXPECT_EQ(verify.replayFile, "--windowed") << "the argument after it, and the reading ends";
    EXPECT_EQ(Parse({}).replayFile, "");
    for (const char* flag : {"--replay", "--verify"}) {
        CommandLine missing = Parse({"--windowed", flag});
        EXPECT_EQ(missing.action, Action::kBadUsage) << flag;
        EXPECT_EQ(missing.problem, std::string("tarsolan: ") + flag + " takes a FILE");
    }
    EXPECT_NE(UsageText().find("  --replay FILE  "), std::string::npos) << UsageText();
}

TEST(CommandLine, AnUnknownOrMalformedFlagIsBadUsage) {
    struct Case {
        std::vector<const char*> args;
        const char* problem;
    };
    const Case cases[] = {
        {{"--bogus"}, "unknown option `--bogus`"},
        {{"--windowed", "-x"}, "unknown option `-x`"},
        {{"windowed"}, "unknown option `windowed`"},
        {{"--scale=stretch"}, "--scale takes fit or integer, not `stretch`"},
        {{"--scale="}, "--scale takes fit or integer, not ``"},
        {{"--scale"}, "unknown option `--scale`"},
        {{"--Windowed"}, "unknown option `--Windowed`"},
        {{""}, "unknown option ``"},
        // Quoted escaped: a terminal's own sequences (here, one setting its title) do not
        // reach it.
        {{"\x1b]0;owned\x07\n"}, "unknown option `\\x1b]0;owned\\x07\\x0a`"},
        {{"--scale=\xff"}, "--scale takes fit or integer, not `\\xff`"},
    };
    for (const Case& c : cases) {
        CommandLine line = Parse(c.args);
        EXPECT_EQ(line.action, Action::kBadUsage) << c.problem;
        EXPECT_NE(line.problem.find(c.problem), std::string::npos) << line.problem;
    }
    EXPECT_EQ(kExitBadUsage, 2);
}

TEST(CommandLine, FlagsOverrideTheFileForTheRunOnly) {
    platform::DesktopSettings file;
    // Fullscreen and scaling are set opposite to the flags used below, so an override without
    // effect would show. Size and volume have no flag here and must come through unchanged.
    file.window.fullscreen = true;
    file.window.width = 1280;
    file.window.height = 720;
    file.window.scaling = Scaling::kInteger;
    file.volume = 40;
    platform::DesktopSettings run =
        WithOverrides(file, Parse({"--windowed", "--scale=fit", "--no-vsync"}));
    EXPECT_FALSE(run.window.fullscreen);
    EXPECT_EQ(run.window.scaling, Scaling::kFit);
    EXPECT_FALSE(run.window.vsync);
    EXPECT_EQ(run.window.width, 1280);
    EXPECT_EQ(run.window.height, 720);
    EXPECT_EQ(run.volume, 40);
    EXPECT_EQ(WithOverrides(file, Parse({})), file);
}

}  // namespace
