#include "frontend/screens/dialogs.h"

#include <cstring>

#include "audio/sound_catalogue.h"
#include "frontend/front_end_thread.h"
#include "frontend/game_start.h"
#include "frontend/screens/check_box.h"
#include "frontend/screens/main_menu.h"
#include "frontend/screens/widget_ids.h"
#include "frontend/screens/widget_set.h"
#include "frontend/widgets/gui_textbox.h"
#include "game/records.h"
#include "game/shell_flags.h"
#include "persist/player_settings.h"
#include "platform/display.h"

namespace {

// The shortest name a career starts with.
constexpr size_t kShortestName = 3;

// "OK" with a name too short does nothing: the dialog stays, with its standing hint.
void ConfirmName() {
    const char* name = NameBox()->GetText();
    if (std::strlen(name) < kShortestName) {
        return;
    }
    StartCareerGame(name);
    ResetMainMenu();
}

// Closing the reminder with its box ticked keeps it from showing again.
void CloseReminder() {
    if (IsTicked(*ButtonById(kReminderBox))) {
        HideReminder();
    }
    reminderDialogShown = 0;
}

// The level ends where it stands (its thread finishes it), and the menus take over.
void QuitToMainMenu() {
    StopSound(levelMusic);
    quitToMenuDialogShown = 0;
    ShellFlags.levelRequested = 0;
    ShellFlags.retryLevel = 0;
    ShellFlags.gameRunning = 0;
    Game.screen = Screen::kMainMenu;
    LevelState.paused = 0;
    StartTitleMusic();
}

// As the window's close box does: the worker threads finish, then the main loop ends.
void QuitTheGame() {
    StopWorkerThreads();
    ShellFlags.quitRequested = 1;
    platform::WakeMainThread();
}

}  // namespace

void OnDialogClick(int32_t id) {
    switch (id) {
        case kNameOkButton:
            ConfirmName();
            break;
        case kNameCancelButton:
            nameDialogShown = 0;
            break;
        case kGoToHelpButton:
            CloseReminder();
            helpPage = 0;
            menuStep = 0;
            Game.screen = Screen::kHelp;
            ResetMainMenu();
            break;
        case kContinueButton:
            CloseReminder();
            nameDialogShown = 1;
            break;
        case kReminderBox:
            ToggleTick(*ButtonById(kReminderBox));
            break;
        case kInternetOkButton:
            netDialogShown = 0;
            break;
        case kQuitToMenuYesButton:
            QuitToMainMenu();
            break;
        case kQuitToMenuNoButton:
            quitToMenuDialogShown = 0;
            break;
        case kQuitGameYesButton:
            QuitTheGame();
            break;
        case kQuitGameNoButton:
            quitGameDialogShown = 0;
            break;
        default:
            break;
    }
}
