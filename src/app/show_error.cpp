/*
 * Fixes the caption and style, so callers pass only the text.
 */
#include "app/show_error.h"

#include "platform/message_box.h"

void ShowError(const char* text) {
    platform::ShowMessageBox("Error!", text, true);
}
