#pragma once
// A recorded game watched again in the window, with the game's own drawing and sound: each
// level from its new-planet picture (where a planet begins) and its briefing, through its
// loading screens, every tick at its recorded time with its recorded keys, to its outcome
// and its result screen or the game-over picture. A thread of the watch's own plays it (as
// the main thread and the game threads play a game), at the speed the viewer chooses; at its
// end the last screen stays until the viewer ends the watch. Watching writes nothing: no
// high score, no options, no player settings, no replay.
#include <atomic>
#include <cstdint>
#include <memory>

#include "persist/replay_file.h"
#include "platform/thread.h"

class ReplayWatch {
public:
    // Starts playing `replay`, which must outlive the watch.
    explicit ReplayWatch(const Replay& replay);
    // Ends the watch where it is and waits for its thread.
    ~ReplayWatch();
    ReplayWatch(const ReplayWatch&) = delete;
    ReplayWatch& operator=(const ReplayWatch&) = delete;

    // The viewer's controls: pause and go on; 2x, 4x, 8x faster, or slower, than the game
    // was played (the speed as a multiple, 1/8 to 8); the end.
    void TogglePause();
    void Faster();
    void Slower();
    double Speed() const;
    void End();
    // The last screen is up: the recording is over.
    bool Over() const;

private:
    void Play();
    void PlayLevel(size_t index);
    void ShowBetweenLevels(size_t index);
    void TickLevel(size_t index);
    // What follows a level's last tick: its result screen, or the game-over picture.
    void ShowEnding();
    // Waits `ms` of the game's time at the viewer's speed; false once the watch ends.
    bool Wait(double ms);
    bool Ending() const { return ending_.load(); }

    const Replay& replay_;
    std::atomic<int> speedStep_{0};  // -3 to 3: the speed is 2 to that power
    std::atomic<bool> paused_{false};
    std::atomic<bool> ending_{false};
    std::atomic<bool> over_{false};
    double due_ = 0;         // on the clock, when the next thing is due
    uint32_t lastTick_ = 0;  // the time of the level's last tick
    std::unique_ptr<platform::Thread> thread_;
};
