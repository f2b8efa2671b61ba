#pragma once
// The keyboard, read once per front-end tick for the whole program: held game keys, the
// pause, the "any key" latch, characters and editing keys for the widgets, and the cheat
// codes typed on the main menu.
#include <cstdint>
#include <vector>

#include "frontend/widgets/gui_key_component.h"

// Editing codes sent to the widgets besides characters.
constexpr int kKeyCursorLeft = 0;   // Left or Up arrow
constexpr int kKeyCursorRight = 1;  // Right or Down arrow
constexpr int kKeyBackspace = 2;
constexpr int kKeyDelete = 3;

// The widgets that take keys (the name box), listed by the front end when it builds its
// widgets and emptied when it frees them. Used under the back buffer's lock only: the
// main thread's mouse dispatch reaches the same widgets.
extern std::vector<GUIKeyComponent*> keyWidgets;

// The options page's key capture: called with every pressed scan code while installed
// (the front end decides whether a capture is waiting). Null: no capture.
void SetKeyCaptureHandler(void (*capture)(int scanCode));

// Reads the system's Caps Lock state; the front end calls it once when it starts.
void InitCapsLockState();
// Forgets the last key sent to the widgets and empties the cheat buffer, as the front end
// does when it builds its screens.
void ResetKeyboardReader();
bool CapsLockState();

void ReadKeyboard();
// The character of a scan code with the current Shift and Caps Lock, or -1.
int ScanCodeToChar(int scanCode);
// A key-down goes to keyWidgets once per press of a code, a key-up always; both under the
// back buffer's lock, as does ReleaseWidgetKeys.
void SendKeyToWidgets(int code, bool down);
void ReleaseWidgetKeys();

// The last letters typed on the main menu (tests look at it).
const char* CheatBuffer();
