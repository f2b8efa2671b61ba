#include "platform/clock.h"

#include <chrono>
#include <thread>

namespace platform {
namespace {

std::atomic<ManualClock*> installed{nullptr};

}  // namespace

uint32_t GetTickCount() {
    if (ManualClock* manual = installed.load()) {
        return manual->Now();
    }
    auto since = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

void Sleep(uint32_t ms) {
    if (ManualClock* manual = installed.load()) {
        manual->Advance(ms);
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

ManualClock::ManualClock(uint32_t start) : now_(start) {
    installed.store(this);
}

ManualClock::~ManualClock() {
    ManualClock* self = this;
    installed.compare_exchange_strong(self, nullptr);
}

void ManualClock::Advance(uint32_t ms) {
    now_.fetch_add(ms);
}
void ManualClock::Set(uint32_t now) {
    now_.store(now);
}
uint32_t ManualClock::Now() const {
    return now_.load();
}

}  // namespace platform
