#pragma once
// The main thread's loop and its window procedure.
#include "platform/display.h"

// Pumps the window's events until the window is closed; returns the exit status.
int RunMainLoop();

// The window procedure: one event of the main window.
void MainWndProc(const platform::WindowEvent& event);
