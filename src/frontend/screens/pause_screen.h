#pragma once
// The pause screen, drawn on a black screen while a level is paused: the sound switch with
// its Apply button, Back to Game, Main Menu and Quit Game.
#include <cstdint>

// Makes the five widgets (the switch ticked when the sound is on) and lists them for the
// mouse.
void BuildPauseScreen();
void DrawPauseScreen();
// A click on one of its buttons (ids 8 to 12).
void OnPauseScreenClick(int32_t id);
