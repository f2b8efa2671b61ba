#pragma once
// The error box. The text goes to standard error first, then to a modal box with the
// given caption (which fails at once without a display, and blocks until dismissed
// with one). `owned`: over the main window, if it is open.
#include <string>
#include <vector>

namespace platform {

void ShowMessageBox(const char* caption, const char* text, bool owned);

// The game's error box: caption "Error!", an error icon and an OK button, over the main
// window (modal); the text also goes to standard error.
void ShowError(const char* text);

// Tests: boxes are recorded instead of opened (standard error still gets the text).
void RecordMessageBoxes(bool on);
// Tests: called with each recorded box as it is shown (null: none).
void SetMessageBoxObserver(void (*observer)(const char* caption, const char* text, bool owned));
// The texts of the boxes recorded since the last call, oldest first.
std::vector<std::string> TakeRecordedMessageBoxes();

}  // namespace platform
