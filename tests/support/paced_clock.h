#pragma once
// The game's clock for a whole-program run, moved by the test instead of by the machine.
// It installs a manual clock on which the game's threads wait when they sleep, and a
// pacer thread moves it on a millisecond at a time, never faster than real time, and only
// while the test waits for something (RunUntil). Two rules make the game's time the same
// however slow the build or busy the machine:
// - While a level is in its tick loop, the time never moves past a tick the game thread
//   has not yet done: the level ticks every 7 ms of its time, as on a machine that keeps
//   up with every tick.
// - While a key the test pressed waits in the keyboard's queue, the time never moves past
//   the front end's next pass, which reads it: a key takes effect within the 7 ms it does
//   for a player, however late the front end's thread gets the processor.
// - Between two waits of the test the time stands still, and what a wait waits for is
//   looked at before every millisecond: the test sees a state at the moment it comes and
//   acts on it before the game goes on, however long it takes to do so.
// So what the game measures on its clock during play (the level's time and its time
// bonus, the outcome's five seconds, the game over's twelve, the powerups' durations)
// comes out as the rules say; a slow run only takes longer in real time. What the game's
// other threads do (load a level, read a key, draw a briefing) still takes real time,
// while the clock runs at most at its pace.
//
// A tick or a pass that does not come in slowness::GuardMs(1000) of real time is not
// waited for any longer (a note goes to standard error): the clock never stops for good.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/clock.h"

class PacedClock {
public:
    PacedClock();   // installed from here on
    ~PacedClock();  // stops the pacer and uninstalls; the game's threads must have ended
    PacedClock(const PacedClock&) = delete;
    PacedClock& operator=(const PacedClock&) = delete;

    uint32_t Now() const { return clock_.Now(); }

    // Lets the time run until `until` holds. It is looked at first, and then before every
    // millisecond the clock moves on, on the pacer's thread: it may press keys, but must not
    // wait. False if `guardMs` of real time pass first.
    bool RunUntil(const std::function<bool()>& until, uint32_t guardMs);
    // From here on the time runs without a wait (the program is closing).
    void RunFreely();

private:
    void Pace();
    // One millisecond on, unless the wait is over or a tick or a pass is owed. False when
    // the clock stays where it is for now.
    bool Step(std::chrono::steady_clock::time_point now);

    // What the clock waits for before it moves on: the game thread's tick, or the front
    // end's pass; `after` is the last one done. Null `what`: nothing.
    struct Owed {
        const char* what = nullptr;
        uint32_t after = 0;
        bool operator==(const Owed&) const = default;
    };
    Owed OwedNow() const;

    platform::ManualClock clock_;
    std::mutex mutex_;  // guards what follows; with `waitOver_`, the test's wait
    std::condition_variable waitOver_;
    const std::function<bool()>* until_ = nullptr;  // the test's wait, while it runs
    bool freely_ = false;
    bool stopping_ = false;
    Owed holding_;  // what the clock stands still for, since `holdingSince_`
    std::chrono::steady_clock::time_point holdingSince_{};
    Owed givenUp_;  // what was not waited for any longer
    std::thread pacer_;
};
