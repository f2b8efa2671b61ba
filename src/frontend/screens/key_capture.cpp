/*
 * Runs the wait of one key button for its new key. A click stores the button and its old label and
 * raises the active flag; a key with a name, a cancel or another click lowers it. The flag alone
 * tells whether a wait is on, as the stored button stays set afterwards.
 */
#include "frontend/screens/key_capture.h"

#include <cstring>
#include <mutex>

#include "frontend/screens/key_names.h"
#include "frontend/screens/widget_set.h"
#include "render/display_surfaces.h"

Shared<int32_t> keyCaptureActive{0};

namespace {

GUIButton* keyCaptureButton = nullptr;
const char* keyCaptureLabel = nullptr;  // the waiting button's label before the wait

}  // namespace

void ShowKeyLabel(GUIButton& button, const char* name) {
    // Ten pixels a character: "Left Shift" has 10, so it starts at 74 - 50 = 24.
    const int32_t length = static_cast<int32_t>(std::strlen(name));
    SetLabel(button, name, 74 - (10 * length) / 2, 6);
}

void ResetKeyCapture() {
    keyCaptureActive = 0;
    keyCaptureButton = nullptr;
    keyCaptureLabel = nullptr;
}

void CancelKeyCapture() {
    if (keyCaptureActive) {
        ShowKeyLabel(*keyCaptureButton, keyCaptureLabel);
        keyCaptureActive = 0;
    }
}

void ClickKeyButton(GUIButton& button) {
    if (keyCaptureActive) {
        CancelKeyCapture();
        // The cancel leaves keyCaptureButton set, so a second click on the same button is
        // recognised here and starts no new wait.
        if (keyCaptureButton == &button) {
            return;
        }
    }
    keyCaptureButton = &button;
    keyCaptureActive = 1;
    keyCaptureLabel = button.GetStyle().label;
    SetLabel(button, "Press a Key", 19, 6);
}

void CaptureKey(int scanCode) {
    if (!keyCaptureActive) {
        return;
    }
    std::lock_guard<std::mutex> hold(BackBufferLock());
    const char* name = NameOfKey(scanCode);
    // The flag is read again under the lock, since the wait may have ended while this call stood
    // waiting for it.
    if (keyCaptureActive && name != nullptr) {
        ShowKeyLabel(*keyCaptureButton, name);
        keyCaptureActive = 0;
    }
}
