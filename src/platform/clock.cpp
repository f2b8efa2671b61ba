#include "platform/clock.h"

#include <chrono>
#include <thread>

namespace platform {
namespace {

std::atomic<ManualClock*> installed{nullptr};
std::atomic<uint64_t> clocksMade{0};

// What this thread last saw of a manual clock, which sleeps count from. On a clock moved
// only by a test, a thread that read the time 6 ms after its last tick and sleeps 1 ms
// must wake at 7, even if the clock got to 7 between its reading and its sleep: nothing
// may move it further until that thread has ticked.
struct SeenTime {
    uint64_t clock = 0;  // which clock, by the count of those made
    uint32_t now = 0;
};
thread_local SeenTime seen;

}  // namespace

uint32_t GetTickCount() {
    if (ManualClock* manual = installed.load()) {
        seen = {manual->Serial(), manual->Now()};
        return seen.now;
    }
    auto since = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

void Sleep(uint32_t ms) {
    if (ManualClock* manual = installed.load()) {
        manual->Sleep(ms);
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

ManualClock::ManualClock(uint32_t start, SleepMode mode)
    : mode_(mode), serial_(++clocksMade), now_(start) {
    installed.store(this);
}

ManualClock::~ManualClock() {
    ManualClock* self = this;
    installed.compare_exchange_strong(self, nullptr);
}

void ManualClock::Advance(uint32_t ms) {
    {
        // Under the lock, so a sleeper between reading the time and waiting cannot miss it.
        std::lock_guard<std::mutex> lock(mutex_);
        now_.fetch_add(ms);
    }
    moved_.notify_all();
}

void ManualClock::Set(uint32_t now) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        now_.store(now);
    }
    moved_.notify_all();
}

uint32_t ManualClock::Now() const {
    return now_.load();
}

void ManualClock::Sleep(uint32_t ms) {
    if (mode_ == SleepMode::kAdvances) {
        Advance(ms);
        return;
    }
    std::unique_lock<std::mutex> lock(mutex_);
    const uint32_t from = seen.clock == serial_ ? seen.now : now_.load();
    moved_.wait(lock, [&] { return now_.load() - from >= ms; });
    seen = {serial_, now_.load()};
}

}  // namespace platform
