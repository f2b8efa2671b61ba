#include "support/paced_clock.h"

#include <chrono>
#include <cstdio>

#include "frontend/front_end_thread.h"
#include "game/game_loop.h"
#include "game/records.h"
#include "game/shell_flags.h"
#include "platform/keyboard.h"
#include "support/slowness.h"

namespace {

using RealClock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// What the clock may wait for, as the note of a wait given up names it.
const char* const kTick = "tick";
const char* const kPass = "front end's pass";

// The game thread is in the level's tick loop: the level set up (its start stamped after
// the set-up, and ticked since), not yet over, and the front end back from its parking.
// Between two levels the flags of the last one still stand until the next set-up starts;
// its first tick comes after its start, which tells the two apart.
bool LevelTicking() {
    return !ShellFlags.gameThreadIdle && ShellFlags.gameRunning && !ShellFlags.levelRequested &&
           ShellFlags.pauseAllowed && !ShellFlags.levelLoading && !ShellFlags.frontEndParked &&
           static_cast<int32_t>(LevelState.lastTick - LevelState.startTick) >= 0;
}

bool TickOwed(uint32_t now) {
    return LevelTicking() && now - LevelState.lastTick >= kTickPeriodMs;
}

// A key waits in the keyboard's queue and the front end's pass, which reads it, is due.
// (A pass parked for a level's set-up reads nothing, but it is a pass all the same: the
// key waits for the one after the set-up.)
bool KeyReadOwed(uint32_t now) {
    const platform::Keyboard* keyboard = platform::CurrentKeyboard();
    return ShellFlags.frontEndRunning && keyboard != nullptr && keyboard->HasQueued() &&
           now - FrontEndLastPass() >= kFramePeriodMs;
}

}  // namespace

PacedClock::PacedClock()
    : clock_(1000, platform::ManualClock::SleepMode::kWaitsForAdvance),
      pacer_([this] { Pace(); }) {}

PacedClock::~PacedClock() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    pacer_.join();
}

bool PacedClock::RunUntil(const std::function<bool()>& until, uint32_t guardMs) {
    if (until()) {
        return true;
    }
    std::unique_lock<std::mutex> lock(mutex_);
    until_ = &until;
    bool over = waitOver_.wait_for(lock, milliseconds(guardMs), [&] { return until_ == nullptr; });
    until_ = nullptr;
    return over;
}

void PacedClock::RunFreely() {
    std::lock_guard<std::mutex> lock(mutex_);
    freely_ = true;
}

void PacedClock::Pace() {
    RealClock::time_point given = RealClock::now();  // real time the clock has had up to here
    for (;;) {
        std::this_thread::sleep_for(milliseconds(1));
        const RealClock::time_point now = RealClock::now();
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_) {
            return;
        }
        while (now - given >= milliseconds(1) && Step(now)) {
            given += milliseconds(1);
        }
        // Time the clock stood still (for the test, or for a tick or a pass owed) is not
        // made up afterwards.
        if (now - given >= milliseconds(1)) {
            given = now;
        }
    }
}

bool PacedClock::Step(RealClock::time_point now) {
    if (until_ != nullptr && (*until_)()) {
        until_ = nullptr;
        waitOver_.notify_all();
    }
    if (until_ == nullptr && !freely_) {
        holding_ = {};  // the game's threads have the standstill to catch up in
        return false;
    }
    const Owed owed = OwedNow();
    if (owed.what != nullptr && owed != givenUp_) {
        if (owed != holding_) {
            holding_ = owed;
            holdingSince_ = now;
        }
        if (now - holdingSince_ < milliseconds(slowness::GuardMs(1000))) {
            return false;
        }
        std::fprintf(stderr,
                     "paced clock: the %s after %u did not come by %u; going on "
                     "(level started %u, paused %d, screen %d)\n",
                     owed.what, owed.after, clock_.Now(), LevelState.startTick.load(),
                     LevelState.paused.load(), static_cast<int>(Game.screen.load()));
        givenUp_ = owed;
    }
    holding_ = {};
    clock_.Advance(1);
    return true;
}

PacedClock::Owed PacedClock::OwedNow() const {
    const uint32_t now = clock_.Now();
    if (TickOwed(now)) {
        return {kTick, LevelState.lastTick};
    }
    if (KeyReadOwed(now)) {
        return {kPass, FrontEndLastPass()};
    }
    return {};
}
