#!/usr/bin/env bash
# The flow-writes check on a copy of the tree: it passes as the tree stands, and each line
# added below either passes (it only reads, or writes what is not the flow's) or fails
# naming the file and the line.
# Usage: check_flow_writes_test.sh <source tree>
set -u
source_tree=$1
check="$source_tree/scripts/check-flow-writes.sh"
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp -r "$source_tree/src" "$copy/"

. "$(dirname "$0")/probes.sh"
probe_tree "$check" "$copy"

# file | the line added at its end | pass or fail
cases='src/game/game_loop.cpp|void Probe() { ShellFlags.levelRequested = 1; }|fail
src/app/main_loop.cpp|    ShellFlags.gameRunning=0;|fail
src/frontend/keyboard_input.cpp|void Probe() { Game.screen = Screen::kMainMenu; }|fail
src/frontend/screens/main_menu_actions.cpp|    Game . screen = Screen::kHelp;|fail
src/game/results.cpp|    ShellFlags.retryLevel.store(0);|fail
src/game/level_setup.cpp|    ShellFlags.customActive.exchange(1);|fail
src/game/ship_landing.cpp|    ++ShellFlags.planetIntro;|fail
src/app/win_main.cpp|    ShellFlags.quitRequested += 1;|fail
src/frontend/game_start.cpp|    ShellFlags.paramsRequested--;|fail
src/frontend/screens/custom_screen.cpp|    Shared<int32_t>* request = &ShellFlags.customRequested;|fail
src/frontend/screens/dialog_actions.cpp|    const_cast<Shared<int32_t>&>(quitGameDialogShown) = 0;|fail
src/frontend/front_end_thread.cpp|    ShellFlags = ShellFlagsRecord{};|fail
src/game/records.cpp|    Game = GameRecord{};|fail
src/game/shell_flags.cpp|    if (x) ShellFlags.gameRunning = 0;  // as the shutdown did|fail
src/game/flow.cpp|void Probe() { ShellFlags.levelRequested = 1; Game.screen = Screen::kHelp; }|pass
src/game/game_loop.cpp|    bool due = ShellFlags.levelRequested == 1 || Game.screen != Screen::kPlaying;|pass
src/frontend/keyboard_input.cpp|    ShellFlags.keyPressed = 1;|pass
src/app/main_loop.cpp|    ShellFlags.gameThreadIdle = 0;|pass
src/game/results.cpp|    Game.score = 0;|pass
src/game/results.cpp|    Game.screenshots = 0;|pass
src/frontend/screens/dialogs.cpp|    const Shared<int32_t>* shown = &nameDialogShown;|pass
src/game/pause.cpp|    // ShellFlags.levelRequested = 1 was set by the tick|pass
src/frontend/screens/actions.cpp|    return x && Game.screen <= Screen::kMainMenu && quitGameDialogShown;|pass'

probe_cases "$check" "$copy" <<<"$cases"
probe_result "the flow-writes check passes the tree and catches every write of the flow's state outside it"
