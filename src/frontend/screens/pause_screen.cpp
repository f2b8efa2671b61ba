/*
 * Lets the player change the sound or leave a paused level. The sound switch holds only a pending
 * tick: clicks flip it, and Apply carries it to the volumes, the options page's box and the saved
 * options. BuildPauseScreen has to run first, since drawing and clicks look the buttons up by id.
 */
#include "frontend/screens/pause_screen.h"

#include "audio/sound_catalogue.h"
#include "frontend/front_end_thread.h"
#include "frontend/screens/check_box.h"
#include "frontend/screens/widget_ids.h"
#include "frontend/screens/widget_set.h"
#include "game/flow.h"
#include "game/pause.h"
#include "persist/options_file.h"
#include "platform/clock.h"
#include "platform/sound_device.h"
#include "render/fonts.h"

namespace {

// The label offsets centre each text 76 pixels into its button, at 10 pixels a character: 51 + 50
// / 2 for "Apply", 16 + 120 / 2 for "Back to Game".
constexpr ButtonRow kPauseWidgets[] = {
    CheckBox(325, 68, kSoundSwitch),
    Push(325, 87, kApplyButton, "Apply", 51, 6),
    Push(325, 142, kBackToGameButton, "Back to Game", 16, 6),
    Push(325, 172, kPauseMainMenuButton, "Main Menu", 31, 6),
    Push(325, 202, kQuitGameButton, "Quit Game", 31, 6),
};

// The switch's setting reaches every sound that exists now, the options page's music box
// and options.dat.
void ApplySoundSetting() {
    const bool on = IsTicked(*ButtonById(kSoundSwitch));
    const int32_t volume = on ? 0 : platform::kVolumeMin;
    SetMenuAndRunVolume(volume);
    SetLevelVolume(volume);
    // Without this the options page would still show the old setting, and a Save there would bring
    // it back.
    SetTicked(*ButtonById(kMusicBox), on);
    Options.music = on ? 1 : 0;
    SaveOptions();
}

}  // namespace

void BuildPauseScreen() {
    MakeButtons(kPauseWidgets);
    // The tick is taken from Options here, so the settings have to be loaded by now.
    SetTicked(*ButtonById(kSoundSwitch), Options.music != 0);
}

void DrawPauseScreen() {
    DrawButtons(kPauseWidgets);
    PrintText(352, 20, "PAUSED");
    PrintSmallText(349, 70, "Music/Sounds");
}

void OnPauseScreenClick(int32_t id) {
    switch (id) {
        case kSoundSwitch:
            ToggleTick(*ButtonById(kSoundSwitch));
            break;
        case kApplyButton:
            ApplySoundSetting();
            break;
        case kBackToGameButton:
            ResumeFromPause(platform::GetTickCount());
            break;
        case kPauseMainMenuButton:
            OpenDialog(Dialog::kQuitToMenu, Screen::kPlaying);
            break;
        case kQuitGameButton:
            OpenDialog(Dialog::kQuitGame, Screen::kPlaying);
            break;
        default:
            break;
    }
}
