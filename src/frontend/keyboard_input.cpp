#include "frontend/keyboard_input.h"

#include <cstring>
#include <mutex>

#include "audio/ogg_sound.h"
#include "audio/sound_catalogue.h"
#include "frontend/front_end_thread.h"
#include "frontend/screens/dialogs.h"
#include "frontend/screens/key_capture.h"
#include "game/booster_sound.h"
#include "game/flow.h"
#include "game/pause.h"
#include "game/records.h"
#include "game/shell_flags.h"
#include "persist/options_file.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "render/display_surfaces.h"

namespace {

// Characters of scan codes 1 to 83 on a US keyboard, unshifted and shifted; -1 none.
constexpr int kNone = -1;
// clang-format off
const int kUnshifted[83] = {
    // 01-0F: Esc, the digit row, Backspace, Tab
    kNone, '1', '2', '3', '4', '5', '6', '7', '8', '9', '0', '-', '=', kNone, kNone,
    // 10-1D: the top letter row, Enter, left Ctrl
    'q', 'w', 'e', 'r', 't', 'y', 'u', 'i', 'o', 'p', '[', ']', kNone, kNone,
    // 1E-2B: the middle letter row, left Shift, backslash
    'a', 's', 'd', 'f', 'g', 'h', 'j', 'k', 'l', ';', '\'', '`', kNone, '\\',
    // 2C-39: the bottom letter row, right Shift, keypad *, left Alt, space
    'z', 'x', 'c', 'v', 'b', 'n', 'm', ',', '.', '/', kNone, '*', kNone, ' ',
    // 3A-46: Caps Lock, F1 to F10, Num Lock, Scroll Lock
    kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone,
    // 47-53: the keypad's digits, - + and .
    '7', '8', '9', '-', '4', '5', '6', '+', '1', '2', '3', '0', '.',
};
const int kShifted[83] = {
    kNone, '!', '@', '#', '$', '%', '^', '&', '*', '(', ')', '_', '+', kNone, kNone,
    'Q', 'W', 'E', 'R', 'T', 'Y', 'U', 'I', 'O', 'P', '{', '}', kNone, kNone,
    'A', 'S', 'D', 'F', 'G', 'H', 'J', 'K', 'L', ':', '"', '~', kNone, '|',
    'Z', 'X', 'C', 'V', 'B', 'N', 'M', '<', '>', '?', kNone, '*', kNone, ' ',
    kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone,
    '7', '8', '9', '-', '4', '5', '6', '+', '1', '2', '3', '0', '.',
};
// clang-format on
constexpr int kScanKeypadSlash = 0xB5;

// The three codes and what they switch on.
constexpr const char* kNoDamageCode = "quartzbolt";
constexpr const char* kAllPowerupsCode = "murkel";
constexpr const char* kAltSpritesCode = "dorfwick";
constexpr size_t kCheatBufferLetters = 10;

Shared<int32_t> capsLock{0};
Shared<int32_t> lastWidgetKey{-1};
char cheatBuffer[kCheatBufferLetters + 1] = {};
void (*keyCapture)(int) = nullptr;

bool IsLetterKey(int scan) {
    return (scan >= 0x10 && scan <= 0x19) || (scan >= 0x1E && scan <= 0x26) ||
           (scan >= 0x2C && scan <= 0x32);
}

// The widget code of an editing key, or -1.
int EditingCode(int scan) {
    switch (scan) {
        case platform::kScanBackspace:
            return kKeyBackspace;
        case platform::kScanDelete:
            return kKeyDelete;
        case platform::kScanUp:
        case platform::kScanLeft:
            return kKeyCursorLeft;
        case platform::kScanRight:
        case platform::kScanDown:
            return kKeyCursorRight;
        default:
            return -1;
    }
}

// The code typed before Enter switches its cheat on; the menu confirms it with a sound.
void EnterCheatCode() {
    Shared<int32_t>* cheat = nullptr;
    if (std::strcmp(cheatBuffer, kNoDamageCode) == 0) {
        cheat = &Cheats.noDamage;
    } else if (std::strcmp(cheatBuffer, kAllPowerupsCode) == 0) {
        cheat = &Cheats.allPowerups;
    } else if (std::strcmp(cheatBuffer, kAltSpritesCode) == 0) {
        cheat = &Cheats.altSprites;
    }
    if (cheat != nullptr) {
        *cheat = 1;
        PlayEffect(miscSound);
    }
    cheatBuffer[0] = '\0';
}

void TypeCheatLetter(int scan, int character) {
    if (scan == platform::kScanEnter) {
        EnterCheatCode();
        return;
    }
    if (character < 0) {
        return;
    }
    size_t length = std::strlen(cheatBuffer);
    if (length >= kCheatBufferLetters) {
        cheatBuffer[0] = '\0';
        return;
    }
    cheatBuffer[length] = static_cast<char>(character);
    cheatBuffer[length + 1] = '\0';
}

void PressGameKeys(int scan) {
    if (scan == Options.keyBooster && !LevelState.paused) {
        Keys.booster = 1;
        StartBoosterSound();
    }
    if (scan == Options.keyLeft) {
        Keys.left = 1;
    }
    if (scan == Options.keyRight) {
        Keys.right = 1;
    }
    if (scan == Options.keyPowerup) {
        Keys.powerup = 1;
    }
    if (scan == Options.keyShield && Ship.energy > 0.0f) {
        Keys.shield = 1;
    }
}

void ReleaseGameKeys(int scan) {
    if (scan == Options.keyBooster) {
        Keys.booster = 0;
        StopBoosterSound();
    }
    if (scan == Options.keyLeft) {
        Keys.left = 0;
    }
    if (scan == Options.keyRight) {
        Keys.right = 0;
    }
    if (scan == Options.keyShield) {
        Keys.shield = 0;
    }
    if (scan == Options.keyPowerup) {
        Keys.powerup = 0;
    }
}

// The widgets a dialog's closing reads (the reminder's box) are used under the back
// buffer's lock, as the mouse uses them.
bool EscapeClosesADialog() {
    std::lock_guard<std::mutex> hold(BackBufferLock());
    return CloseDialogByEscape();
}

// The pause begins and ends under the back buffer's lock: a tick still drawing finishes
// first, and the level's clean-up cannot free the sounds the pause stops and plays, nor the
// timers its end moves, while it uses them.
void Pause() {
    std::lock_guard<std::mutex> level(BackBufferLock());
    Keys.booster = 0;
    StopBoosterSoundHeld();
    LevelState.pauseTick = platform::GetTickCount();
    LevelState.paused = 1;
    PlayEffect(pauseSound);
}

void Resume() {
    std::lock_guard<std::mutex> level(BackBufferLock());
    ResumeFromPause(platform::GetTickCount());
}

// With a dialog open, Esc closes it (as its No, Cancel or OK does) and does nothing else;
// the next Esc does what Esc does on the screen.
void PressEscape() {
    if (EscapeClosesADialog()) {
        return;
    }
    Screen screen = Game.screen;
    if (screen == Screen::kMainMenu) {
        OpenDialog(Dialog::kQuitGame, Screen::kMainMenu);
    } else if (screen == Screen::kPlaying) {
        if (LevelRequested() || LevelState.resultsShown) {
            ShellFlags.keyPressed = 1;
        } else if (LevelPausable()) {
            if (LevelState.paused) {
                Resume();
            } else {
                Pause();
            }
        }
    } else if (screen == Screen::kCustomLevel || screen == Screen::kHelp ||
               screen == Screen::kHighScores) {
        // As the screens' main-menu buttons do: a help topic left in menuStep would
        // otherwise take the main menu's opening up in its middle. A key button left
        // waiting on the options page waits no more.
        {
            std::lock_guard<std::mutex> hold(BackBufferLock());
            CancelKeyCapture();
        }
        ShowScreen(Screen::kMainMenu);
        helpPage = 0;
        menuStep = 0;
    } else if (screen == Screen::kCredits) {
        ShellFlags.keyPressed = 1;
    }
}

void KeyPressed(int scan) {
    int character = ScanCodeToChar(scan);
    if (Game.screen == Screen::kMainMenu) {
        TypeCheatLetter(scan, character);
    }
    if (keyCapture != nullptr) {
        keyCapture(scan);
    }
    PressGameKeys(scan);
    if (scan == platform::kScanEscape) {
        PressEscape();
    }
    if (int code = EditingCode(scan); code >= 0) {
        SendKeyToWidgets(code, true);
    }
    if (scan == platform::kScanCapsLock) {
        capsLock = capsLock ? 0 : 1;
    }
    if (character >= 0) {
        SendKeyToWidgets(character, true);
    }
    if (scan != platform::kScanEscape) {
        ShellFlags.keyPressed = 1;
    }
}

void KeyReleased(int scan) {
    ReleaseGameKeys(scan);
    if (int code = EditingCode(scan); code >= 0) {
        SendKeyToWidgets(code, false);
    }
    if (int character = ScanCodeToChar(scan); character >= 0) {
        SendKeyToWidgets(character, false);
    }
    ShellFlags.keyPressed = 0;
}

}  // namespace

std::vector<GUIKeyComponent*> keyWidgets;

void SetKeyCaptureHandler(void (*capture)(int)) {
    keyCapture = capture;
}

void InitCapsLockState() {
    capsLock = platform::CapsLockOn() ? 1 : 0;
}
void ResetKeyboardReader() {
    lastWidgetKey = -1;
    cheatBuffer[0] = '\0';
}
bool CapsLockState() {
    return capsLock != 0;
}
const char* CheatBuffer() {
    return cheatBuffer;
}

void ReadKeyboard() {
    platform::Keyboard* keyboard = platform::CurrentKeyboard();
    if (keyboard == nullptr) {
        return;
    }
    platform::KeyEvent events[platform::kKeyboardBufferEvents];
    uint32_t count = platform::kKeyboardBufferEvents;
    platform::Result result = keyboard->GetDeviceData(events, &count);
    if (result == platform::kInputLost) {
        keyboard->Acquire();
        ReleaseWidgetKeys();
        // The player switched to another window: a running level waits for them, paused
        // as Esc pauses it.
        if (LevelPausable() && !LevelState.paused) {
            Pause();
        }
        return;
    }
    if (result == platform::kBufferOverflow) {
        ReleaseWidgetKeys();
        return;
    }
    if (result != platform::kOk) {
        return;
    }
    for (uint32_t i = 0; i < count; ++i) {
        int scan = static_cast<int>(events[i].code & 0xFF);
        if (events[i].data & platform::kKeyPressedBit) {
            KeyPressed(scan);
        } else {
            KeyReleased(scan);
        }
    }
}

int ScanCodeToChar(int scan) {
    if (scan == kScanKeypadSlash) {
        return '/';
    }
    if (scan < 1 || scan > 83 || kUnshifted[scan - 1] == kNone) {
        return kNone;
    }
    bool shifted = platform::ShiftDown();
    if (IsLetterKey(scan) && capsLock) {
        shifted = !shifted;
    }
    return shifted ? kShifted[scan - 1] : kUnshifted[scan - 1];
}

void SendKeyToWidgets(int code, bool down) {
    int8_t key = static_cast<int8_t>(code);
    if (down) {
        if (lastWidgetKey == key) {
            return;
        }
        lastWidgetKey = key;
        std::lock_guard<std::mutex> hold(BackBufferLock());
        for (GUIKeyComponent* widget : keyWidgets) {
            widget->KeyDown(code);
        }
        return;
    }
    if (lastWidgetKey == key) {
        lastWidgetKey = -1;
    }
    std::lock_guard<std::mutex> hold(BackBufferLock());
    for (GUIKeyComponent* widget : keyWidgets) {
        widget->KeyUp(code);
    }
}

void ReleaseWidgetKeys() {
    lastWidgetKey = -1;
    std::lock_guard<std::mutex> hold(BackBufferLock());
    for (GUIKeyComponent* widget : keyWidgets) {
        widget->ReleaseKey();
    }
}
