/*
 * Builds five dialogs from one table and draws those whose flags are set. BuildDialogs makes every
 * panel and its widgets once, open or not; DrawDialogs reads the flags each frame and changes none
 * of them. The table's order is the drawing order, and a row's index also finds its panel. The
 * name box is kept apart as well, so that other code can read the name and give the box the
 * keyboard.
 */
#include "frontend/screens/dialogs.h"

#include <iterator>
#include <span>

#include "frontend/mouse_input.h"
#include "frontend/screens/front_end_sprites.h"
#include "frontend/screens/widget_ids.h"
#include "frontend/screens/widget_set.h"
#include "game/flow.h"
#include "persist/player_settings.h"
#include "render/fonts.h"

namespace {

// The corner of every panel. Buttons are placed from it, texts in screen pixels: a button at (19,
// 89) shows at (212, 314), but moving the dialogs means changing each text's position too.
constexpr float kDialogX = 193;
constexpr float kDialogY = 225;

struct DialogText {
    void (*print)(int32_t x, int32_t y, const char* text);
    int32_t x;
    int32_t y;
    const char* text;
};

// A dialog: the flag that opens it, its buttons (placed on its panel) and its texts.
struct DialogRow {
    // Points at the flag itself, so a change shows at the next frame drawn.
    const Shared<int32_t>* shown;
    bool hasNameBox;
    std::span<const ButtonRow> buttons;
    std::span<const DialogText> texts;
};

constexpr ButtonRow kNameButtons[] = {
    Push(19, 89, kNameOkButton, "OK", 66, 6),
    Push(245, 89, kNameCancelButton, "Cancel", 48, 6),
};
// "Your name:" and the box beside it, each at least 6 pixels clear of the other and of the
// dialog's edge.
constexpr DialogText kNameTexts[] = {
    {PrintText, 201, 247, "Your name:"},
    {PrintSmallText, 233, 288, "Name must be 3 or more characters."},
};

// The check box lands at (212, 349) on the screen, just left of its text at (232, 351).
constexpr ButtonRow kReminderButtons[] = {
    Push(19, 89, kGoToHelpButton, "Go To Help", 26, 6),
    Push(245, 89, kContinueButton, "Continue", 36, 6),
    CheckBox(19, 124, kReminderBox),
};
constexpr DialogText kReminderTexts[] = {
    {PrintSmallText, 200, 235, "If you haven't already, you should check"},
    {PrintSmallText, 237, 255, "Help for information and options."},
    {PrintSmallText, 232, 351, "Don't show this dialog again."},
};

constexpr ButtonRow kInternetButtons[] = {
    Push(132, 110, kInternetOkButton, "OK", 66, 6),
};
constexpr DialogText kInternetTexts[] = {
    {PrintText, 253, 243, "Internet Highscores"},
    {PrintText, 233, 270, "will be included in a"},
    {PrintText, 294, 298, "future update."},
};

constexpr ButtonRow kQuitToMenuButtons[] = {
    Push(19, 89, kQuitToMenuYesButton, "Yes", 61, 6),
    Push(245, 89, kQuitToMenuNoButton, "No", 66, 6),
};
constexpr DialogText kQuitToMenuTexts[] = {
    {PrintText, 226, 261, "Quit to the main menu?"},
};

constexpr ButtonRow kQuitGameButtons[] = {
    Push(19, 89, kQuitGameYesButton, "Yes", 61, 6),
    Push(245, 89, kQuitGameNoButton, "No", 66, 6),
};
constexpr DialogText kQuitGameTexts[] = {
    {PrintText, 289, 261, "Quit the game?"},
};

// In the order they are laid over the screen, the last on top.
const DialogRow kDialogs[] = {
    {&nameDialogShown, true, kNameButtons, kNameTexts},
    {&reminderDialogShown, false, kReminderButtons, kReminderTexts},
    {&netDialogShown, false, kInternetButtons, kInternetTexts},
    {&quitToMenuDialogShown, false, kQuitToMenuButtons, kQuitToMenuTexts},
    {&quitGameDialogShown, false, kQuitGameButtons, kQuitGameTexts},
};
static_assert(std::size(kDialogs) == kDialogCount);

GUIPanel* panels[kDialogCount] = {};
GUITextbox* nameBox = nullptr;

// The name box: the "TEXT" font 16 pixels a character, in a frame whose text area is 242
// pixels wide, so the 10 characters it holds always fit.
TextboxStyle NameBoxStyle() {
    TextboxStyle style;
    style.box = FrontEndSprite("NAMEBOX");
    // The pointer is taken once, as the box is built, so the font has to be loaded before
    // BuildDialogs runs.
    style.font = textFont.get();
    style.caret = FrontEndSprite("NAMEBOXCURSOR");
    style.caretOffsetY = 3;
    style.textOffsetX = 2;
    style.textOffsetY = 2;
    style.textRight = 244;
    style.extraOffset = 26;
    style.charSpacing = 16;
    return style;
}

}  // namespace

void BuildDialogs() {
    for (int i = 0; i < kDialogCount; ++i) {
        const DialogRow& dialog = kDialogs[i];
        panels[i] = MakePanel("DIALOG", kDialogX, kDialogY);
        if (dialog.hasNameBox) {
            nameBox = MakeTextbox(NameBoxStyle(), kPlayerNameLength, 171, 20);
            LinkLater(panels[i], nameBox);
            mouseWidgets.push_back(nameBox);
        }
        MakeButtons(dialog.buttons, panels[i]);
    }
}

void DrawDialogs() {
    for (int i = 0; i < kDialogCount; ++i) {
        if (!*kDialogs[i].shown) {
            continue;
        }
        // Each dialog's texts follow its own panel at once, so a dialog on top also covers the
        // texts of those under it; printed after all the panels, they would show through.
        panels[i]->Draw();
        for (const DialogText& line : kDialogs[i].texts) {
            line.print(line.x, line.y, line.text);
        }
    }
}

// Null until BuildDialogs has run, which is why BuildFrontEnd lists the box for the keyboard only
// after its builders.
GUITextbox* NameBox() {
    return nameBox;
}
