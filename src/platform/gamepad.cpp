#include "platform/gamepad.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>

#include "platform/clock.h"
#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/main_window.h"

namespace platform {
namespace {

constexpr uint32_t kPointerStepMs = 10;

std::atomic<GamepadBindingSource> bindingSource{nullptr};
std::map<SDL_JoystickID, SDL_GameController*> gamepads;  // main thread only
std::atomic<int32_t> gamepadCount{0};
bool subsystemStarted = false;

// What a held button or direction sent when it went down, so that its release undoes
// exactly that, whatever the game has moved on to since.
enum class Sent { kNothing, kKey, kClick };
struct Held {
    Sent sent = Sent::kNothing;
    uint8_t code = 0;
};
std::map<int32_t, Held> held;  // by button, or by kStickLeft/kStickRight

constexpr int32_t kStickLeft = 1000;
constexpr int32_t kStickRight = 1001;

// The left stick, as last reported, and the pointer it moves.
int32_t stickX = 0;
int32_t stickY = 0;
bool stickLeft = false;
bool stickRight = false;
float pointerX = kScreenWidth / 2.0f;
float pointerY = kScreenHeight / 2.0f;
uint32_t lastPointerStep = 0;

GamepadBindings CurrentBindings() {
    GamepadBindingSource source = bindingSource.load();
    return source != nullptr ? source() : GamepadBindings{};
}

void QueueScanCode(uint8_t code, bool pressed) {
    if (Keyboard* keyboard = CurrentKeyboard(); keyboard != nullptr && code != 0) {
        keyboard->QueueButtonKey(code, pressed);
    }
}

void Click(bool down, WindowEvent* out) {
    out->type = WindowEvent::Type::kMouseButton;
    out->down = down;
    out->x = static_cast<int32_t>(pointerX);
    out->y = static_cast<int32_t>(pointerY);
}

// What a control means now: a scan code, a click, or nothing.
Held Meaning(int32_t control, const GamepadBindings& b) {
    if (control == SDL_CONTROLLER_BUTTON_START ||
        (!b.steering && control == SDL_CONTROLLER_BUTTON_B)) {
        return {Sent::kKey, kScanEscape};
    }
    if (!b.steering) {
        return control == SDL_CONTROLLER_BUTTON_A ? Held{Sent::kClick, 0} : Held{};
    }
    switch (control) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        case kStickLeft:
            return {Sent::kKey, b.left};
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        case kStickRight:
            return {Sent::kKey, b.right};
        case SDL_CONTROLLER_BUTTON_A:
            return {Sent::kKey, b.booster};
        case SDL_CONTROLLER_BUTTON_B:
            return {Sent::kKey, b.shield};
        case SDL_CONTROLLER_BUTTON_X:
            return {Sent::kKey, b.powerup};
        default:
            return {Sent::kKey, kGamepadAnyKey};
    }
}

// A control went down or up; true when it became a click in `out`.
bool Control(int32_t control, bool down, WindowEvent* out) {
    Held was = held[control];
    if (down == (was.sent != Sent::kNothing)) {
        return false;  // no change
    }
    Held now = down ? Meaning(control, CurrentBindings()) : was;
    held[control] = down ? now : Held{};
    if (now.sent == Sent::kKey) {
        QueueScanCode(now.code, down);
    } else if (now.sent == Sent::kClick) {
        Click(down, out);
        return true;
    }
    return false;
}

// The left stick's lean left or right is a held direction, as the d-pad's is.
void StickMoved(const SDL_ControllerAxisEvent& axis, WindowEvent* out) {
    if (axis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
        stickY = axis.value;
        return;
    }
    if (axis.axis != SDL_CONTROLLER_AXIS_LEFTX) {
        return;
    }
    stickX = axis.value;
    bool left = stickX <= -kStickDeadZone;
    bool right = stickX >= kStickDeadZone;
    // The stick steers only in play (elsewhere it moves the pointer), but a lean that
    // began in play is let go of anywhere.
    bool steering = CurrentBindings().steering;
    if (left != stickLeft && (steering || !left)) {
        stickLeft = left;
        Control(kStickLeft, left, out);
    }
    if (right != stickRight && (steering || !right)) {
        stickRight = right;
        Control(kStickRight, right, out);
    }
}

// The stick's lean beyond the dead zone, -1 to 1.
float Lean(int32_t value) {
    if (std::abs(value) < kStickDeadZone) {
        return 0.0f;
    }
    float beyond = (std::abs(value) - kStickDeadZone) / float(32767 - kStickDeadZone);
    return std::copysign(std::min(beyond, 1.0f), static_cast<float>(value));
}

}  // namespace

void SetGamepadBindingSource(GamepadBindingSource source) {
    bindingSource.store(source);
}

int32_t OpenGamepadCount() {
    return gamepadCount.load();
}

void StartGamepads() {
    subsystemStarted = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

void StopGamepads() {
    for (auto& [id, controller] : gamepads) {
        SDL_GameControllerClose(controller);
    }
    gamepads.clear();
    held.clear();
    gamepadCount.store(0);
    stickX = stickY = 0;
    stickLeft = stickRight = false;
    if (subsystemStarted) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        subsystemStarted = false;
    }
}

bool TranslateGamepadEvent(const SDL_Event& e, WindowEvent* out) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* controller = SDL_GameControllerOpen(e.cdevice.which)) {
                SDL_Joystick* joystick = SDL_GameControllerGetJoystick(controller);
                gamepads[SDL_JoystickInstanceID(joystick)] = controller;
                gamepadCount.store(static_cast<int32_t>(gamepads.size()));
            }
            return false;
        case SDL_CONTROLLERDEVICEREMOVED:
            // SDL has let go of the pad's buttons and centred its sticks before it says the
            // pad is gone, so what they held has been released as they are.
            if (auto it = gamepads.find(e.cdevice.which); it != gamepads.end()) {
                SDL_GameControllerClose(it->second);
                gamepads.erase(it);
                gamepadCount.store(static_cast<int32_t>(gamepads.size()));
            }
            return false;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            return Control(e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN, out);
        case SDL_CONTROLLERAXISMOTION:
            StickMoved(e.caxis, out);
            return false;
        default:
            return false;
    }
}

bool StepGamepadPointer(WindowEvent* out, int32_t* nextMs) {
    *nextMs = -1;
    float dx = Lean(stickX);
    float dy = Lean(stickY);
    if ((dx == 0.0f && dy == 0.0f) || CurrentBindings().steering) {
        return false;
    }
    uint32_t now = GetTickCount();
    uint32_t since = now - lastPointerStep;
    if (since < kPointerStepMs) {
        *nextMs = static_cast<int32_t>(kPointerStepMs - since);
        return false;
    }
    // After a pause in the stepping (the stick was at rest) one step's worth only.
    float seconds = std::min(since, 2 * kPointerStepMs) / 1000.0f;
    lastPointerStep = now;
    pointerX = std::clamp(pointerX + dx * kPointerPixelsPerSecond * seconds, 0.0f,
                          static_cast<float>(kScreenWidth - 1));
    pointerY = std::clamp(pointerY + dy * kPointerPixelsPerSecond * seconds, 0.0f,
                          static_cast<float>(kScreenHeight - 1));
    out->type = WindowEvent::Type::kMouseMove;
    out->x = static_cast<int32_t>(pointerX);
    out->y = static_cast<int32_t>(pointerY);
    *nextMs = static_cast<int32_t>(kPointerStepMs);
    return true;
}

void SetPointerPosition(int32_t x, int32_t y) {
    pointerX = static_cast<float>(x);
    pointerY = static_cast<float>(y);
}

}  // namespace platform
