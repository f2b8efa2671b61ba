#pragma once
// What the gamepad's buttons mean as the game stands: in play (and on the screens that
// wait for any key) the bound game keys; in the menus and on the pause screen, the
// pointer.
#include "platform/gamepad.h"

platform::GamepadBindings CurrentGamepadBindings();
