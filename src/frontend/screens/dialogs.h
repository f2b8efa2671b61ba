#pragma once
// The five dialogs, each a "DIALOG" panel at (193, 225) with its buttons, laid over the
// screen while its flag (front_end_thread.h) is set, in a fixed order: name, reminder,
// internet notice, quit to the main menu, quit the game. They are modal by convention
// only: the action handler ignores the other buttons of a screen while one is open.
#include <cstdint>

class GUITextbox;

// Makes the five panels and their widgets, and lists for the mouse, dialog by dialog, the
// name box and each dialog's buttons.
void BuildDialogs();
// The open dialogs, each with its texts.
void DrawDialogs();

// A click on a dialog's button (ids 53 to 62).
void OnDialogClick(int32_t id);

// The name dialog's text box: up to 10 characters, the only widget that takes keys.
GUITextbox* NameBox();
