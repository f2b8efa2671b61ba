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
#include "game/flow.h"
#include "game/records.h"
#include "persist/player_settings.h"

namespace {

// The shortest name a career starts with.
constexpr size_t kShortestName = 3;

// "OK" with a name too short does nothing but give the box the keyboard back (the press on
// "OK" took it away), so the player types on: the dialog stays, with its standing hint.
void ConfirmName() {
    GUITextbox* box = NameBox();
    if (std::strlen(box->GetText()) < kShortestName) {
        box->focused = 1;
        return;
    }
    StartCareerGame(box->GetText());
    ResetMainMenu();
}

// Closing the reminder with its box ticked keeps it from showing again.
void CloseReminder() {
    if (IsTicked(*ButtonById(kReminderBox))) {
        HideReminder();
    }
    CloseDialog(Dialog::kReminder);
}

// The level ends where it stands (its thread finishes it), and the menus take over, with
// their music.
void LeaveTheLevel() {
    StopSound(levelMusic);
    QuitToMenu();
    StartTitleMusic();
}

}  // namespace

void OnDialogClick(int32_t id) {
    switch (id) {
        case kNameOkButton:
            ConfirmName();
            break;
        case kNameCancelButton:
            CloseDialog(Dialog::kName);
            break;
        case kGoToHelpButton:
            CloseReminder();
            helpPage = 0;
            menuStep = 0;
            ShowScreen(Screen::kHelp);
            ResetMainMenu();
            break;
        case kContinueButton:
            CloseReminder();
            OpenDialog(Dialog::kName, Screen::kMainMenu);
            break;
        case kReminderBox:
            ToggleTick(*ButtonById(kReminderBox));
            break;
        case kInternetOkButton:
            CloseDialog(Dialog::kInternet);
            break;
        case kQuitToMenuYesButton:
            LeaveTheLevel();
            break;
        case kQuitToMenuNoButton:
            CloseDialog(Dialog::kQuitToMenu);
            break;
        case kQuitGameYesButton:
            QuitGame();
            break;
        case kQuitGameNoButton:
            CloseDialog(Dialog::kQuitGame);
            break;
        default:
            break;
    }
}

bool CloseDialogByEscape() {
    Dialog top = Dialog::kName;
    if (!TopDialog(&top)) {
        return false;
    }
    if (top == Dialog::kReminder) {
        CloseReminder();
    } else {
        CloseDialog(top);
    }
    return true;
}
