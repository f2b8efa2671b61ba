/*
 * One flag under a mutex carries the signal; a successful wait clears it before unlocking, so
 * several Sets ahead of a wait release one waiter.
 */
#include "platform/event.h"

#include <chrono>

namespace platform {

void Event::Set() {
    {
        std::lock_guard lock(mutex_);
        set_ = true;
    }
    signal_.notify_one();
}

void Event::Reset() {
    std::lock_guard lock(mutex_);
    set_ = false;
}

bool Event::Wait(uint32_t timeoutMs) {
    std::unique_lock lock(mutex_);
    // The flag is tested before sleeping, so a timeout of 0 polls it.
    if (!signal_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return set_; })) {
        return false;
    }
    set_ = false;
    return true;
}

void Event::Wait() {
    std::unique_lock lock(mutex_);
    signal_.wait(lock, [this] { return set_; });
    set_ = false;
}

}  // namespace platform
