#pragma once
// What the player sees: the screen that is up (Game.screen) and the dialogs laid over it.
//
// A dialog belongs to the screen it was opened on; the pause screen (screen 1 while the
// level is paused) counts as a screen of its own. Whatever takes that screen away (a
// button, Esc, the level's end, the game over, the end of the pause) closes its dialogs,
// so no dialog, and no button of one, outlives its screen:
//
//   the screen changes           ShowScreen(to)              the dialogs of the screen left close
//   the pause ends               ResumeFromPause (pause.h)   the pause screen's dialogs close
//   a dialog opens               OpenDialog(dialog, on)      it belongs to `on`; if `on` is no
//                                                            longer up, it closes at once
//   a dialog's button, or Esc    CloseDialog(dialog)         that dialog closes
//
// So the screen changes only through ShowScreen, and the five dialog flags are written only
// here; everyone else reads them. Any thread may call these: each flag is one atomic word,
// and a dialog opened while another thread takes its screen away never stays open.
#include <cstdint>

#include "game/records.h"
#include "platform/shared_value.h"

// The five dialogs, in the order they are laid over the screen, the last on top.
enum class Dialog : int32_t {
    kName,        // "Your name:"
    kReminder,    // the help reminder
    kInternet,    // the "Internet Highscores" notice
    kQuitToMenu,  // "Quit to the main menu?"
    kQuitGame,    // "Quit the game?"
};
constexpr int kDialogCount = 5;

// Whether each dialog is open (0 = closed).
extern const Shared<int32_t>& nameDialogShown;
extern const Shared<int32_t>& reminderDialogShown;
extern const Shared<int32_t>& netDialogShown;
extern const Shared<int32_t>& quitToMenuDialogShown;
extern const Shared<int32_t>& quitGameDialogShown;

// The screen comes up; the dialogs of the screen it replaces close.
void ShowScreen(Screen screen);

// Opens `dialog` over screen `on`, the screen its opener acted on (screen 1: the pause
// screen). Should that screen have gone meanwhile, the dialog closes again at once.
void OpenDialog(Dialog dialog, Screen on);
void CloseDialog(Dialog dialog);
// Every dialog closed, as a new front end starts.
void CloseEveryDialog();
// Closes each open dialog whose screen is no longer up; ShowScreen and the end of a pause
// call it.
void CloseDialogsLeftBehind();

// The open dialog on top, if any.
bool TopDialog(Dialog* dialog);
