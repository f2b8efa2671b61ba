/*
 * Turns a click on a main menu button into a screen switch or a dialog. Buttons that lead to a
 * screen hand LeaveMainMenu a callable that prepares and shows it, while Play and Quit open a
 * dialog without resetting the menu here.
 */
#include "frontend/screens/main_menu_actions.h"

#include "audio/ogg_sound.h"
#include "audio/sound_catalogue.h"
#include "frontend/front_end_thread.h"
#include "frontend/screens/dialogs.h"
#include "frontend/screens/main_menu.h"
#include "frontend/screens/widget_ids.h"
#include "frontend/widgets/gui_textbox.h"
#include "game/flow.h"
#include "game/records.h"
#include "persist/high_scores.h"
#include "persist/options_file.h"
#include "persist/player_settings.h"
#include "platform/clock.h"

namespace {

// The switch to another screen; the menu waits, closed, for the next return.
template <typename Switch>
void LeaveMainMenu(Switch toTheScreen) {
    // ResetMainMenu comes last and zeroes menuStep, so a callable cannot give its screen another
    // starting step. The capture is by reference, so the callable has to run before this call
    // returns.
    SwitchFromMainMenu([&toTheScreen] {
        toTheScreen();
        ResetMainMenu();
    });
}

void Play() {
    const int showReminder = LoadPlayerSettings(Game.playerName);
    NameBox()->SetText(Game.playerName);
    OpenDialog(showReminder == 1 ? Dialog::kReminder : Dialog::kName, Screen::kMainMenu);
}

// The menu music gives way to the credits' own, from its start.
void OpenCredits() {
    StopSound(titleMusic);
    // Without credits music the screen still opens. Volume 0 is the audible level, not silence;
    // with music off the stream starts all the same, but its volume is left alone.
    if (OggSound* music = creditsMusic) {
        if (Options.music) {
            music->SetVolume(0);
        }
        music->Play(0, 0);
    }
    menuStep = 0;
    menuStepTick = platform::GetTickCount();
    ShowScreen(Screen::kCredits);
}

}  // namespace

void OnMainMenuClick(int32_t id) {
    switch (id) {
        case kPlayButton:
            Play();
            break;
        case kCustomLevelButton:
            LeaveMainMenu([] { ShowScreen(Screen::kCustomLevel); });
            break;
        case kHelpButton:
            LeaveMainMenu([] {
                helpPage = 0;
                menuStep = 0;
                ShowScreen(Screen::kHelp);
            });
            break;
        case kHighScoresButton:
            LeaveMainMenu([] {
                // Loaded before the switch, so the screen's first frame already has the loaded
                // records.
                LoadHighScores();
                ShowScreen(Screen::kHighScores);
            });
            break;
        case kCreditsButton:
            LeaveMainMenu(OpenCredits);
            break;
        case kQuitButton:
            OpenDialog(Dialog::kQuitGame, Screen::kMainMenu);
            break;
        default:
            break;
    }
}
