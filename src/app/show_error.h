#pragma once
// The start-up's error box: modal over the main window, caption "Error!", error icon,
// an OK button; the text also goes to standard error.
void ShowError(const char* text);
