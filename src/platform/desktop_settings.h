#pragma once
// This port's own settings, kept in <user dir>/tarsolan.ini beside the game's files (which
// it never touches): how the window shows and how loud the game plays. A text file of
// `key = value` lines; `#` starts a comment. Read at start-up; written whole and
// atomically whenever a setting changes.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/display.h"

namespace platform {

struct DesktopSettings {
    WindowSettings window;
    int32_t volume = 100;  // master volume, 0 (silent) to 100 (as mixed)
    // The GL stack (gl_stack.h) with which the game itself found `window.renderer`; empty
    // when the player chose it. A finding is checked again once the stack has changed.
    std::string glStack;

    bool operator==(const DesktopSettings&) const = default;
};

// <user dir>/tarsolan.ini (empty without a user dir)
std::string DesktopSettingsPath();

// The settings in `text`, starting from the defaults. A line it cannot read (an unknown
// key, a bad value, no `=`) leaves that setting at its default and says so in one line on
// standard error, naming `fileName` and the line.
DesktopSettings ParseDesktopSettings(std::string_view text, std::string_view fileName);
// A renderer's name in the file: "auto", "gpu" or "software".
const char* RendererName(Renderer renderer);
// The file's text for these settings, every key written (gl_stack only when there is one).
std::string DesktopSettingsText(const DesktopSettings& settings);

// The file at `path`; the defaults when it is missing (silently) or cannot be read (a FIFO,
// a folder, a read error, over 64 KB; with a line on standard error).
DesktopSettings LoadDesktopSettings(const std::string& path);
// Replaces the file atomically. False (the old file as it was) on failure.
bool SaveDesktopSettings(const std::string& path, const DesktopSettings& settings);

}  // namespace platform
