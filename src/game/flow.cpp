#include "game/flow.h"

namespace {

Shared<int32_t> dialogShown[kDialogCount];
// The screen each dialog was last opened on.
Shared<Screen> dialogScreen[kDialogCount];

constexpr int IndexOf(Dialog dialog) {
    return static_cast<int>(dialog);
}

// Whether the screen a dialog lies over is up: for screen 1, the pause screen.
bool ScreenUp(Screen screen) {
    return Game.screen == screen && (screen != Screen::kPlaying || LevelState.paused);
}

}  // namespace

constinit const Shared<int32_t>& nameDialogShown = dialogShown[IndexOf(Dialog::kName)];
constinit const Shared<int32_t>& reminderDialogShown = dialogShown[IndexOf(Dialog::kReminder)];
constinit const Shared<int32_t>& netDialogShown = dialogShown[IndexOf(Dialog::kInternet)];
constinit const Shared<int32_t>& quitToMenuDialogShown = dialogShown[IndexOf(Dialog::kQuitToMenu)];
constinit const Shared<int32_t>& quitGameDialogShown = dialogShown[IndexOf(Dialog::kQuitGame)];

void ShowScreen(Screen screen) {
    Game.screen = screen;
    CloseDialogsLeftBehind();
}

// The flag is raised before the screen is looked at again, and a screen is changed before
// the flags are looked at (ShowScreen): of an opening and a change of screen that cross,
// one sees the other, and the dialog closes.
void OpenDialog(Dialog dialog, Screen on) {
    const int i = IndexOf(dialog);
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
}

void CloseDialogsLeftBehind() {
    for (int i = 0; i < kDialogCount; ++i) {
        if (dialogShown[i] && !ScreenUp(dialogScreen[i])) {
            dialogShown[i] = 0;
        }
    }
}

bool TopDialog(Dialog* dialog) {
    for (int i = kDialogCount - 1; i >= 0; --i) {
        if (dialogShown[i]) {
            *dialog = static_cast<Dialog>(i);
            return true;
        }
    }
    return false;
}
