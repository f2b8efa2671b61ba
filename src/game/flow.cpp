/*
 * Keeps track of the screen that is up, the dialogs open on it, and the flags by which levels are
 * asked for, started and ended. The functions mostly just write shared flags; they start no thread
 * and wait for none. A request raises its flag, LevelStarting trades it for gameRunning, and the
 * functions that end a level lower gameRunning and show the next screen. Each change of screen
 * through ShowScreen also closes dialogs whose own screen is no longer up.
 */
#include "game/flow.h"

#include "game/shell_flags.h"
#include "platform/display.h"

namespace {

// Indexed by the dialog's number, which also ranks the dialogs for TopDialog.
Shared<int32_t> dialogShown[kDialogCount];
// The screen each dialog was last opened on.
Shared<Screen> dialogScreen[kDialogCount];
Shared<int32_t> switchingFromMainMenu{0};

constexpr int IndexOf(Dialog dialog) {
    return static_cast<int>(dialog);
}

}  // namespace

// These are read-only views of single slots, so they follow every change. constinit has them bound
// before any run-time initialisation could read them.
constinit const Shared<int32_t>& nameDialogShown = dialogShown[IndexOf(Dialog::kName)];
constinit const Shared<int32_t>& reminderDialogShown = dialogShown[IndexOf(Dialog::kReminder)];
constinit const Shared<int32_t>& netDialogShown = dialogShown[IndexOf(Dialog::kInternet)];
constinit const Shared<int32_t>& quitToMenuDialogShown = dialogShown[IndexOf(Dialog::kQuitToMenu)];
constinit const Shared<int32_t>& quitGameDialogShown = dialogShown[IndexOf(Dialog::kQuitGame)];
constinit const Shared<int32_t>& screenChanging = switchingFromMainMenu;

// --- Screens and dialogs ---------------------------------------------------------------

void ShowScreen(Screen screen) {
    Game.screen = screen;
    CloseDialogsLeftBehind();
}

void SwitchFromMainMenu(const std::function<void()>& change) {
    // Raised just while `change` runs; CloseQuitDialogDuringScreenChange acts only in that time.
    switchingFromMainMenu = 1;
    change();
    switchingFromMainMenu = 0;
}

void CloseQuitDialogDuringScreenChange() {
    if (quitGameDialogShown && screenChanging) {
        CloseDialog(Dialog::kQuitGame);
    }
}

// The flag is raised before the screen is looked at again, and a screen is changed before
// the flags are looked at (ShowScreen): of an opening and a change of screen that cross,
// one sees the other, and the dialog closes.
void OpenDialog(Dialog dialog, Screen on) {
    const int i = IndexOf(dialog);
    // Stored before the flag is raised, so whoever sees the dialog shown also finds the right
    // screen.
    dialogScreen[i] = on;
    dialogShown[i] = 1;
    if (!ScreenUp(on)) {
        dialogShown[i] = 0;
    }
}

void CloseDialog(Dialog dialog) {
    dialogShown[IndexOf(dialog)] = 0;
}

void CloseEveryDialog() {
    for (Shared<int32_t>& shown : dialogShown) {
        shown = 0;
    }
    switchingFromMainMenu = 0;
}

void CloseDialogsLeftBehind() {
    for (int i = 0; i < kDialogCount; ++i) {
        // Each dialog is held against the screen it was opened on. On the playing screen, one
        // opened during a pause is closed here once the pause is over.
        if (dialogShown[i] && !ScreenUp(dialogScreen[i])) {
            dialogShown[i] = 0;
        }
    }
}

bool ScreenUp(Screen screen) {
    // The playing screen counts as up only while the level is paused, so no dialog stays open over
    // a running level.
    return Game.screen == screen && (screen != Screen::kPlaying || LevelState.paused);
}

bool DialogOpenOn(Screen screen) {
    // Unlike DialogUp, this does not ask whether the screen is up.
    for (int i = 0; i < kDialogCount; ++i) {
        if (dialogShown[i] && dialogScreen[i] == screen) {
            return true;
        }
    }
    return false;
}

bool ScreenFree(Screen screen) {
    return ScreenUp(screen) && !DialogOpenOn(screen);
}

bool DialogUp(Dialog dialog) {
    const int i = IndexOf(dialog);
    return dialogShown[i] && ScreenUp(dialogScreen[i]);
}

bool TopDialog(Dialog* dialog) {
    // Searched from the highest number down, so of several shown dialogs the last in the enum is
    // on top. With none shown, *dialog is left untouched.
    for (int i = kDialogCount - 1; i >= 0; --i) {
        if (dialogShown[i]) {
            *dialog = static_cast<Dialog>(i);
            return true;
        }
    }
    return false;
}

// --- Levels ------------------------------------------------------------------------------

void RequestCareerLevel() {
    ShellFlags.planetIntro = 1;
    ShowScreen(Screen::kPlaying);
    // The custom flags go down before levelRequested goes up, so this call never leaves both kinds
    // of request standing together.
    ShellFlags.customRequested = 0;
    ShellFlags.customActive = 0;
    ShellFlags.levelRequested = 1;
    ShellFlags.paramsRequested = 1;
}

void RequestCustomLevel() {
    ShowScreen(Screen::kPlaying);
    ShellFlags.levelRequested = 0;
    ShellFlags.paramsRequested = 0;
    ShellFlags.customRequested = 1;
}

void LevelParamsMade() {
    // New parameters also use up a pending retry.
    ShellFlags.paramsRequested = 0;
    ShellFlags.retryLevel = 0;
}

void PlanetIntroSeen() {
    ShellFlags.planetIntro = 0;
}

// The flags say a level runs before its thread starts, so even a thread that ended at once
// could not leave them saying otherwise.
void LevelStarting(bool custom) {
    // Raised before the request is cleared, so at every moment either the request or the running
    // flag is set.
    ShellFlags.gameRunning = 1;
    if (custom) {
        ShellFlags.customRequested = 0;
        ShellFlags.customActive = 1;
    } else {
        ShellFlags.levelRequested = 0;
        ShellFlags.customActive = 0;
    }
}

void LevelStartFailed() {
    // The request was already cleared by LevelStarting and is not raised again here.
    ShellFlags.gameRunning = 0;
}

void RetryLevel() {
    // Leaves paramsRequested alone; retryLevel marks this request as a repeat.
    ShellFlags.levelRequested = 1;
    ShellFlags.retryLevel = 1;
}

void RequestNextLevel() {
    ShellFlags.levelRequested = 1;
}

void RequestLevelParams() {
    ShellFlags.paramsRequested = 1;
}

void RequestPlanetIntro() {
    ShellFlags.planetIntro = 1;
}

void EndCustomLevel() {
    ShellFlags.customRequested = 0;
    ShellFlags.customActive = 0;
    ShellFlags.gameRunning = 0;
    ShowScreen(Screen::kCustomLevel);
}

void EndCareer() {
    ShellFlags.levelRequested = 0;
    ShellFlags.retryLevel = 0;
    ShellFlags.gameRunning = 0;
    ShowScreen(Screen::kHighScores);
}

bool LevelRequested() {
    return ShellFlags.levelRequested || ShellFlags.customRequested;
}

bool LevelPausable() {
    return Game.screen == Screen::kPlaying && !LevelRequested() && !LevelState.resultsShown &&
           !ShellFlags.gameThreadIdle && ShellFlags.pauseAllowed;
}

// --- Leaving -----------------------------------------------------------------------------

void QuitToMenu() {
    CloseDialog(Dialog::kQuitToMenu);
    ShellFlags.levelRequested = 0;
    ShellFlags.retryLevel = 0;
    ShellFlags.gameRunning = 0;
    ShowScreen(Screen::kMainMenu);
    // Cleared after the screen has changed; done earlier, the playing screen would for a moment
    // stand there unpaused.
    LevelState.paused = 0;
}

void QuitGame() {
    StopWorkerThreads();
    // The flag must be up before the wake, or the main thread could wake, find no reason to quit
    // and sleep again.
    ShellFlags.quitRequested = 1;
    platform::WakeMainThread();
}

void WindowClosed() {
    ShellFlags.quitRequested = 1;
}

// Only lowers the flags the threads run by; it does not wait for them to end.
void StopWorkerThreads() {
    if (ShellFlags.gameRunning) {
        ShellFlags.gameRunning = 0;
    }
    if (ShellFlags.frontEndRunning) {
        ShellFlags.frontEndRunning = 0;
    }
}
