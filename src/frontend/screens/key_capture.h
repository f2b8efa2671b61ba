#pragma once
// The options page's key buttons take a new key this way: a click makes the button wait
// ("Press a Key"), and the next key of the key-name table pressed becomes its label. A
// second click on the waiting button, a click on another key button (which then waits
// instead), Save or leaving the options page ends the wait with the old label back.
#include <cstdint>

#include "platform/shared_value.h"

class GUIButton;

// Whether a key button waits for a key.
extern Shared<int32_t> keyCaptureActive;

// No button waits (the front end starts so).
void ResetKeyCapture();
// A click on key button `button`.
void ClickKeyButton(GUIButton& button);
// The keyboard reader's hook, called with every pressed scan code: a key of the table ends
// the wait. Takes the back buffer's lock, as everything that touches a widget does.
void CaptureKey(int scanCode);
// The waiting button, if any, gets its old label back.
void CancelKeyCapture();

// A key button's label: the key's name, centred on the 150-pixel button.
void ShowKeyLabel(GUIButton& button, const char* name);
