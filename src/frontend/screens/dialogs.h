#pragma once
// The five dialogs, each a "DIALOG" panel at (193, 225) with its buttons, laid over the
// screen while its flag (game/flow.h) is set, in a fixed order: name, reminder, internet
// notice, quit to the main menu, quit the game. They are modal by convention only: the
// action handler ignores the other buttons of a screen while one is open. Each belongs to
// the screen it was opened on and closes with it (game/flow.h).
#include <cstdint>

class GUITextbox;

// Makes the five panels and their widgets, and lists for the mouse, dialog by dialog, the
// name box and each dialog's buttons.
void BuildDialogs();
// The open dialogs, each with its texts.
void DrawDialogs();

// A click on a dialog's button (ids 53 to 62).
void OnDialogClick(int32_t id);
// Esc: the dialog on top closes as its No, Cancel or OK closes it (the reminder as both
// its buttons close it, keeping it away for good when its box is ticked). False when no
// dialog is open. The caller holds the back buffer's lock.
bool CloseDialogByEscape();

// The name dialog's text box: up to 10 characters, the only widget that takes keys.
GUITextbox* NameBox();
