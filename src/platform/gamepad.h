#pragma once
// Gamepads, through SDL's game controller API, plugged in before or during the game. In
// play the d-pad and the left stick steer, A is the booster, B the shield, X the powerup
// and Start pauses: each becomes the scan code bound to that action, queued on the same
// buffered keyboard the keys go to, so the game sees a key. In the menus the left stick
// moves the pointer and A clicks. The main thread does all of it, as it takes the
// window's events.
#include <cstdint>

namespace platform {

// What the buttons mean at the moment, as the game tells it.
struct GamepadBindings {
    bool steering = false;  // true: the game's keys; false: the pointer and its button
    uint8_t left = 0;       // the scan codes bound to the game's actions
    uint8_t right = 0;
    uint8_t booster = 0;
    uint8_t shield = 0;
    uint8_t powerup = 0;
};

// Asked on every gamepad press. Without one the gamepad drives only the pointer.
using GamepadBindingSource = GamepadBindings (*)();
void SetGamepadBindingSource(GamepadBindingSource source);

// The scan code of every other button in play: a key that is no game action, so the
// screens that wait for any key (the planet picture, the briefing, the credits) move on.
constexpr uint8_t kGamepadAnyKey = 0x1C;  // Enter
// How far the left stick must lean (of 32767) to steer or move the pointer.
constexpr int32_t kStickDeadZone = 12000;
// The pointer's speed with the stick all the way over, in screen pixels a second.
constexpr int32_t kPointerPixelsPerSecond = 700;

// How many gamepads are open now.
int32_t OpenGamepadCount();

}  // namespace platform
