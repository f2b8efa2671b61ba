#pragma once
// The whole program run in-process for a scenario: the test's thread runs WinMain (the
// window and SDL video want the main thread) while a driver thread plays the player. The
// driver types on the buffered keyboard, closes the window, and watches the records and
// the screen.
#include <cstdint>
#include <functional>
#include <vector>

class GameDriver {
public:
    // Waits until `condition` holds, checking every millisecond; false after `timeoutMs`.
    bool WaitFor(const std::function<bool()>& condition, uint32_t timeoutMs);
    // A key (a scan code) goes down or up, as the player's finger does.
    void Press(uint8_t scanCode);
    void Release(uint8_t scanCode);
    // Presses a key, holds it until the flags show it was seen (at most 1.5 s; long enough
    // for the threads of a slow, busy machine), and releases it.
    void Tap(uint8_t scanCode);
    // Holds a key down until `condition` holds (true) or `timeoutMs` has passed (false).
    bool HoldUntil(uint8_t scanCode, const std::function<bool()>& condition, uint32_t timeoutMs);
    // As the window's close box: the main loop ends.
    void CloseWindow();
    // Runs `look` while no frame is being drawn and no tick runs (under the screen's
    // lock), so it sees the level's objects as the last tick left them.
    void BetweenFrames(const std::function<void()>& look);
    // Milliseconds of real time.
    static uint32_t Now();
    // The picture on the screen now, 800x600 pixels.
    std::vector<uint16_t> Screen() const;
    // Pixels of the screen that are not black.
    static int LitPixels(const std::vector<uint16_t>& screen);
};

struct GameRunResult {
    int status = -1;
    uint32_t closedToExitMs = 0;  // from CloseWindow to WinMain's return
};

// Resets the shared records, runs WinMain with `script` on the driver thread and returns
// when both have finished. The driver closes the window when the script returns.
GameRunResult RunGame(const std::function<void(GameDriver&)>& script);
