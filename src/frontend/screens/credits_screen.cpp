#include "frontend/screens/credits_screen.h"

#include "audio/sound_catalogue.h"
#include "frontend/front_end_thread.h"
#include "game/records.h"
#include "game/shell_flags.h"
#include "platform/clock.h"

namespace {

void BackToTheMainMenu() {
    menuStep = 0;
    menuStepTick = platform::GetTickCount();
    StopSound(creditsMusic);
    StartTitleMusic();
    Game.screen = Screen::kMainMenu;
}

}  // namespace

// The lines are not drawn yet: the screen stays black until a key is pressed. A key held
// as the credits open ends them at once, as the latch is still set.
void DrawCredits() {
    if (ShellFlags.keyPressed) {
        BackToTheMainMenu();
    }
}
