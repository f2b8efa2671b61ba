#pragma once
// The main thread's loop and its window procedure. Between levels the loop makes the
// level's parameters, shows the new-planet picture and the briefing until a key is
// pressed, and starts the game thread; it wakes at least every 7 ms so those stay drawn
// (while the window is unfocused, at the display's low rate).
#include "platform/display.h"

// Pumps the window's events until the window is closed; returns the exit status (0; also
// 0 after "Couldn't create game thread." was shown).
int RunMainLoop();

// A career level's parameters, when they are asked for: generated for a new level (and
// the shield's energy refilled), or kept, with the energy refilled, for a level played again.
void MakeLevelParams();

// The window procedure: one event of the main window.
void MainWndProc(const platform::WindowEvent& event);

// One look at the level requests, as the loop takes after each event or wake. False when
// a game thread was due and could not be started (its box shown): the program ends.
bool StartRequestedLevel();
