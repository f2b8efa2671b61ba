// The program: everything lives in the game's libraries; this reads the command line and
// starts it (or checks a replay, which needs no window).
#include <cstdio>

#include "app/command_line.h"
#include "app/win_main.h"
#include "game/replay_check.h"

int main(int argc, char** argv) {
    CommandLine commandLine = ParseCommandLine(argc, argv);
    switch (commandLine.action) {
        case CommandLine::Action::kHelp:
            std::fputs(UsageText().c_str(), stdout);
            return 0;
        case CommandLine::Action::kVersion:
            std::fputs(VersionText().c_str(), stdout);
            return 0;
        case CommandLine::Action::kVerify:
            return VerifyReplayFile(commandLine.replayFile);
        case CommandLine::Action::kBadUsage:
            std::fprintf(stderr, "%s\n\n%s", commandLine.problem.c_str(), UsageText().c_str());
            return kExitBadUsage;
        case CommandLine::Action::kRun:
            break;
    }
    return WinMain(commandLine);
}
