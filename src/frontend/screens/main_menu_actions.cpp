/*
 * Carries out clicks on the main menu's buttons. Play and Quit only raise a dialog and leave the
 * menu as it stands. The other four set the new screen inside LeaveMainMenu, which then resets the
 * menu, all between raising and lowering screenChanging.
 */
#include "frontend/screens/main_menu_actions.h"

#include "audio/ogg_sound.h"
#include "audio/sound_catalogue.h"
#include "frontend/front_end_thread.h"
#include "frontend/screens/dialogs.h"
#include "frontend/screens/main_menu.h"
#include "frontend/screens/widget_ids.h"
#include "frontend/widgets/gui_textbox.h"
#include "game/records.h"
#include "persist/high_scores.h"
#include "persist/options_file.h"
#include "persist/player_settings.h"
#include "platform/clock.h"

namespace {

// The switch to another screen; a frame that sees it under way closes a quit dialog that
// Esc opened meanwhile.
template <typename Switch>
void LeaveMainMenu(Switch toTheScreen) {
    screenChanging = 1;
    toTheScreen();
    // The reset comes last and sets menuStep to 0 and menuStepTick to the present, so a switch
    // cannot hand the new screen any other starting step.
    ResetMainMenu();
    screenChanging = 0;
}

void Play() {
    // The settings are loaded before the name box is filled, so the box shows the name as the load
    // left it. Any result but 1 skips the reminder.
    const int showReminder = LoadPlayerSettings(Game.playerName);
    NameBox()->SetText(Game.playerName);
    if (showReminder == 1) {
        reminderDialogShown = 1;
    } else {
        nameDialogShown = 1;
    }
}

// The menu music gives way to the credits' own, from its start.
void OpenCredits() {
    StopSound(titleMusic);
    if (OggSound* music = creditsMusic) {
        // Volume 0 is the level for sound on, not silence. With the sound off the music still
        // starts, at whatever volume it already has.
        if (Options.music) {
            music->SetVolume(0);
        }
        music->Play(0, 0);
    }
    menuStep = 0;
    menuStepTick = platform::GetTickCount();
    Game.screen = Screen::kCredits;
}

}  // namespace

void OnMainMenuClick(int32_t id) {
    switch (id) {
        case kPlayButton:
            Play();
            break;
        case kCustomLevelButton:
            LeaveMainMenu([] { Game.screen = Screen::kCustomLevel; });
            break;
        case kHelpButton:
            LeaveMainMenu([] {
                helpPage = 0;
                menuStep = 0;
                Game.screen = Screen::kHelp;
            });
            break;
        case kHighScoresButton:
            LeaveMainMenu([] {
                // The table is loaded before the screen changes, so the new screen starts with the
                // loaded records.
                LoadHighScores();
                Game.screen = Screen::kHighScores;
            });
            break;
        case kCreditsButton:
            LeaveMainMenu(OpenCredits);
            break;
        case kQuitButton:
            quitGameDialogShown = 1;
            break;
        default:
            break;
    }
}
