#pragma once
// Start-up, the main loop and shutdown.
#include "app/command_line.h"
#include "platform/display.h"

// Brings the program up in its fixed order, runs the main loop until the window is
// closed, and takes everything down. The run holds its user dir's lock throughout; when
// another running game holds it, a box (and standard error) says that Tarsolan is already
// running with this user dir, and nothing else happens. The desktop settings (tarsolan.ini,
// with the command line's overrides) come next: they say how the window opens and how loud
// the mixer plays. Returns the process's exit status: the main loop's after a normal run,
// kStartupFailed after a start-up failure (its box shown).
int WinMain(const CommandLine& commandLine = CommandLine{});
constexpr int kStartupFailed = 1;

// The device set-up steps: 1 on success; 0 after their own error box.
int CreateMainWindow(const platform::WindowSettings& settings);
int InitDirectDraw();
int InitDirectInput();
int InitDirectSound();

// Waits for the worker threads' clean-up, then releases the start-up objects and the
// devices. Safe at any point of the start-up.
void ReleaseAll();
