#pragma once
// The whole program run in-process for a scenario: the test's thread runs WinMain (the
// window and SDL video want the main thread) while a driver thread plays the player. The
// driver types on the buffered keyboard, closes the window, and watches the records and
// the screen.
//
// The game runs on a paced clock (paced_clock.h): its time passes only while the driver
// waits, and during play only as fast as the level ticks, so the game's time does not
// depend on how fast the machine is. What a wait waits for is looked at before every
// millisecond of the game's time, on the pacer's thread: it may steer (press keys), but
// must not wait. A scenario waits in one of two ways:
// - WaitFor: until something comes that also takes the machine's time (a level loaded, a
//   screen drawn, a key read, a flight flown). The limit only guards against a hang; it
//   is written as what a plain build on an idle machine needs and scaled by the build's
//   slowness (slowness.h).
// - WaitForGameTime: until something the game's rules time comes (the result screen five
//   seconds after the landing), checked on the game's clock: not before its time, and not
//   later than two ticks after it.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

class PacedClock;

class GameDriver {
public:
    explicit GameDriver(PacedClock& clock) : clock_(clock) {}

    // Lets the game run until `condition` holds. Fails, saying how long it waited, after
    // `plainMs` of real time scaled by the build's slowness.
    testing::AssertionResult WaitFor(const std::function<bool()>& condition, uint32_t plainMs);
    // Lets the game run until `condition` holds, which the game's rules say comes `ms` of
    // the game's time after `since` (a time on the game's clock). Fails if it comes before
    // that, or has not come two ticks after it.
    testing::AssertionResult WaitForGameTime(const std::function<bool()>& condition, uint32_t since,
                                             uint32_t ms);
    // Lets `ms` of the game's time pass.
    void Let(uint32_t ms);
    // The game's clock.
    static uint32_t GameNow();

    // A key (a scan code) goes down or up, as the player's finger does.
    void Press(uint8_t scanCode);
    void Release(uint8_t scanCode);
    // Presses a key, holds it until the flags show it was seen (at most 1.5 s of real time:
    // the press is buffered, so it is read however late the release comes) and 30 ms of
    // the game's time more, and releases it.
    void Tap(uint8_t scanCode);
    // Taps a key until `condition` holds, each tap waited for as WaitFor waits (at most three
    // taps: the first may come before the screen waits for one).
    testing::AssertionResult TapUntil(uint8_t scanCode, const std::function<bool()>& condition,
                                      uint32_t plainMs);
    // Holds a key down until `condition` holds, as WaitFor waits for it.
    testing::AssertionResult HoldUntil(uint8_t scanCode, const std::function<bool()>& condition,
                                       uint32_t plainMs);
    // As the window's close box: the main loop ends.
    void CloseWindow();
    // Runs `look` while no frame is being drawn and no tick runs (under the screen's
    // lock), so it sees the level's objects as the last tick left them.
    void BetweenFrames(const std::function<void()>& look);
    // The picture on the screen now, 800x600 pixels.
    std::vector<uint16_t> Screen() const;
    // Pixels of the screen that are not black.
    static int LitPixels(const std::vector<uint16_t>& screen);

private:
    PacedClock& clock_;
};

struct GameRunResult {
    int status = -1;
    uint32_t closedToExitMs = 0;  // real time from CloseWindow to WinMain's return
};

// Resets the shared records, runs WinMain on a paced clock with `script` on the driver
// thread and returns when both have finished. The driver closes the window when the
// script returns.
GameRunResult RunGame(const std::function<void(GameDriver&)>& script);

// The program ended within `plainMs` (scaled by the build's slowness) of the close.
testing::AssertionResult ClosedWithin(const GameRunResult& run, uint32_t plainMs);
