#include "app/gamepad_bindings.h"

#include "game/records.h"
#include "persist/options_file.h"

platform::GamepadBindings CurrentGamepadBindings() {
    platform::GamepadBindings b;
    Screen screen = Game.screen;
    // The credits and the game-over picture have no pointer: any button is a key there.
    b.steering = (screen == Screen::kPlaying && !LevelState.paused) || screen == Screen::kCredits ||
                 screen == Screen::kGameOver;
    b.left = static_cast<uint8_t>(Options.keyLeft);
    b.right = static_cast<uint8_t>(Options.keyRight);
    b.booster = static_cast<uint8_t>(Options.keyBooster);
    b.shield = static_cast<uint8_t>(Options.keyShield);
    b.powerup = static_cast<uint8_t>(Options.keyPowerup);
    return b;
}
