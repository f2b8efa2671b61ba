#pragma once
// The desktop settings of this run: tarsolan.ini as read at start-up, with the command
// line's overrides on top. What the player changes while playing (Alt+Enter, resizing
// the window) is written back to the file at once; an override the player did not touch
// stays this run's alone. A run that watches a replay writes nothing back.
#include "app/command_line.h"
#include "platform/desktop_settings.h"

// Reads the file (a line on standard error for what it cannot read) and applies the
// overrides. The result is this run's settings.
const platform::DesktopSettings& LoadRunSettings(const CommandLine& commandLine);
const platform::DesktopSettings& RunSettings();

// The window's settings as they are now: what changed since the last call (or the start)
// goes into the file.
void RememberWindowSettings(const platform::WindowSettings& now);

// What the display found out when it was asked to (renderer `auto`): whether OpenGL is one of
// Mesa's software rasterisers. That finding goes into the file with the GL stack it was made
// with (`renderer = software`), so the next start loads no OpenGL; a finding the display made
// again on a changed stack that now has a GPU renderer takes the old one out.
void RememberRendererFinding(bool softwareOpenGl);
