#pragma once
// The player's mouse and keys as the system hands them to the game: SDL events on the
// main thread's queue, which the window procedure and the buffered keyboard then take.
// Positions are in the game's 800x600 picture and reach the window through its
// letterbox, so the scaled mouse is on the way as it is for a player.
#include <SDL.h>

#include <cstdint>

namespace player_input {

void MoveMouse(int32_t x, int32_t y);
// The left button down or up where the pointer was last moved.
void MouseButton(bool down);
// Moves there, then the button down and up.
void Click(int32_t x, int32_t y);

// A key of the keyboard, by SDL's scan code, going down or up.
void Key(SDL_Scancode key, bool down);

}  // namespace player_input
