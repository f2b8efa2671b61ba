#pragma once
// The keyboard, read once per front-end tick for the whole program: held game keys, the
// pause, the "any key" latch, characters and editing keys for the widgets, and the cheat
// codes typed on the main menu.
#include <cstdint>

// Editing codes sent to the widgets besides characters.
constexpr int kKeyCursorLeft = 0;   // Left or Up arrow
constexpr int kKeyCursorRight = 1;  // Right or Down arrow
constexpr int kKeyBackspace = 2;
constexpr int kKeyDelete = 3;

// A widget that takes keys (the name box).
class KeyTakingWidget {
public:
    virtual ~KeyTakingWidget() = default;
    virtual void KeyDown(int code) = 0;
    virtual void KeyUp(int code) = 0;
    virtual void ReleaseKey() = 0;
};

// The front end's list of key-taking widgets; emptied when it ends.
void AddKeyWidget(KeyTakingWidget* widget);
void ClearKeyWidgets();

// The options page's key capture: called with every pressed scan code while installed
// (the front end decides whether a capture is waiting). Null: no capture.
void SetKeyCaptureHandler(void (*capture)(int scanCode));

// Reads the system's Caps Lock state; the front end calls it once when it starts.
void InitCapsLockState();
bool CapsLockState();

void ReadKeyboard();
// The character of a scan code with the current Shift and Caps Lock, or -1.
int ScanCodeToChar(int scanCode);
void SendKeyToWidgets(int code, bool down);
void ReleaseWidgetKeys();

// The last letters typed on the main menu (tests look at it).
const char* CheatBuffer();
