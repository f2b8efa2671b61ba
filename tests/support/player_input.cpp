/*
 * Turns positions in the game's picture into window pixels and queues the matching SDL events.
 * MoveMouse keeps the window position it worked out, and MouseButton sends its events from there,
 * so a move has to come before a button.
 */
#include "support/player_input.h"

#include "platform/display.h"

namespace player_input {
namespace {

// In window pixels, after the letterbox, not in the game's picture.
int32_t lastX = 0;
int32_t lastY = 0;

// The window pixel that shows the game pixel (x, y).
void WindowPoint(int32_t x, int32_t y, int32_t* windowX, int32_t* windowY) {
    int32_t width = 0;
    int32_t height = 0;
    platform::MainWindowSize(&width, &height);
    const platform::Rect box = platform::LetterboxRect(width, height);
    // With a box 1000 wide and a picture 800 wide, x = 3 gives (3000 + 799) / 800 = 4, which maps
    // back to 3; rounding down would give 3, which maps back to 2.
    const int64_t w = box.right - box.left;
    const int64_t h = box.bottom - box.top;
    // The first window pixel the game maps back to (x, y): the division rounded up.
    *windowX = box.left +
               static_cast<int32_t>((x * w + platform::kScreenWidth - 1) / platform::kScreenWidth);
    *windowY = box.top + static_cast<int32_t>((y * h + platform::kScreenHeight - 1) /
                                              platform::kScreenHeight);
}

}  // namespace

void MoveMouse(int32_t x, int32_t y) {
    WindowPoint(x, y, &lastX, &lastY);
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = lastX;
    event.motion.y = lastY;
    SDL_PushEvent(&event);
}

void MouseButton(bool down) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = lastX;
    event.button.y = lastY;
    SDL_PushEvent(&event);
}

void Click(int32_t x, int32_t y) {
    MoveMouse(x, y);
    MouseButton(true);
    MouseButton(false);
}

void Key(SDL_Scancode key, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    // Only the scan code names the key; the key symbol stays zero.
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = key;
    SDL_PushEvent(&event);
}

}  // namespace player_input
