/*
 * Lets the player edit the settings in the widgets themselves: ticks and label texts are the only
 * store of pending values. Building copies Options into the widgets, clicks change only the
 * widgets, and Save reads them back into Options and writes the file. A key button's click goes on
 * to the key capture, which changes its label later. The labels are therefore data: Save compares
 * them and looks them up by text.
 */
#include "frontend/screens/options_page.h"

#include <cstdio>
#include <cstring>

#include "audio/sound_catalogue.h"
#include "frontend/screens/check_box.h"
#include "frontend/screens/key_capture.h"
#include "frontend/screens/key_names.h"
#include "frontend/screens/widget_ids.h"
#include "frontend/screens/widget_set.h"
#include "persist/options_file.h"
#include "platform/sound_device.h"
#include "render/fonts.h"

char optionsStatus[35] = "";

namespace {

constexpr ButtonRow kWidgets[] = {
    CheckBox(200, 49, kMusicBox),
    CheckBox(200, 69, kAltimeterBox),
    Push(200, 89, kShieldButton, "Bounce", 46, 7),
    Push(200, 130, kBoosterKeyButton, "", 0, 6),
    Push(200, 159, kLeftKeyButton, "", 0, 6),
    Push(200, 188, kRightKeyButton, "", 0, 6),
    Push(200, 217, kShieldKeyButton, "", 0, 6),
    Push(200, 246, kPowerupKeyButton, "", 0, 6),
    Push(110, 308, kSaveButton, "Save", 56, 6),
};

// The key buttons in the order Save reads them, with the binding each sets.
struct KeyButton {
    int32_t id;
    Shared<int32_t> OptionsRecord::*binding;
};
constexpr KeyButton kKeyButtons[] = {
    {kBoosterKeyButton, &OptionsRecord::keyBooster}, {kLeftKeyButton, &OptionsRecord::keyLeft},
    {kRightKeyButton, &OptionsRecord::keyRight},     {kShieldKeyButton, &OptionsRecord::keyShield},
    {kPowerupKeyButton, &OptionsRecord::keyPowerup},
};
// Must equal the number of rows in kKeyButtons, since the loops below index that table and
// unnamedKeyLabels by it.
constexpr int kKeyButtonCount = 5;

// A code only a hand-edited options.dat can bind has no name in the table: the button
// shows "Key" and the code, a label Save finds no key for, so it keeps the binding.
char unnamedKeyLabels[kKeyButtonCount][16];

constexpr const char* kBounce = "Bounce";
constexpr const char* kPassThrough = "Pass Through";

struct PageText {
    int32_t x;
    int32_t y;
    const char* text;
};
constexpr PageText kTexts[] = {
    {20, 50, "Music and Sound:"},
    {20, 72, "Altimeter:"},
    {20, 98, "Shield Collisions:"},
    {20, 139, "Booster:"},
    {20, 168, "Move Left:"},
    {20, 197, "Move Right:"},
    {20, 226, "Shield:"},
    {20, 255, "Activate Powerup:"},
    {20, 347, "Notes:"},
    {40, 363, "No changes will take effect unless 'Save' is clicked."},
    {40, 379, "Turning shield collisions to Pass Through gives you a 20% score penalty."},
    {40, 395, "Turning off the altimeter gives you a 5% score bonus."},
};

const char* LabelOf(int32_t id) {
    return ButtonById(id)->GetStyle().label;
}

// The label starts 5 pixels further left for each extra character: "Pass Through" is 6 longer than
// "Bounce", so 46 - 30 = 16.
void ShowShieldSetting(bool bounce) {
    SetLabel(*ButtonById(kShieldButton), bounce ? kBounce : kPassThrough, bounce ? 46 : 16, 7);
}

void ShowBinding(int index) {
    const int32_t code = Options.*kKeyButtons[index].binding;
    const char* name = NameOfKey(code);
    if (name == nullptr) {
        // Each button needs a buffer of its own, because the style keeps the pointer and a shared
        // buffer would change the other labels too. The longest text, "Key -2147483648", fills the
        // 16 bytes exactly with its terminator.
        std::snprintf(unnamedKeyLabels[index], sizeof unnamedKeyLabels[index], "Key %d", code);
        name = unnamedKeyLabels[index];
    }
    ShowKeyLabel(*ButtonById(kKeyButtons[index].id), name);
}

void SetStatus(const char* text) {
    std::snprintf(optionsStatus, sizeof optionsStatus, "%s", text);
}

// Compares each pair of labels once, ten pairs for five buttons. Comparing texts rather than codes
// takes in keys still pending and unnamed ones such as "Key 59".
bool KeysConflict() {
    for (int i = 0; i < kKeyButtonCount; ++i) {
        for (int j = i + 1; j < kKeyButtonCount; ++j) {
            if (std::strcmp(LabelOf(kKeyButtons[i].id), LabelOf(kKeyButtons[j].id)) == 0) {
                return true;
            }
        }
    }
    return false;
}

void Save() {
    // A button still waiting shows "Press a Key", which is no key's name; the cancel puts its real
    // label back before the labels are read.
    CancelKeyCapture();
    // The check comes before the first change, so a conflict leaves the sound, Options and the
    // file as they were.
    if (KeysConflict()) {
        SetStatus("Can't Save - Controls Conflict");
        return;
    }
    const bool soundOn = IsTicked(*ButtonById(kMusicBox));
    SetMenuAndRunVolume(soundOn ? 0 : platform::kVolumeMin);
    // The pause screen's switch shows the same setting and has to follow it. Its button must exist
    // by now, so that screen has to be built before a Save.
    SetTicked(*ButtonById(kSoundSwitch), soundOn);
    Options.music = soundOn ? 1 : 0;
    Options.altimeter = IsTicked(*ButtonById(kAltimeterBox)) ? 1 : 0;
    Options.shieldBounce = std::strcmp(LabelOf(kShieldButton), kBounce) == 0 ? 1 : 0;
    for (const KeyButton& key : kKeyButtons) {
        // An unnamed key's label gives -1 here, and the binding it stands for stays in place.
        if (int32_t code = KeyOfName(LabelOf(key.id)); code >= 0) {
            Options.*key.binding = code;
        }
    }
    // The volume and Options have already changed at this point, so a failed write leaves the new
    // settings in force.
    SetStatus(SaveOptions() == 1 ? "Saved Successfully" : "Failed to Save");
}

}  // namespace

void BuildOptionsPage() {
    // The buttons must be made first, because the lines below find them by id.
    MakeButtons(kWidgets);
    SetTicked(*ButtonById(kMusicBox), Options.music != 0);
    SetTicked(*ButtonById(kAltimeterBox), Options.altimeter != 0);
    ShowShieldSetting(Options.shieldBounce != 0);
    for (int i = 0; i < kKeyButtonCount; ++i) {
        ShowBinding(i);
    }
}

void DrawOptionsPage() {
    DrawButtons(kWidgets);
    PrintTextCentred(10, "Options");
    for (const PageText& line : kTexts) {
        PrintSmallText(line.x, line.y, line.text);
    }
    const int32_t length = static_cast<int32_t>(std::strlen(optionsStatus));
    // Centres the text at 10 pixels a character: "Saved Successfully" has 18, so it starts at 164
    // - 90 + 20 = 94.
    PrintSmallText(164 - (10 * length) / 2 + 20, 284, optionsStatus);
}

void OpenOptionsPage() {
    LoadOptions();
    optionsStatus[0] = '\0';
}

void OnOptionsPageClick(int32_t id) {
    switch (id) {
        case kMusicBox:
        case kAltimeterBox:
            ToggleTick(*ButtonById(id));
            break;
        case kShieldButton:
            // Flips the setting: a label other than "Bounce" turns bouncing on.
            ShowShieldSetting(std::strcmp(LabelOf(kShieldButton), kBounce) != 0);
            break;
        case kSaveButton:
            Save();
            break;
        default:
            // The remaining ids are taken for key buttons, so the caller must pass only ids of
            // this page, each with a button made for it.
            ClickKeyButton(*ButtonById(id));
            break;
    }
}
